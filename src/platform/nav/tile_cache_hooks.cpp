/*
 * Answers the tile cache's two callbacks. Packing and unpacking share one bounded copy, so a layer
 * comes back byte for byte as it was stored, and each new polygon gets its flags from its area.
 */
#include "platform/nav/tile_cache_hooks.h"

#include <DetourNavMeshBuilder.h>

#include <cstring>

namespace fl {

namespace {

dtStatus CopyBytes(const unsigned char* from, int size, unsigned char* to, int room, int* copied) {
  // Refused before anything is written; `copied` then keeps its old value.
  if (size < 0 || size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(to, from, static_cast<std::size_t>(size));
  *copied = size;
  return DT_SUCCESS;
}

}  // namespace

dtStatus StoredLayerCopy::compress(const unsigned char* buffer, const int bufferSize,
                                   unsigned char* compressed, const int maxCompressedSize,
                                   int* compressedSize) {
  return CopyBytes(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
}

dtStatus StoredLayerCopy::decompress(const unsigned char* compressed, const int compressedSize,
                                     unsigned char* buffer, const int maxBufferSize,
                                     int* bufferSize) {
  return CopyBytes(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
}

void WalkablePolygonFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                   unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    // Any other area gets 0, and queries that include only kWalkFlag then pass over the polygon.
    polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
  }
}

}  // namespace fl
