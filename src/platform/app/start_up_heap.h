#pragma once
// The program's heap, asked for in one large piece that the kernel may back with 2 MiB pages:
// a first scene load touches tens of megabytes, and page by page (4 KiB) that cost more than
// all the work done in them.

namespace fl {

// First thing in main, before anything large is allocated. Does nothing where the kernel or
// the C library cannot.
void ReserveStartUpHeap();

}  // namespace fl
