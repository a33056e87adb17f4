/*
 * Wraps raw Recast and Detour pointers in unique_ptr types, so a handle that is reset, reassigned
 * or destroyed releases its object through the matching library function.
 */
#pragma once
// Owning pointers for the Recast/Detour objects, each freed by its own library call.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <Recast.h>

#include <memory>

namespace fl {

// The free function is a template argument, not a stored pointer, so the deleter is an empty type
// and a handle can be default-constructed without naming one.
template <typename T, void (*Free)(T*)>
struct FreeWith {
  // unique_ptr skips its deleter for a null pointer, so an empty handle never gets here.
  void operator()(T* p) const { Free(p); }
};

using NavMeshHandle = std::unique_ptr<dtNavMesh, FreeWith<dtNavMesh, dtFreeNavMesh>>;
using NavQueryHandle =
    std::unique_ptr<dtNavMeshQuery, FreeWith<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using TileCacheHandle = std::unique_ptr<dtTileCache, FreeWith<dtTileCache, dtFreeTileCache>>;
using CrowdHandle = std::unique_ptr<dtCrowd, FreeWith<dtCrowd, dtFreeCrowd>>;
using HeightfieldHandle =
    std::unique_ptr<rcHeightfield, FreeWith<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfieldHandle =
    std::unique_ptr<rcCompactHeightfield, FreeWith<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSetHandle = std::unique_ptr<rcHeightfieldLayerSet,
                                       FreeWith<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

}  // namespace fl
