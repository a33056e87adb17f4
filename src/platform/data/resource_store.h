#pragma once
// The game's data folder: the build list, scenes, object templates (with parent
// templates), the phrase table, and which assets exist. Everything is read once and kept.
// Inside a template, {"object": "~/Child/Path"} names an object of the same copy wherever the
// copy ends up: spawned on its own, or placed in a scene or in another template.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/references.h"
#include "platform/data/load_error.h"
#include "platform/data/prepared_tree.h"

namespace fl {

class ResourceStore {
 public:
  // Deeper "children" are an error: the loader and the scene tree recurse through them.
  static constexpr int kMaxChildDepth = 64;

  explicit ResourceStore(std::filesystem::path data_folder);

  static ResourceStore& Current();
  static bool HasCurrent();
  static void SetCurrent(ResourceStore* store);

  const std::filesystem::path& folder() const { return folder_; }

  // Project settings (extra tags, layer names) and the build list; errors go to `errors`.
  bool LoadProject(LoadErrors& errors);
  const std::vector<std::string>& build_list() const { return build_list_; }
  std::optional<int> SceneIndex(std::string_view name) const;
  std::optional<std::string> SceneName(int index) const;
  // Every scene file, listed or not.
  std::vector<std::string> AllSceneNames() const;
  std::vector<std::string> AllTemplateNames() const;

  // Plans, built on first use. Null when the data has errors (appended to `errors`).
  const PreparedTree* Scene(std::string_view name, LoadErrors& errors);
  const PreparedTree* Template(std::string_view name, LoadErrors& errors);
  bool TemplateExists(std::string_view name) const;

  // The object description of a template with its parents and nested templates merged.
  const nlohmann::json* ExpandedTemplate(std::string_view name, LoadErrors& errors);

  const Phrase* FindPhrase(std::string_view id);
  const std::map<std::string, Phrase, std::less<>>& phrases();
  // Starts reading the phrase table on a worker thread, so that it is ready by the time the
  // first scene asks for its phrases instead of being read then.
  void ReadPhrasesAhead();

  // Asset kinds: each kind answers whether a name exists. Kinds backed by files in a
  // folder of the data ("sound" → sounds/NAME.json or .wav, …) are known from the start.
  using AssetCheck = std::function<bool(std::string_view name)>;
  void RegisterAssetKind(std::string kind, AssetCheck check);
  std::string CheckAsset(const AssetRef& asset) const;

  // Reads a JSON file of the data folder; null on error (appended to `errors`).
  std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file,
                                         LoadErrors& errors) const;
  std::string RelativeName(const std::filesystem::path& file) const;

 private:
  // `parent_path` is where the object's parent sits in the finished tree: "" at the top of a
  // scene, "~" for the root of a template being expanded on its own.
  nlohmann::json ExpandSpec(nlohmann::json desc, const std::string& file, LoadErrors& errors,
                            std::vector<std::string>& chain, int depth,
                            const std::string& parent_path);
  const nlohmann::json* ExpandTemplateChain(std::string_view name, LoadErrors& errors,
                                            std::vector<std::string>& chain);
  void IndexTemplates();
  void LoadPhrases();

  std::filesystem::path folder_;
  std::vector<std::string> build_list_;
  std::map<std::string, std::filesystem::path, std::less<>> template_files_;
  std::map<std::string, nlohmann::json, std::less<>> expanded_templates_;
  std::set<std::string, std::less<>> broken_templates_;
  std::map<std::string, std::unique_ptr<PreparedTree>, std::less<>> prepared_templates_;
  std::map<std::string, std::unique_ptr<PreparedTree>, std::less<>> prepared_scenes_;
  std::map<std::string, Phrase, std::less<>> phrases_;
  bool phrases_loaded_ = false;
  struct PhraseTable {
    std::map<std::string, Phrase, std::less<>> phrases;
    LoadErrors errors;
  };
  // The names found are kept: the data does not change while the game runs, and a spawn
  // checks every asset of its template.
  struct AssetKind {
    AssetCheck check;
    std::set<std::string, std::less<>> found;
  };
  mutable std::map<std::string, AssetKind, std::less<>> asset_kinds_;
  LoadErrors index_errors_;
  // Last, so that it is waited for before the members the worker reads go.
  std::future<PhraseTable> phrases_ahead_;
};

// Merges `over` into `base`: plain keys replace, components merge by type (their fields
// replace), children merge by name; a child with "remove": true is dropped.
nlohmann::json MergeSpecs(nlohmann::json base, nlohmann::json over);

}  // namespace fl
