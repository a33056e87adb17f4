#include "platform/app/start_up_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace fl {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Room for a battle's start-up; the heap grows past it as usual, in ordinary pages.
constexpr int kReserve = 64 << 20;

}  // namespace

void ReserveStartUpHeap() {
  // What is freed stays in the heap for the next allocation instead of going back to the
  // kernel, to be faulted in again; large blocks come from the heap too.
  mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Worker threads allocate from the same reserve instead of arenas of their own.
  mallopt(M_ARENA_MAX, 1);
  // Each growth of the heap takes a whole reserve at once (the kernel backs it only as it is
  // touched); a block larger than what the heap has now makes the first growth happen here.
  mallopt(M_TOP_PAD, kReserve);
  void* probe = std::malloc(1 << 20);
  const auto start = reinterpret_cast<std::uintptr_t>(probe);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(probe);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = end & ~(kHugePage - 1);
  // A heap that is not where the break is (the C library fell back to mapping) is left alone.
  if (end <= start || end - start > 2 * std::uintptr_t{kReserve} || last <= first) return;
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace fl
