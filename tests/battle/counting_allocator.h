#pragma once
// Counts the global allocations made while counting is on. It replaces every form of the
// global operator new and delete for the whole test program, so each allocation and its
// release go through the same pair of functions (the sanitizers check that they match).

namespace counting_allocator {

void Start();
// Stops counting and gives the allocations counted since Start.
long Stop();

}  // namespace counting_allocator
