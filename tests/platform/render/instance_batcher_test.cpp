/*
 * Checks how a list of mesh instances is sorted into batches that share a mesh and a texture.
 * Instances go into a MeshList, Build groups those that pass the layer mask and the optional
 * filter, and the results are read as batches, per-batch instances or one array laid end to end.
 * Batches stand in the order of their first kept instance, and instances keep their list order
 * within a batch. Build can be called again on the same batcher, and every call replaces the
 * earlier result.
 */
#include "platform/render/instance_batcher.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <initializer_list>
#include <vector>

namespace fl {
namespace {

// The x position doubles as a label: it ends up in `model[3].x`, where the tests read it back to
// tell which instance landed where.
MeshInstance At(MeshId mesh, float x, TextureId texture = TextureId::kWhite,
                std::uint8_t layer = 0) {
  return {.mesh = mesh,
          .model = glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0)),
          .texture = texture,
          .layer = layer};
}

// push_back may refuse an instance, so the list can be shorter than the input.
MeshList ListOf(std::initializer_list<MeshInstance> instances) {
  MeshList list;
  for (const MeshInstance& instance : instances) list.push_back(instance);
  return list;
}

TEST(InstanceBatcherTest, GroupsByMeshAndTextureKeepingOrderWithinAGroup) {
  const MeshId a{1}, b{2};
  const TextureId grass{7};
  InstanceBatcher batcher;
  // Three groups form in order of appearance: a in white (0, 2, 5), b in white (1, 4) and a in
  // grass (3). The texture alone splits mesh a in two.
  MeshList list = ListOf({At(a, 0), At(b, 1), At(a, 2), At(a, 3, grass), At(b, 4), At(a, 5)});
  batcher.Build(list, ~0u);

  ASSERT_EQ(batcher.Batches().size(), 3u);
  const auto& batches = batcher.Batches();
  EXPECT_EQ(batches[0].mesh, a);
  EXPECT_EQ(batches[0].count, 3u);
  EXPECT_EQ(batches[1].mesh, b);
  EXPECT_EQ(batches[1].count, 2u);
  EXPECT_EQ(batches[2].texture, grass);
  EXPECT_EQ(batches[2].count, 1u);
  const float xsOfA[] = {0, 2, 5};
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(batcher.Instances(0)[i].model[3].x, xsOfA[i]);
  // End to end in batch order, each batch where its `first` says.
  ASSERT_EQ(batcher.InstanceCount(), 6u);
  // CopyInstances gets only a pointer, so the buffer must already have room for InstanceCount
  // entries.
  std::vector<InstanceData> all(batcher.InstanceCount());
  batcher.CopyInstances(all.data());
  const float xsInBatchOrder[] = {0, 2, 5, 1, 4, 3};
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].model[3].x, xsInBatchOrder[i]);
  // `first` is the sum of the counts before it: 3, then 3 + 2 = 5.
  EXPECT_EQ(batches[1].first, 3u);
  EXPECT_EQ(batches[2].first, 5u);

  // A second filling of fewer, other instances starts afresh, reusing the groups.
  list.clear();
  // Now b comes before a, so a group order kept from the first filling would show.
  for (const MeshInstance& instance : {At(b, 9), At(a, 8)}) list.push_back(instance);
  EXPECT_EQ(list.size(), 2u);
  batcher.Build(list, ~0u);
  ASSERT_EQ(batcher.Batches().size(), 2u);
  EXPECT_EQ(batcher.Batches()[0].mesh, b);
  EXPECT_EQ(batcher.Batches()[1].first, 1u);
  ASSERT_EQ(batcher.Instances(1).size(), 1u);
  EXPECT_EQ(batcher.Instances(1)[0].model[3].x, 8.0f);
  EXPECT_EQ(batcher.InstanceCount(), 2u);
}

TEST(InstanceBatcherTest, BatchesMeshIdsPastTheDirectTableAndASecondTexture) {
  // Indexing a table directly by 0x7fffffff would take about two billion entries, so such an id
  // has to be found another way.
  const MeshId near{3}, far{0x7fffffff};
  const TextureId grass{7};
  InstanceBatcher batcher;
  const MeshList list = ListOf({At(far, 0), At(near, 1), At(far, 2, grass), At(near, 3, grass),
                                At(far, 4), At(near, 5, grass)});
  batcher.Build(list, ~0u);
  const auto& batches = batcher.Batches();
  ASSERT_EQ(batches.size(), 4u);
  // The groups are far in white (0, 4), near in white (1), far in grass (2) and near in grass (3,
  // 5).
  const std::uint32_t counts[] = {2, 1, 1, 2};
  for (std::size_t i = 0; i < batches.size(); ++i) EXPECT_EQ(batches[i].count, counts[i]);
  EXPECT_EQ(batches[3].mesh, near);
  EXPECT_EQ(batches[3].texture, grass);
  EXPECT_EQ(batcher.Instances(3)[1].model[3].x, 5.0f);
}

TEST(InstanceBatcherTest, DropsInstancesOutsideTheLayerMaskOrWithoutMesh) {
  const MeshId a{1};
  InstanceBatcher batcher;
  const MeshList list = ListOf({At(a, 0, TextureId::kWhite, 0), At(a, 1, TextureId::kWhite, 3),
                                At(MeshId::kNone, 2), At(a, 3, TextureId::kWhite, 40)});
  EXPECT_EQ(list.size(), 2u);  // the two that no camera can draw are not kept
  // Only bit 3 is set, so the instance on layer 0 is in the list but goes into no batch.
  batcher.Build(list, 1u << 3);
  ASSERT_EQ(batcher.InstanceCount(), 1u);
  EXPECT_EQ(batcher.Instances(0)[0].model[3].x, 1.0f);
}

// A group whose first instance is left out comes where its first kept one stands, as if the
// left-out instances had never been there, whether a layer mask or a filter leaves them out.
TEST(InstanceBatcherTest, BatchesFollowTheirFirstKeptInstance) {
  const MeshId a{1}, b{2}, c{3};
  const MeshList list =
      ListOf({At(a, 0, TextureId::kWhite, 1), At(b, 1), At(c, 2), At(a, 3), At(b, 4), At(a, 5)});
  struct Case {
    const char* name;
    std::uint32_t layerMask;
    // An empty filter keeps everything that the mask lets through.
    InstanceBatcher::Filter keep;
    std::vector<MeshId> batches;
    std::vector<float> xs;  // end to end
  };
  // In the mask case a's first instance, x = 0, is on layer 1 and drops out. Then b leads with 1
  // and 4, c follows with 2, and a comes last with 3 and 5. The first filter drops the same
  // instance by its position and must give the same result.
  const Case cases[] = {
      {"all", ~0u, {}, {a, b, c}, {0, 3, 5, 1, 4, 2}},
      {"mask", 1u, {}, {b, c, a}, {1, 4, 2, 3, 5}},
      {"mask leaves one", 1u << 1, {}, {a}, {0}},
      {"filter",
       ~0u,
       [](MeshId, const InstanceData& instance) { return instance.model[3].x > 0.5f; },
       {b, c, a},
       {1, 4, 2, 3, 5}},
      {"filter drops a group",
       ~0u,
       [](MeshId mesh, const InstanceData& instance) {
         return mesh != MeshId{3} && instance.model[3].x != 1.0f;  // c, and b's first
       },
       {a, b},
       {0, 3, 5, 4}},
  };
  // One batcher serves all the cases, so groups or counts left from an earlier case would spoil
  // the next.
  InstanceBatcher batcher;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    batcher.Build(list, test.layerMask, test.keep);
    std::vector<MeshId> meshes;
    for (const InstanceBatch& batch : batcher.Batches()) meshes.push_back(batch.mesh);
    EXPECT_EQ(meshes, test.batches);
    std::vector<InstanceData> all(batcher.InstanceCount());
    batcher.CopyInstances(all.data());
    std::vector<float> xs;
    for (const InstanceData& instance : all) xs.push_back(instance.model[3].x);
    EXPECT_EQ(xs, test.xs);
  }
}

}  // namespace
}  // namespace fl
