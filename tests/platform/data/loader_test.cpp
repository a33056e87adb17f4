/*
 * These tests write small data folders to disk and run them through the loader, checking both the
 * errors reported for broken data and the objects built from sound data. Each test makes a
 * DataFolder, then either hands its root to ValidateDataFolder or builds a ResourceStore over it,
 * calls LoadProject and goes on to load scenes or spawn templates. The components Probe and Needy
 * are registered before each test, because the JSON names them by type. A store that Spawn is to
 * use has to be made current first, and is cleared again before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/core/type_table.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/data/validate.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

// A component with one registered field for each kind of value the tests write in JSON: numbers,
// text, a vector, an array, references to an object and to a component, a template and a phrase.
// The defaults matter where a file leaves a field out.
class Probe : public Behaviour {
 public:
  int count = 0;
  float speed = 1.0f;
  std::string label;
  Vec3 offset{0.0f};
  std::vector<int> slots;
  Ref<SceneObject> target;
  Ref<Probe> partner;
  TemplateRef spawns;
  Phrase words;
  float size = 1.0f;
  // Counts the calls of Created. It is not registered below, so no data file can set it and its
  // value comes from those calls alone.
  int created = 0;
  void Created() override { ++created; }
  // The strings are the keys used under "fields" in the JSON. Only size has limits, so 1e9 is
  // refused there although it fits a float. SetUp calls this before each test, so the same type is
  // registered again and again with the table in one run.
  static void Register(TypeTable& t) {
    t.Type<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("slots", &Probe::slots)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Field("spawns", &Probe::spawns)
        .Field("words", &Probe::words)
        .Field("size", &Probe::size, FieldLimits{0.0, 100.0});
  }
};

// A component that is of no use without its target.
class Needy : public Behaviour {
 public:
  Ref<SceneObject> target;
  static void Register(TypeTable& t) {
    // Required applies to the target field: leaving it out and giving it as null are both reported
    // as missing, as two cases of the broken table check.
    t.Type<Needy>("Needy").Field("target", &Needy::target).Required();
  }
};

// A throw-away data folder: path -> file text.
class DataFolder {
 public:
  // Writes a smallest valid project first and the caller's files after it. Opening an ofstream
  // truncates, so a caller's file at a path such as scenes/main.json replaces the default one,
  // while a new path such as text/more.json is added beside the defaults. Swapping the two steps
  // would let the defaults overwrite the case under test.
  explicit DataFolder(const std::map<std::string, std::string>& files) {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable array
    // and not a string literal.
    char pattern[] = "/tmp/fl-data-XXXXXX";
    root_ = mkdtemp(pattern);
    Write("scenes/build.json", R"({"scenes": ["main"]})");
    Write("scenes/main.json", R"({"objects": []})");
    std::string all_languages;
    // Gives the phrase "hello" a cell in all fourteen languages, since a language without a text
    // is an error. The cell for "de" is "word-de", so a test can tell from the text which language
    // it came from.
    for (const char* code :
         {"en", "fr", "de", "pl", "es", "it", "ja", "cs", "ko", "zh", "hi", "ar", "tr", "ru"}) {
      all_languages += std::string(all_languages.empty() ? "" : ", ") + "\"" + code +
                       "\": \"word-" + code + "\"";
    }
    Write("text/words.json", "{\"hello\": {" + all_languages + "}}");
    for (const auto& [path, text] : files) Write(path, text);
  }
  // Removes the whole tree, so a store or path that still reads from this folder must be finished
  // with before the folder goes out of scope.
  ~DataFolder() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

 private:
  void Write(const std::string& path, const std::string& text) {
    // An ofstream does not create directories, so the parent folders have to exist first. The
    // stream is a temporary, closed at the end of its statement, so the text is on disk before a
    // loader opens the file.
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  fs::path root_;
};

class LoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    Probe::Register(TypeTable::Get());
    Needy::Register(TypeTable::Get());
  }
};

// `depth` arrays inside one another.
std::string NestedArrays(int depth) {
  // A depth of 3 gives "[[[]]]"; the innermost array is empty.
  return std::string(depth, '[') + std::string(depth, ']');
}

// A scene whose one root has `depth` generations of children below it.
std::string NestedChildren(int depth) {
  // Builds from the innermost object outwards, wrapping it once per generation. A depth of 2 gives
  // three objects, a root, its child and its grandchild. They can share the name "C" because names
  // need to be unique only among siblings.
  std::string object = R"({"name": "C"})";
  for (int i = 0; i < depth; ++i) object = R"({"name": "C", "children": [)" + object + "]}";
  return R"({"objects": [)" + object + "]}";
}

// One flaw and the message it must cause. The files are laid over the defaults of DataFolder, so a
// case lists only what differs from a valid project.
struct BrokenCase {
  const char* what;
  std::map<std::string, std::string> files;
  std::vector<std::string> must_contain;  // all in one error line
};

// Each row breaks one thing, and its fragments pin down where the message must point: file, object
// path, component, field or offending value. Some rows are close neighbours that fail at different
// stages. 1e999 overflows a double, so the JSON parser refuses the file, while 1e39 parses but
// exceeds the largest float, about 3.4e38, and is reported against its field. Likewise the 100000
// nested arrays pass the limit of 256 levels for a document, and the 100 generations of children
// pass the separate limit of 64.
const BrokenCase kBroken[] = {
    {"unknown component type",
     {{"scenes/main.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})"}},
     {"data/scenes/main.json", "object \"A\"", "component \"Nope\"", "unknown component type"}},
    {"unknown field",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"cout": 1}}]}]}]})"}},
     {"object \"A/B\"", "component \"Probe\"", "field \"cout\"", "known: count"}},
    {"wrong value type",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": "three"}}]}]})"}},
     {"field \"count\"", "expected an integer", "\"three\""}},
    {"wrong element type in an array",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"slots": [1, 2.5]}}]}]})"}},
     {"field \"slots\"", "[1]", "expected an integer"}},
    {"dangling object reference",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": {"object": "A/Missing"}}}]}]})"}},
     {"field \"target\"", "no object at \"A/Missing\""}},
    {"reference to an object without the component",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"partner": {"object": "B"}}}]}, {"name": "B"}]})"}},
     {"field \"partner\"", "has no component"}},
    {"missing template",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"spawns": {"template": "ghost"}}}]}]})"}},
     {"field \"spawns\"", "no template named \"ghost\""}},
    {"missing phrase",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"words": {"phrase": "bye"}}}]}]})"}},
     {"field \"words\"", "no phrase \"bye\""}},
    {"unknown tag",
     {{"scenes/main.json", R"({"objects": [{"name": "A", "tag": "allly"}]})"}},
     {"object \"A\"", "field \"tag\"", "unknown tag"}},
    {"duplicate sibling names",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "children": [{"name": "X"}, {"name": "X"}]}]})"}},
     {"object \"A\"", "two children are named \"X\""}},
    {"duplicate root names",
     {{"scenes/main.json", R"({"objects": [{"name": "A"}, {"name": "A"}]})"}},
     {"object \"A\"", "must be unique"}},
    {"not JSON at all",
     {{"scenes/main.json", "{\"objects\": [}"}},
     {"data/scenes/main.json", "not valid JSON"}},
    {"template cycle",
     {{"templates/a.json", R"({"parent": "b", "object": {}})"},
      {"templates/b.json", R"({"parent": "a", "object": {}})"}},
     {"cycle", "a -> b -> a"}},
    {"missing parent template",
     {{"templates/child.json", R"({"parent": "nobody", "object": {}})"}},
     {"data/templates/child.json", "field \"parent\"", "\"nobody\""}},
    {"scene in the build list without a file",
     {{"scenes/build.json", R"({"scenes": ["main", "lost"]})"}},
     {"data/scenes/build.json", "no scene file for \"lost\""}},
    {"a number too large to parse",
     {{"scenes/main.json", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})"}},
     {"data/scenes/main.json", "not valid JSON", "number overflow"}},
    {"a number beyond a float's range",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": 1e39}}]}]})"}},
     {"field \"speed\"", "expected a number"}},
    {"a size beyond its field's limits",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"size": 1e9}}]}]})"}},
     {"object \"A\"", "component \"Probe\"", "field \"size\"", "from 0 to 100"}},
    {"a non-string name of a child merged into its parent template's children",
     {{"templates/base.json", R"({"object": {"children": [{"name": "X"}]}})"},
      {"templates/derived.json", R"({"parent": "base", "object": {"children": [{"name": 5}]}})"}},
     {"data/templates/derived.json", "field \"name\"", "non-empty name"}},
    {"a non-string component type merged with its parent template's components",
     {{"templates/base.json", R"({"object": {"components": [{"type": "Probe"}]}})"},
      {"templates/derived.json",
       R"({"parent": "base", "object": {"components": [{"type": 3, "id": []}]}})"}},
     {"data/templates/derived.json", "expected {\"type\""}},
    {"a non-string name beside a template reference",
     {{"templates/unit.json", R"({"object": {}})"},
      {"scenes/main.json", R"({"objects": [{"name": ["A"], "template": "unit"}]})"}},
     {"data/scenes/main.json", "non-empty name"}},
    {"arrays nested far too deep in a template's field",
     {{"templates/deep.json",
       R"({"object": {"components": [{"type": "Probe", "fields": {"slots": )" +
           NestedArrays(100000) + "}}]}}"}},
     {"data/templates/deep.json", "deeper than 256 levels"}},
    {"children nested deeper than the loader follows",
     {{"scenes/main.json", NestedChildren(100)}},
     {"data/scenes/main.json", "field \"children\"", "deeper than 64 levels"}},
    {"a required field left out",
     {{"scenes/main.json", R"({"objects": [{"name": "A", "components": [{"type": "Needy"}]}]})"}},
     {"object \"A\"", "component \"Needy\"", "field \"target\"", "missing"}},
    {"a required field given as null",
     {{"scenes/main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Needy", "fields": {"target": null}}]}]})"}},
     {"object \"A\"", "field \"target\"", "missing"}},
    {"empty cell in the text table",
     {{"text/more.json",
       R"({"bye": {"en": "Bye", "fr": "", "de": "a", "pl": "a", "es": "a", "it": "a", "ja": "a", "cs": "a", "ko": "a", "zh": "a", "hi": "a", "ar": "a", "tr": "a", "ru": "a"}})"}},
     {"data/text/more.json", "field \"bye\"", "language \"fr\""}},
    {"a reading for the voice in a language the table does not have",
     {{"text/more.json",
       R"({"bye": {"en": "a", "fr": "a", "de": "a", "pl": "a", "es": "a", "it": "a", "ja": "a", "cs": "a", "ko": "a", "zh": "a", "hi": "a", "ar": "a", "tr": "a", "ru": "a", "spoken": {"jp": "a"}}})"}},
     {"data/text/more.json", "field \"bye\"", "language \"jp\" in \"spoken\""}},
};

// Runs each row of the table in its own folder. The trace adds the row's description to a failure,
// which would otherwise show only the shared line in the loop.
TEST_F(LoaderTest, BrokenDataNamesFileObjectAndField) {
  for (const auto& c : kBroken) {
    SCOPED_TRACE(c.what);
    DataFolder folder(c.files);
    const LoadErrors errors = ValidateDataFolder(folder.root());
    // ASSERT leaves the test at once, so a row without errors also ends the rows after it; the
    // EXPECT at the end of the loop lets them go on.
    ASSERT_FALSE(errors.empty());
    bool found = false;
    std::string all;
    for (const auto& e : errors) {
      const std::string line = e.Describe();
      all += line + "\n";
      // Reset for each error, so the fragments must all stand in one line. A file name in one
      // message and the field in another do not count as a match.
      bool every = true;
      for (const auto& part : c.must_contain) every &= line.find(part) != std::string::npos;
      found |= every;
    }
    EXPECT_TRUE(found) << all;
  }
}

// Shows that the default files alone raise no error. The broken cases rest on this, since their
// errors can then be put down to the files they add.
TEST_F(LoaderTest, ValidFolderPasses) {
  DataFolder folder({});
  EXPECT_TRUE(ValidateDataFolder(folder.root()).empty());
}

// The accepted side of the depth limit: exactly kMaxChildDepth generations below the root must
// load, while the table above has a deeper tree refused.
TEST_F(LoaderTest, ChildrenAsDeepAsTheLimitLoad) {
  DataFolder folder({{"scenes/main.json", NestedChildren(ResourceStore::kMaxChildDepth)}});
  const LoadErrors errors = ValidateDataFolder(folder.root());
  // The streamed part is evaluated only when the expectation fails, that is when there is at least
  // one error, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front().Describe();
}

// The template "sniper" builds on "unit". Its Probe entry merges with the parent's by type, so
// count becomes 5 while speed stays 2, and its "remove" entry drops the child Spare but leaves
// Gun.
TEST_F(LoaderTest, TemplatesInheritAndOverrideAndResolveReferences) {
  DataFolder folder({
      {"templates/unit.json",
       R"({"object": {"tag": "ally", "components": [{"type": "Probe", "fields": {"count": 1, "speed": 2, "target": {"object": "Gun"}}}],
                       "children": [{"name": "Gun", "position": [0, 1, 0]}, {"name": "Spare"}]}})"},
      {"templates/sniper.json",
       R"({"parent": "unit", "object": {"components": [{"type": "Probe", "fields": {"count": 5, "words": {"phrase": "hello"}}}],
                                          "children": [{"name": "Spare", "remove": true}]}})"},
  });
  ResourceStore store(folder.root());
  // Spawn receives a template name and no store, so the store has to be made current before the
  // first Spawn. The call at the end clears it while the store still exists.
  ResourceStore::SetCurrent(&store);
  LoadErrors errors;
  ASSERT_TRUE(store.LoadProject(errors));
  World world;
  SceneObject* s = Spawn("sniper", {3, 0, 0}, FromEuler({0, 90, 0}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name(), "sniper");
  EXPECT_TRUE(s->HasTag("ally"));
  auto* probe = s->Get<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 5);     // overridden
  EXPECT_EQ(probe->speed, 2.0f);  // inherited
  EXPECT_EQ(probe->created, 1);   // moments ran once, after the tree was complete
  EXPECT_EQ(probe->words.texts[2], "word-de");
  ASSERT_TRUE(probe->target);
  EXPECT_EQ(probe->target->name(), "Gun");  // relative to the copy, not another copy
  EXPECT_EQ(s->FindChild("Spare"), nullptr);
  // Gun sits one unit straight above its parent, and a turn about the vertical axis leaves such an
  // offset alone, so its x stays the 3 of the spawn position.
  EXPECT_NEAR(probe->target->position().x, 3.0f, 1e-5f);
  // With a second copy in the same world there are two objects named Gun, so this fails if the
  // reference is looked up by name in the world or kept from the first copy.
  SceneObject* second = Spawn("sniper", {9, 0, 0}, IdentityRotation());
  EXPECT_EQ(second->Get<Probe>()->target.get(), second->FindChild("Gun"));
  ResourceStore::SetCurrent(nullptr);
}

TEST_F(LoaderTest, ScenesLoadByIndexAndNameAndSceneTemplatesMerge) {
  DataFolder folder({
      {"scenes/build.json", R"({"scenes": ["main", "other"]})"},
      {"templates/box.json",
       R"({"object": {"layer": "Default", "components": [{"type": "Probe"}]}})"},
      {"scenes/other.json",
       R"({"objects": [{"name": "Crate", "template": "box", "position": [1, 2, 3], "components": [{"type": "Probe", "fields": {"label": "x"}}]},
                       {"name": "Ref", "components": [{"type": "Probe", "fields": {"partner": {"object": "Crate"}}}]}]})"},
  });
  ResourceStore store(folder.root());
  LoadErrors errors;
  ASSERT_TRUE(store.LoadProject(errors));
  World world;
  // The index counts from zero in the list of build.json, so 1 picks "other".
  ASSERT_TRUE(LoadSceneNow(world, store, {1}, errors))
      << (errors.empty() ? "" : errors[0].Describe());
  EXPECT_EQ(world.scene_name(), "other");
  SceneObject* crate = world.Find("Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->GetAll<Probe>().size(), 1u);  // merged into the template's component
  EXPECT_EQ(crate->Get<Probe>()->label, "x");
  EXPECT_EQ(crate->position(), Vec3(1, 2, 3));
  // The file names an object, but partner is a reference to a component, so it resolves to the
  // Probe on Crate.
  EXPECT_EQ(world.Find("Ref")->Get<Probe>()->partner.get(), crate->Get<Probe>());
  // The build list has two scenes, so index 7 names none and the load must return false.
  EXPECT_FALSE(LoadSceneNow(world, store, {7}, errors));
  EXPECT_TRUE(LoadSceneNow(world, store, {std::string("main")}, errors));
  // Crate belonged to "other", so its absence shows that loading "main" replaced the earlier scene
  // and did not add to it.
  EXPECT_EQ(world.Find("Crate"), nullptr);
}

// A screen written once as a template, with references among its own objects, used at two
// places of a scene, inside another template and spawned alone: each copy refers to itself.
TEST_F(LoaderTest, TemplateRootReferencesPointIntoTheirOwnCopy) {
  // A leading "~" stands for the root of the template copy. "~/Inner/Label" is a path below it,
  // and "~" alone is the root itself, so partner leads back to the very Probe that holds it.
  DataFolder folder({
      {"templates/panel.json",
       R"({"object": {"components": [{"type": "Probe", "fields": {"target": {"object": "~/Inner/Label"}, "partner": {"object": "~"}}}],
                       "children": [{"name": "Inner", "children": [{"name": "Label"}]}]}})"},
      {"templates/screen.json",
       R"({"object": {"children": [{"name": "Left", "template": "panel"}]}})"},
      {"scenes/main.json",
       R"({"objects": [{"name": "Menus", "children": [{"name": "A", "template": "panel"}, {"name": "B", "template": "screen"}]}]})"},
  });
  ResourceStore store(folder.root());
  ResourceStore::SetCurrent(&store);
  LoadErrors errors;
  ASSERT_TRUE(store.LoadProject(errors));
  World world;
  ASSERT_TRUE(LoadSceneNow(world, store, {0}, errors))
      << (errors.empty() ? "" : errors[0].Describe());
  SceneObject* spawned = Spawn("panel", {0, 0, 0}, IdentityRotation());
  ASSERT_NE(spawned, nullptr);
  // The same panel reached in three ways: placed in the scene, nested as Left inside the template
  // "screen", and spawned without a parent. The checks compare pointers, because equal names would
  // not tell one copy's Label from another's.
  struct Case {
    const char* what;
    SceneObject* copy;
  } cases[] = {
      {"in the scene", world.Find("Menus")->FindChild("A")},
      {"inside another template", world.Find("Menus")->FindChild("B/Left")},
      {"spawned alone", spawned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.copy, nullptr);
    const Probe* probe = c.copy->Get<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target.get(), c.copy->FindChild("Inner/Label"));
    EXPECT_EQ(probe->partner.get(), probe);
  }
  EXPECT_TRUE(ValidateDataFolder(folder.root()).empty());
  ResourceStore::SetCurrent(nullptr);
}

// The table read on a worker thread is the same table, and its errors still reach the log.
TEST_F(LoaderTest, PhrasesReadAheadHoldTheTableAndLogItsErrors) {
  // The phrase "bye" has a text in English only, which is an error in that file, while "hello"
  // from the default files stays complete and can still be found.
  DataFolder folder(
      std::map<std::string, std::string>{{"text/more.json", R"({"bye": {"en": "Bye"}})"}});
  std::vector<std::string> lines;
  // The line arrives as a view, so it is copied into a string before it is kept.
  log::SetSink([&lines](log::Level, std::string_view line) { lines.emplace_back(line); });
  ResourceStore store(folder.root());
  store.ReadPhrasesAhead();
  // The sink is removed straight after this call, so by the time it returns both the table and the
  // logged errors must have arrived from the read ahead.
  const Phrase* hello = store.FindPhrase("hello");
  // Taken away before the first ASSERT, which could leave the function and destroy the vector
  // while the sink still refers to it.
  log::SetSink({});
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->texts[1], "word-fr");
  bool logged = false;
  for (const std::string& line : lines) {
    logged |= line.find("data/text/more.json") != std::string::npos &&
              line.find("language \"fr\"") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace fl
