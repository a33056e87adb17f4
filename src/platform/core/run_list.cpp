#include "platform/core/run_list.h"

#include <algorithm>

namespace fl {

std::size_t RunList::Place(std::uint64_t order) const {
  return static_cast<std::size_t>(std::lower_bound(orders_.begin(), orders_.end(), order) -
                                  orders_.begin());
}

void RunList::Join(Behaviour& behaviour, std::uint64_t order) {
  const std::size_t at = Place(order);
  if (at < orders_.size() && orders_[at] == order) {
    if (!behaviours_[at]) --gaps_;
    behaviours_[at] = &behaviour;
    return;
  }
  const auto offset = static_cast<std::ptrdiff_t>(at);
  behaviours_.insert(behaviours_.begin() + offset, &behaviour);
  orders_.insert(orders_.begin() + offset, order);
  if (running_ && at <= next_) ++next_;  // the entry being run moved up one
}

void RunList::Leave(Behaviour& behaviour, std::uint64_t order) {
  const std::size_t at = Place(order);
  if (at == orders_.size() || behaviours_[at] != &behaviour) return;
  behaviours_[at] = nullptr;
  ++gaps_;
  if (!running_) CloseGapsIfMany();
}

void RunList::CloseGapsIfMany() {
  // Closing is a pass over the whole list, so it waits until gaps are a quarter of it.
  if (gaps_ == 0 || gaps_ * 4 < behaviours_.size()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    if (!behaviours_[i]) continue;
    behaviours_[kept] = behaviours_[i];
    orders_[kept] = orders_[i];
    ++kept;
  }
  behaviours_.resize(kept);
  orders_.resize(kept);
  gaps_ = 0;
}

}  // namespace fl
