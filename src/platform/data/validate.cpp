/*
 * Checks a data folder by loading it into a temporary store that stands in as the current one.
 * Each template and scene plan is built in a throwaway world, and the registered rules then add
 * their own errors. Work stops at the first step that leaves errors, and the list is cut down to
 * one file before it is returned.
 */
#include "platform/data/validate.h"

#include <vector>

#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"

namespace fl {
namespace {

std::vector<SceneRule>& Rules() {
  // Created on first use, so rules can be registered from static initialisers in any order, and
  // never destroyed.
  static auto* rules = new std::vector<SceneRule>();
  return *rules;
}

std::vector<BuiltTreeRule>& BuiltRules() {
  static auto* rules = new std::vector<BuiltTreeRule>();
  return *rules;
}

// Keeps only the errors of the first file named, so one broken file is reported whole.
// Errors found while following a reference (a missing template) belong to that file.
LoadErrors FirstFile(const LoadErrors& errors) {
  std::string file;
  for (const auto& e : errors) {
    if (!e.file.empty()) {
      file = e.file;
      break;
    }
  }
  LoadErrors out;
  for (auto e : errors) {
    // Errors without a file join the first named one: from "", A, B, A three remain, all under A.
    // If none is named, all are kept.
    if (e.file.empty()) e.file = file;
    if (e.file == file) out.push_back(std::move(e));
  }
  return out;
}

void DryRun(ResourceStore& store, const PreparedTree& tree, bool relative, LoadErrors& errors) {
  World scratch;
  InstantiateOptions options;
  options.finish = false;
  options.relative_paths = relative;
  Instantiate(scratch, store, tree, options, errors);
  // Built rules expect a complete tree, so they are skipped once building has failed.
  if (!errors.empty()) return;
  for (const auto& rule : BuiltRules()) rule(tree, scratch, errors);
}

}  // namespace

void AddSceneRule(SceneRule rule) {
  Rules().push_back(std::move(rule));
}

void AddBuiltTreeRule(BuiltTreeRule rule) {
  BuiltRules().push_back(std::move(rule));
}

LoadErrors ValidateDataFolder(const std::filesystem::path& folder,
                              const std::function<void(ResourceStore&)>& prepare) {
  ResourceStore store(folder);
  // Runs before the store becomes current, so `prepare` must use its argument rather than
  // Current().
  if (prepare) prepare(store);
  ResourceStore* previous = ResourceStore::HasCurrent() ? &ResourceStore::Current() : nullptr;
  ResourceStore::SetCurrent(&store);
  LoadErrors errors;
  // Every return goes through here: the store is a local, and the current pointer must not outlive
  // it.
  auto done = [&]() {
    ResourceStore::SetCurrent(previous);
    return FirstFile(errors);
  };
  if (!store.LoadProject(errors)) return done();
  for (const auto& name : store.AllTemplateNames()) {
    const PreparedTree* tree = store.Template(name, errors);
    if (tree) DryRun(store, *tree, true, errors);
    if (!errors.empty()) return done();
  }
  for (const auto& name : store.AllSceneNames()) {
    const PreparedTree* tree = store.Scene(name, errors);
    if (tree) {
      DryRun(store, *tree, false, errors);
      // These rules read the plan, not the built world, so they run even when the dry run failed.
      for (const auto& rule : Rules()) rule(name, *tree, errors);
    }
    if (!errors.empty()) return done();
  }
  ReadTextTables(store, errors);
  return done();
}

}  // namespace fl
