/*
 * Checks how a flat list of mesh instances is filtered and grouped into batches for drawing. Each
 * batch is a range, first and count, into one shared instance array, so the tests read both
 * together.
 */
#include "platform/render/instance_batcher.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace fl {
namespace {

// The x position doubles as a label: it is read back from model[3].x to tell which instance ended
// up where.
MeshInstance At(MeshId mesh, float x, TextureId texture = TextureId::kWhite,
                std::uint8_t layer = 0) {
  return {.mesh = mesh,
          .model = glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0)),
          .texture = texture,
          .layer = layer};
}

TEST(InstanceBatcherTest, GroupsByMeshAndTextureKeepingOrderWithinAGroup) {
  const MeshId a{1}, b{2};
  const TextureId grass{7};
  InstanceBatcher batcher;
  // The mask ~0u lets all layers through. Mesh a with the grass texture needs a batch of its own,
  // apart from a's other three.
  batcher.Build({At(a, 0), At(b, 1), At(a, 2), At(a, 3, grass), At(b, 4), At(a, 5)}, ~0u);

  ASSERT_EQ(batcher.Batches().size(), 3u);
  const auto& batches = batcher.Batches();
  EXPECT_EQ(batches[0].mesh, a);
  EXPECT_EQ(batches[0].count, 3u);
  EXPECT_EQ(batches[1].mesh, b);
  EXPECT_EQ(batches[1].count, 2u);
  EXPECT_EQ(batches[2].texture, grass);
  EXPECT_EQ(batches[2].count, 1u);
  const float xsOfA[] = {0, 2, 5};
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(batcher.Instances()[batches[0].first + i].model[3].x, xsOfA[i]);
  }
}

TEST(InstanceBatcherTest, DropsInstancesOutsideTheLayerMaskOrWithoutMesh) {
  const MeshId a{1};
  InstanceBatcher batcher;
  // Only the second instance has both a mesh and layer 3, so x = 1 is what remains. Layer 40 lies
  // beyond the 32 bits of an unsigned mask.
  batcher.Build({At(a, 0, TextureId::kWhite, 0), At(a, 1, TextureId::kWhite, 3),
                 At(MeshId::kNone, 2), At(a, 3, TextureId::kWhite, 40)},
                1u << 3);
  ASSERT_EQ(batcher.Instances().size(), 1u);
  EXPECT_EQ(batcher.Instances()[0].model[3].x, 1.0f);
}

}  // namespace
}  // namespace fl
