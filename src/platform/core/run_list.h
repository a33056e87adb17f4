#pragma once
// The behaviours one per-frame moment goes to: only those running, kept in the order they
// were attached, so a frame touches live entries alone. Leaving empties the entry and the
// list closes its gaps once they pile up; joining while the list runs keeps the entries
// still to come in order, so a behaviour placed after the current one runs in this pass.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fl {

class Behaviour;

class RunList {
 public:
  // `order` is the behaviour's attach number, unique and growing.
  void Join(Behaviour& behaviour, std::uint64_t order);
  void Leave(Behaviour& behaviour, std::uint64_t order);

  template <typename Moment>
  void Run(Moment moment) {
    running_ = true;
    for (next_ = 0; next_ < behaviours_.size(); ++next_) {
      if (Behaviour* b = behaviours_[next_]) moment(*b);
    }
    running_ = false;
    CloseGapsIfMany();
  }

 private:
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
