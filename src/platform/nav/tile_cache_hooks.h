#pragma once
// The two hooks the tile cache calls: how stored layers are packed, and which flags new polygons
// get.

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace fl {

// Polygon flag every walkable polygon carries; queries include only it.
inline constexpr unsigned short kWalkFlag = 0x01;

// Layers are small (one tile each), so they are stored as they are: no packing cost per rebuild.
class StoredLayerCopy : public dtTileCacheCompressor {
 public:
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) override;
};

// Gives every walkable polygon of a rebuilt tile the walk flag.
class WalkablePolygonFlags : public dtTileCacheMeshProcess {
 public:
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override;
};

}  // namespace fl
