/*
 * Sorts the current pairs and walks them beside the previous step's sorted pairs to tell enters,
 * stays and exits apart.
 */
#include "platform/physics/trigger_tracker.h"

#include <algorithm>
#include <utility>

namespace fl {
namespace {

// Puts the smaller id first, so (5, 2) and (2, 5) become one entry, then sorts and drops repeats.
void Normalize(std::vector<ColliderPair>& pairs) {
  for (auto& pair : pairs) {
    if (pair.b < pair.a) std::swap(pair.a, pair.b);
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

void Append(std::vector<TriggerEvent>& events, TriggerPhase phase, const ColliderPair& pair) {
  events.push_back(TriggerEvent{phase, pair.a, pair.b, 0, 0});
}

}  // namespace

void TriggerTracker::Advance(std::vector<ColliderPair>& overlapping,
                             std::vector<TriggerEvent>& events) {
  Normalize(overlapping);
  events.clear();
  stays_.clear();
  exits_.clear();
  // Both lists are sorted, so one merge walk keeps every phase ordered by pair.
  auto prev = previous_.begin();
  // With (1,2), (1,3) before and (1,3), (2,4) now, (1,2) exits, (1,3) stays and (2,4) enters.
  for (const auto& pair : overlapping) {
    while (prev != previous_.end() && *prev < pair) exits_.push_back(*prev++);
    if (prev != previous_.end() && *prev == pair) {
      stays_.push_back(pair);
      ++prev;
    } else {
      Append(events, TriggerPhase::kEnter, pair);
    }
  }
  exits_.insert(exits_.end(), prev, previous_.end());
  for (const auto& pair : stays_) Append(events, TriggerPhase::kStay, pair);
  for (const auto& pair : exits_) Append(events, TriggerPhase::kExit, pair);
  // Keeps the sorted list for the next call; the caller gets the old one back and must clear it
  // before refilling.
  previous_.swap(overlapping);
}

}  // namespace fl
