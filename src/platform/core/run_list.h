#pragma once
// The behaviours one per-frame moment goes to: only those running, kept in the order they
// were attached, so a frame touches live entries alone. Leaving empties the entry and the
// list closes its gaps once they pile up; joining while the list runs keeps the entries
// still to come in order, so a behaviour placed after the current one runs in this pass.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/scene_object.h"

namespace fl {

class RunList {
 public:
  // `order` is the behaviour's attach number, unique and growing.
  void Join(Behaviour& behaviour, std::uint64_t order);
  void Leave(Behaviour& behaviour, std::uint64_t order);

  template <typename Moment>
  void Run(Moment moment) {
    Walk<false>(moment);
  }
  // The same for a walk that reads where each behaviour's object stands, as drawing does: the
  // behaviours a few places ahead are fetched early, and then their objects' transforms, since
  // the walk would otherwise wait on memory for each of them in turn.
  template <typename Visit>
  void RunReadingObjects(Visit visit) {
    Walk<true>(visit);
  }

 private:
  static constexpr std::size_t kAhead = 8;

  template <bool kFetchAhead, typename Moment>
  void Walk(Moment& moment) {
    running_ = true;
    for (next_ = 0; next_ < behaviours_.size(); ++next_) {
      if constexpr (kFetchAhead) FetchAhead();
      if (Behaviour* b = behaviours_[next_]) moment(*b);
    }
    running_ = false;
    CloseGapsIfMany();
  }
  void FetchAhead() const {
    if (next_ + kAhead < behaviours_.size()) __builtin_prefetch(behaviours_[next_ + kAhead]);
    if (next_ + kAhead / 2 < behaviours_.size()) {
      if (const Behaviour* b = behaviours_[next_ + kAhead / 2]) b->object().PrefetchTransform();
    }
  }
  std::size_t Place(std::uint64_t order) const;
  void CloseGapsIfMany();

  // Side by side, so the frame walks the behaviours alone; null: left.
  std::vector<Behaviour*> behaviours_;
  std::vector<std::uint64_t> orders_;
  std::size_t gaps_ = 0;
  std::size_t next_ = 0;  // the entry being run
  bool running_ = false;
};

}  // namespace fl
