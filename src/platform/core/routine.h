/*
 * Gives a coroutine frame a single owner and lets that owner step it. The body never waits by
 * itself: an awaiter such as WaitFrame records the condition in the promise and suspends, and the
 * holder reads it back through the accessors to decide when to call Resume.
 */
#pragma once
// Routines: coroutines that wait seconds of scaled time (or one frame) and resume.
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   StartRoutine(Blink());

#include <coroutine>
#include <utility>

namespace fl {

class Routine {
 public:
  struct promise_type {
    float wake_time = 0.0f;
    bool wait_frame = false;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    // Nothing in the body runs until the first Resume.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so done() can still be asked; Reset
    // frees it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  // The source is left empty, so the frame is destroyed only once.
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  float wake_time() const { return handle_ ? handle_.promise().wake_time : 0.0f; }
  bool waits_frame() const { return handle_ && handle_.promise().wait_frame; }
  void Resume() {
    if (!done()) {
      // Cleared before resuming, because the body may reach another WaitFrame and set it again
      // during the call.
      handle_.promise().wait_frame = false;
      handle_.resume();
    }
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Waits this many seconds of scaled time.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().wait_frame = true;
  }
  void await_resume() const noexcept {}
};

}  // namespace fl
