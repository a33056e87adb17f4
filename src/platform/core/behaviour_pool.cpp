#include "platform/core/behaviour_pool.h"

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

namespace fl::behaviour_pool {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 1024;  // bigger behaviours use the ordinary heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeNode {
  FreeNode* next;
};

struct SizeClass {
  FreeNode* free = nullptr;
};

struct Pool {
  std::array<SizeClass, kLargest / kGranule + 1> classes;
};

Pool& pool() {
  static auto* p = new Pool();  // never destroyed: behaviours may be freed during exit
  return *p;
}

std::size_t ClassOf(std::size_t size) {
  return (size + kGranule - 1) / kGranule;
}

void Refill(SizeClass& c, std::size_t slot) {
  auto* slab = static_cast<char*>(::operator new(kSlabBytes));
  const std::size_t count = kSlabBytes / slot;
  // Link back to front so slots are handed out in address order.
  for (std::size_t i = count; i-- > 0;) {
    auto* node = reinterpret_cast<FreeNode*>(slab + i * slot);
    node->next = c.free;
    c.free = node;
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // let the address sanitizer see every behaviour's life
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (!kPooled || size > kLargest) return ::operator new(size);
  SizeClass& c = pool().classes[ClassOf(size)];
  if (!c.free) Refill(c, ClassOf(size) * kGranule);
  FreeNode* node = c.free;
  c.free = node->next;
  return node;
}

void Free(void* p, std::size_t size) {
  if (!p) return;
  if (size == 0) size = 1;
  if (!kPooled || size > kLargest) {
    ::operator delete(p);
    return;
  }
  SizeClass& c = pool().classes[ClassOf(size)];
  auto* node = static_cast<FreeNode*>(p);
  node->next = c.free;
  c.free = node;
}

}  // namespace fl::behaviour_pool
