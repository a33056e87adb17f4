/*
 * Hands out and takes back the slots behind handles. Release raises the generation, so older Ids
 * stop matching even after the slot is reused.
 */
#include "platform/core/handle.h"

namespace fl {

HandleTable::Id HandleTable::Acquire(void* target) {
  auto& s = slots();
  auto& f = free_list();
  std::uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<std::uint32_t>(s.size());
    s.push_back({});
  }
  Slot& slot = s[index];
  slot.target = target;
  // A new slot goes from 0 to 1, its release makes 2 and its next use 3; 0 is skipped because it
  // means never valid.
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  return {index, slot.generation};
}

void HandleTable::Release(Id id) {
  auto& s = slots();
  if (id.index == 0 || id.index >= s.size() || s[id.index].generation != id.generation) return;
  Slot& slot = s[id.index];
  if (slot.watched) {
    slot.watched = false;
    ++watched_releases_;
  }
  slot.target = nullptr;
  slot.generation++;
  free_list().push_back(id.index);
}

void HandleTable::Watch(Id id) {
  auto& s = slots();
  if (id.index == 0 || id.index >= s.size() || s[id.index].generation != id.generation) return;
  s[id.index].watched = true;
}

}  // namespace fl
