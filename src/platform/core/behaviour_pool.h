#pragma once
// Behaviours are allocated from size-class slabs kept apart from everything else, so the
// per-frame lists walk memory that is dense and warm in the cache.

#include <cstddef>

namespace fl::behaviour_pool {

void* Allocate(std::size_t size);
void Free(void* p, std::size_t size);

}  // namespace fl::behaviour_pool
