// Frame cost per behaviour against a plain virtual-call loop (one the compiler may inline, one
// it cannot), and spawn + destroy of a five-object template.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "plain_calls.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"

namespace {

// The body matches Plain::Tick, one counted increment, so a difference between the loops comes
// from how the call is reached rather than from the work done.
class Ticker : public fl::Behaviour {
 public:
  int ticks = 0;
  void EveryFrame() override { benchmark::DoNotOptimize(++ticks); }
  // The squad template names its components by this string, so registration has to come before the
  // template is spawned.
  static void Register(fl::TypeTable& t) {
    t.Type<Ticker>("BenchTicker").Field("ticks", &Ticker::ticks);
  }
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Tick() = 0;
};
struct Plain : PlainBase {
  int ticks = 0;
  void Tick() override { benchmark::DoNotOptimize(++ticks); }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<Plain> items(static_cast<std::size_t>(state.range(0)));
  std::vector<PlainBase*> calls;
  // The pointers stay valid because items gets its full size at construction and is not resized
  // afterwards.
  for (auto& p : items) calls.push_back(&p);
  for (auto _ : state) {
    for (PlainBase* p : calls) p->Tick();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

// The same loop where the compiler cannot see the override: every call goes through the table.
void BM_PlainVirtualLoopOpaque(benchmark::State& state) {
  const PlainCalls plain(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (PlainCall* p : plain.calls()) p->Tick();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoopOpaque)->Arg(10000);

void BM_WorldFrameOneBehaviourPerObject(benchmark::State& state) {
  fl::World world;
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("o")->Add<Ticker>();
  world.Frame(0.0f);  // first frames out of the way
  for (auto _ : state) world.Frame(0.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldFrameOneBehaviourPerObject)->Arg(10000);

void BM_SpawnAndDestroyFiveObjectTemplate(benchmark::State& state) {
  Ticker::Register(fl::TypeTable::Get());
  // mkdtemp overwrites the six X characters in place, so this has to be a writable array rather
  // than a pointer to a literal.
  char pattern[] = "/tmp/fl-bench-XXXXXX";
  const std::filesystem::path root = mkdtemp(pattern);
  std::filesystem::create_directories(root / "templates");
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes/build.json") << R"({"scenes": []})";
  // Five objects: the root, a, b, c beneath b, and d. Only the root and a carry a BenchTicker, and
  // the root's starts at 1.
  std::ofstream(root / "templates/squad.json") << R"({"object": {"tag": "ally",
      "components": [{"type": "BenchTicker", "fields": {"ticks": 1}}],
      "children": [{"name": "a", "components": [{"type": "BenchTicker"}]},
                   {"name": "b", "children": [{"name": "c"}]}, {"name": "d"}]}})";
  fl::ResourceStore store(root);
  fl::ResourceStore::SetCurrent(&store);
  fl::World world;
  std::vector<fl::SceneObject*> batch(100);
  for (auto _ : state) {
    for (auto*& o : batch) o = fl::Spawn("squad", {1, 0, 2}, fl::IdentityRotation());
    for (auto* o : batch) world.Destroy(o);
    // Kept inside the timed loop so the frame that follows the destroy calls is paid for along
    // with them; its cost is shared by the 100 squads of the batch.
    world.Frame(0.0f);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(batch.size()));
  // The store is a local, so the global pointer is cleared before it goes out of scope.
  fl::ResourceStore::SetCurrent(nullptr);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_SpawnAndDestroyFiveObjectTemplate);

}  // namespace
