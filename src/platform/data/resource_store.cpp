/*
 * Finds scenes, templates, phrases and assets of a data folder by name. The constructor indexes
 * the template files and registers the asset checks; LoadProject then sets tags, layers and the
 * build list and passes on the problems found while indexing. A template is expanded on first
 * request and cached: ExpandTemplateChain merges it over its parent, ExpandSpec replaces the
 * template references inside it, and the two call each other with a shared chain of names that
 * reveals cycles. Phrases are read on first use, or ahead of it on another thread.
 */
#include "platform/data/resource_store.h"

#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/tags.h"
#include "platform/data/text_table.h"

namespace fl {
namespace fs = std::filesystem;
namespace {

// Set through SetCurrent only; nothing here deletes the store it points to.
ResourceStore* g_store = nullptr;

// A key's text, or `fallback` when it is absent or not a string.
std::string TextOr(const nlohmann::json& desc, const char* key, const std::string& fallback) {
  if (!desc.is_object()) return fallback;
  const auto it = desc.find(key);
  return it != desc.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Where "~" stands in a reference: the root of the template the referring object came from.
constexpr std::string_view kTemplateRoot = "~";

// An empty parent adds no slash: "" and "Lamp" give "Lamp", "Room" and "Lamp" give "Room/Lamp".
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Points the template-root references ("~" and "~/child/path") inside a copy of a template at
// the copy's place, `root`: absolute in a scene, still "~…" inside another template.
void AnchorRootReferences(nlohmann::json& desc, const std::string& root) {
  // The search goes through all nested values and knows a reference by its shape alone, a string
  // under the key "object", whether it sits in a component's fields or in a child.
  if (desc.is_array()) {
    for (auto& item : desc) AnchorRootReferences(item, root);
    return;
  }
  if (!desc.is_object()) return;
  if (auto ref = desc.find("object"); ref != desc.end() && ref->is_string()) {
    const std::string& path = ref->get_ref<const std::string&>();
    // With the root "Hall/House", "~" becomes "Hall/House" and "~/Door" becomes "Hall/House/Door".
    // A name that merely begins with the sign, such as "~x", is left alone.
    if (path == kTemplateRoot) {
      *ref = root;
    } else if (path.starts_with(kTemplateRoot) && path.size() > 1 && path[1] == '/') {
      *ref = root + path.substr(1);
    }
  }
  for (auto& [key, value] : desc.items()) {
    if (value.is_structured()) AnchorRootReferences(value, root);
  }
}

// An existing stamp wins, so an object that came from a template goes on naming the file it was
// written in.
void StampObject(nlohmann::json& desc, const std::string& file) {
  if (desc.is_object() && !desc.contains("$file")) desc["$file"] = file;
}

void StampFile(nlohmann::json& desc, const std::string& file) {
  StampObject(desc, file);
  if (auto it = desc.find("children"); desc.is_object() && it != desc.end() && it->is_array()) {
    for (auto& c : *it) StampFile(c, file);
  }
}

// One matching extension is enough. A name with ".." in it is answered as not found without asking
// the disk, and a file system error counts as no file.
bool FileBacked(const fs::path& folder, std::string_view name,
                std::initializer_list<const char*> extensions) {
  if (name.find("..") != std::string_view::npos) return false;
  for (const char* ext : extensions) {
    std::error_code ec;
    if (fs::is_regular_file(folder / (std::string(name) + ext), ec)) return true;
  }
  return false;
}

}  // namespace

ResourceStore::ResourceStore(fs::path data_folder) : folder_(std::move(data_folder)) {
  // The checks below capture copies of this path instead of `this`, so they hold no pointer to the
  // store.
  const fs::path root = folder_;
  RegisterAssetKind("sound", [root](std::string_view n) {
    return FileBacked(root / "sounds", n, {".json", ".wav"});
  });
  RegisterAssetKind(
      "effect", [root](std::string_view n) { return FileBacked(root / "effects", n, {".json"}); });
  RegisterAssetKind("animation", [root](std::string_view n) {
    return FileBacked(root / "animations", n, {".json"});
  });
  RegisterAssetKind(
      "picture", [root](std::string_view n) { return FileBacked(root / "pictures", n, {".png"}); });
  // There is no error list to append to at this point, so problems wait in `index_errors_` until
  // LoadProject hands them on.
  IndexTemplates();
}

// Needs a store set by SetCurrent; ask HasCurrent first where there may be none.
ResourceStore& ResourceStore::Current() {
  return *g_store;
}
bool ResourceStore::HasCurrent() {
  return g_store != nullptr;
}
void ResourceStore::SetCurrent(ResourceStore* store) {
  g_store = store;
}

// The name starts with "data" whatever the folder is really called, as in "data/scenes/hall.json".
// When no relative path can be made, the full one is used.
std::string ResourceStore::RelativeName(const fs::path& file) const {
  std::error_code ec;
  fs::path rel = fs::relative(file, folder_, ec);
  return (ec || rel.empty()) ? file.string() : (fs::path("data") / rel).string();
}

std::optional<nlohmann::json> ResourceStore::ReadJson(const fs::path& file,
                                                      LoadErrors& errors) const {
  std::string error;
  std::optional<nlohmann::json> parsed;
  if (const auto text = ReadDataFile(file, error)) parsed = ParseJsonText(*text, error);
  if (!parsed) {
    errors.push_back({RelativeName(file), "", "", "", error});
    return std::nullopt;
  }
  return parsed;
}

// Entries that are fine take effect even when others are refused, so false does not mean that
// nothing was loaded. It means this call added errors, those kept from the constructor included.
bool ResourceStore::LoadProject(LoadErrors& errors) {
  const std::size_t before = errors.size();
  errors.insert(errors.end(), index_errors_.begin(), index_errors_.end());
  const fs::path project = folder_ / "project.json";
  std::error_code ec;
  // The project file may be absent, and then tags and layers stay as they are. The build list
  // further down is read without asking first.
  if (fs::exists(project, ec)) {
    if (auto json = ReadJson(project, errors)) {
      if (auto tags = json->find("tags"); tags != json->end()) {
        for (const auto& t : *tags) {
          if (t.is_string()) {
            Tags::Add(t.get<std::string>());
          } else {
            errors.push_back({RelativeName(project), "", "", "tags", "expected tag names"});
          }
        }
      }
      if (auto layers = json->find("layers"); layers != json->end() && layers->is_object()) {
        for (const auto& [key, value] : layers->items()) {
          char* end = nullptr;
          // `end` stops at the first character that is not part of the number, so "3a" is refused
          // by the test for the terminator. The range is checked on the long, before the cast to
          // int.
          const long index = std::strtol(key.c_str(), &end, 10);
          if (*end != '\0' || index < 0 || index >= Layers::kCount || !value.is_string()) {
            errors.push_back({RelativeName(project), "", "", "layers." + key,
                              "expected \"0\" … \"31\" mapped to a name"});
            continue;
          }
          Layers::SetName(static_cast<int>(index), value.get<std::string>());
        }
      }
    }
  }
  const fs::path build = folder_ / "scenes" / "build.json";
  if (auto json = ReadJson(build, errors)) {
    auto scenes = json->find("scenes");
    if (scenes == json->end() || !scenes->is_array()) {
      errors.push_back({RelativeName(build), "", "", "scenes", "expected an array of scene names"});
    } else {
      // A second call replaces the list instead of adding to it. A scene's position here is its
      // build index, and refused entries take no position: with "a", an unknown name and "b", "b"
      // gets index 1.
      build_list_.clear();
      for (const auto& s : *scenes) {
        if (!s.is_string() || !fs::exists(folder_ / "scenes" / (s.get<std::string>() + ".json"))) {
          errors.push_back(
              {RelativeName(build), "", "", "scenes", "no scene file for " + DescribeJson(s)});
          continue;
        }
        build_list_.push_back(s.get<std::string>());
      }
    }
  }
  return errors.size() == before;
}

// For a name listed twice, the first position is returned.
std::optional<int> ResourceStore::SceneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < build_list_.size(); ++i) {
    if (build_list_[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<std::string> ResourceStore::SceneName(int index) const {
  if (index < 0 || index >= static_cast<int>(build_list_.size())) return std::nullopt;
  return build_list_[index];
}

// Looks in the folder and not in the build list, so scenes outside the build are included, while
// build.json is left out because it is the list itself. A folder that cannot be read gives no
// names. The sort is needed since directory order is unspecified.
std::vector<std::string> ResourceStore::AllSceneNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_ / "scenes", ec)) {
    if (entry.path().extension() == ".json" && entry.path().stem() != "build") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ResourceStore::AllTemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : template_files_) names.push_back(name);
  return names;
}

// The name is the file's stem whatever its subfolder: "templates/props/crate.json" is known as
// "crate". That is why stems have to be unique across the whole folder.
void ResourceStore::IndexTemplates() {
  std::error_code ec;
  const fs::path root = folder_ / "templates";
  if (!fs::is_directory(root, ec)) return;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  // Sorting decides which of two files with the same stem is used: the earlier path is kept and
  // the later one reported, in whatever order the file system lists them.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    const std::string name = f.stem().string();
    auto [it, inserted] = template_files_.emplace(name, f);
    if (!inserted) {
      index_errors_.push_back({RelativeName(f), "", "", "",
                               "template name \"" + name + "\" is also used by " +
                                   RelativeName(it->second) + "; template names must be unique"});
    }
  }
}

bool ResourceStore::TemplateExists(std::string_view name) const {
  return template_files_.contains(name);
}

const nlohmann::json* ResourceStore::ExpandedTemplate(std::string_view name, LoadErrors& errors) {
  std::vector<std::string> chain;
  return ExpandTemplateChain(name, errors, chain);
}

// `chain` holds the names of the templates being expanded at this moment, outermost first. A name
// found in it is being asked for by its own expansion.
const nlohmann::json* ResourceStore::ExpandTemplateChain(std::string_view name, LoadErrors& errors,
                                                         std::vector<std::string>& chain) {
  if (auto it = expanded_templates_.find(name); it != expanded_templates_.end()) return &it->second;
  for (const auto& c : chain) {
    if (c == name) {
      std::string cycle;
      // If "a" has the parent "b" and "b" has the parent "a", the text reads "a -> b -> a".
      for (const auto& link : chain) cycle += link + " -> ";
      errors.push_back({"", "", "", "",
                        "template \"" + std::string(name) + "\" takes part in a cycle: " + cycle +
                            std::string(name)});
      return nullptr;
    }
  }
  // The reason was reported when the name was put in this set, so it is not repeated.
  if (broken_templates_.contains(name)) return nullptr;
  auto file_it = template_files_.find(name);
  if (file_it == template_files_.end()) {
    errors.push_back({"", "", "", "", "no template named \"" + std::string(name) + "\""});
    return nullptr;
  }
  const std::string file = RelativeName(file_it->second);
  auto json = ReadJson(file_it->second, errors);
  if (!json) {
    broken_templates_.emplace(name);
    return nullptr;
  }
  if (!json->is_object() || !json->contains("object") || !(*json)["object"].is_object()) {
    errors.push_back(
        {file, "", "", "", "expected {\"object\": {...}} with an optional \"parent\""});
    broken_templates_.emplace(name);
    return nullptr;
  }
  for (const auto& [key, value] : json->items()) {
    if (key != "object" && key != "parent" && key != "about") {
      errors.push_back(
          {file, "", "", "", "unknown key \"" + key + "\" (expected object, parent, about)"});
    }
  }
  nlohmann::json desc = std::move((*json)["object"]);  // the file is read for this only
  // Has to come before the merge, after which the objects of several files are mixed in one
  // description.
  StampFile(desc, file);
  // Without a name of its own, a template with a parent would take the parent's name in the merge
  // below.
  if (!desc.contains("name")) desc["name"] = std::string(name);
  // Entered before the parent and the nested templates are expanded, and taken out on each way out
  // below, because the caller goes on using the same chain.
  chain.emplace_back(name);
  if (auto parent = json->find("parent"); parent != json->end()) {
    if (!parent->is_string()) {
      errors.push_back({file, "", "", "parent", "expected a template name"});
      chain.pop_back();
      broken_templates_.emplace(name);
      return nullptr;
    }
    const nlohmann::json* base = ExpandTemplateChain(parent->get<std::string>(), errors, chain);
    if (!base) {
      errors.push_back({file, "", "", "parent",
                        "parent template \"" + parent->get<std::string>() + "\" of \"" +
                            std::string(name) + "\" cannot be used"});
      chain.pop_back();
      broken_templates_.emplace(name);
      return nullptr;
    }
    // The parent is copied, as the cached description also serves other templates. This template's
    // own values can be moved.
    nlohmann::json merged = MergeSpecs(*base, std::move(desc));
    merged["$file"] = file;
    desc = std::move(merged);
  }
  // Passing "~" as the path keeps references to the root relative, since a copy's place is known
  // only when the copy is made.
  desc = ExpandSpec(std::move(desc), file, errors, chain, 0, std::string(kTemplateRoot));
  chain.pop_back();
  return &expanded_templates_.emplace(std::string(name), std::move(desc)).first->second;
}

// Replaces a "template" key by a merged copy, in this object first and then in its children.
// `parent_path` is the path of the object above, except that "~" at depth 0 marks the root of a
// template, whose path is "~" itself and not its name.
nlohmann::json ResourceStore::ExpandSpec(nlohmann::json desc, const std::string& file,
                                         LoadErrors& errors, std::vector<std::string>& chain,
                                         int depth, const std::string& parent_path) {
  if (!desc.is_object()) return desc;
  // Only this object: its children are stamped as the loop below reaches them, which keeps
  // the expansion linear in the number of objects.
  StampObject(desc, file);
  const std::string name = TextOr(desc, "name", "");
  if (auto t = desc.find("template"); t != desc.end()) {
    if (!t->is_string()) {
      errors.push_back({file, name, "", "template", "expected a template name"});
      desc.erase("template");
    } else {
      const std::string template_name = t->get<std::string>();
      // Removed before the merge so that the result does not ask for the template again.
      desc.erase("template");
      if (const nlohmann::json* base = ExpandTemplateChain(template_name, errors, chain)) {
        const std::string own_file = TextOr(desc, "$file", file);
        desc = MergeSpecs(*base, std::move(desc));
        desc["$file"] = own_file;
        // Only now is the copy's name, and so its place, known.
        const std::string own_name = TextOr(desc, "name", "");
        // The place of a copy named "Lamp" is "Room/Lamp" below a scene object "Room", "~/Lamp"
        // below the root of a template, and "~" when the copy is that root.
        AnchorRootReferences(desc, parent_path == kTemplateRoot && depth == 0
                                       ? std::string(kTemplateRoot)
                                       : JoinPath(parent_path, own_name));
      } else {
        errors.push_back(
            {file, name, "", "template", "template \"" + template_name + "\" cannot be used"});
      }
    }
  }
  // Runs after the merge, so children brought in by the template are visited too.
  if (auto children = desc.find("children"); children != desc.end() && children->is_array()) {
    if (depth >= kMaxChildDepth) {
      errors.push_back({file, name, "", "children",
                        "children nest deeper than " + std::to_string(kMaxChildDepth) + " levels"});
      desc.erase("children");
      return desc;
    }
    const std::string own_path = parent_path == kTemplateRoot && depth == 0
                                     ? std::string(kTemplateRoot)
                                     : JoinPath(parent_path, TextOr(desc, "name", ""));
    for (auto& c : *children) {
      // A child that came from a template has its own stamp, so errors in it name the template's
      // file and not the file that placed the copy.
      const std::string child_file = TextOr(c, "$file", file);
      c = ExpandSpec(std::move(c), child_file, errors, chain, depth + 1, own_path);
    }
  }
  return desc;
}

// Lays `over` on `base` and returns the result. Components and children are matched and merged one
// by one; other keys are replaced whole, so an override of "position" gives the complete value. If
// either side is not an object, `over` is the result.
nlohmann::json MergeSpecs(nlohmann::json base, nlohmann::json over) {
  if (!base.is_object() || !over.is_object()) return over;
  // The override's values are moved, not copied: it is the caller's to give away.
  for (auto& [key, value] : over.items()) {
    if (key == "components" && value.is_array() && base.contains(key) && base[key].is_array()) {
      auto& components = base[key];
      for (auto& oc : value) {
        // Components match when type and id agree, an absent id counting as empty. The id is thus
        // what tells two components of one type apart, and one without a match is added at the
        // end.
        auto same =
            std::find_if(components.begin(), components.end(), [&oc](const nlohmann::json& c) {
              return c.is_object() && oc.is_object() &&
                     TextOr(c, "type", "") == TextOr(oc, "type", "") &&
                     TextOr(c, "id", "") == TextOr(oc, "id", "");
            });
        if (same == components.end() || !oc.is_object()) {
          components.push_back(std::move(oc));
          continue;
        }
        for (auto& [ck, cv] : oc.items()) {
          // Fields are merged singly: base fields a = 1, b = 2 with the override b = 3 give a = 1,
          // b = 3.
          if (ck == "fields" && cv.is_object() && same->contains("fields")) {
            for (auto& [fk, fv] : cv.items()) (*same)["fields"][fk] = std::move(fv);
          } else {
            (*same)[ck] = std::move(cv);
          }
        }
      }
    } else if (key == "children" && value.is_array() && base.contains(key) &&
               base[key].is_array()) {
      auto& children = base[key];
      for (auto& oc : value) {
        const std::string name = TextOr(oc, "name", "");
        // A child without a name matches nothing and is therefore added as a new one.
        auto same =
            std::find_if(children.begin(), children.end(), [&name](const nlohmann::json& c) {
              return !name.empty() && TextOr(c, "name", "") == name;
            });
        const auto flag = oc.find("remove");
        const bool remove = flag != oc.end() && flag->is_boolean() && flag->get<bool>();
        // A child marked "remove" that the base does not have is dropped, so the marker does not
        // turn into an object.
        if (same == children.end()) {
          if (!remove) children.push_back(std::move(oc));
        } else if (remove) {
          children.erase(same);
        } else {
          *same = MergeSpecs(std::move(*same), std::move(oc));
        }
      }
    } else {
      base[key] = std::move(value);
    }
  }
  return base;
}

// Calling this is optional, and a repeated call does nothing. The task uses `this`, so the store
// has to stay where it is until the read is done.
void ResourceStore::ReadPhrasesAhead() {
  if (phrases_loaded_ || phrases_ahead_.valid()) return;
  // Reads files and builds its own table only: nothing the main thread touches meanwhile.
  phrases_ahead_ = std::async(std::launch::async, [this] {
    PhraseTable table;
    table.phrases = ReadTextTables(*this, table.errors);
    return table;
  });
}

// Waits for the read ahead if one was started, otherwise reads here. Errors travel in the table
// and are logged on the calling thread, not by the task.
void ResourceStore::LoadPhrases() {
  phrases_loaded_ = true;
  PhraseTable table;
  if (phrases_ahead_.valid()) {
    table = phrases_ahead_.get();
  } else {
    table.phrases = ReadTextTables(*this, table.errors);
  }
  phrases_ = std::move(table.phrases);
  for (const auto& e : table.errors) log::Error("{}", e.Describe());
}

// The first lookup may have to wait for the whole table. The result points into that table and is
// null for an unknown id.
const Phrase* ResourceStore::FindPhrase(std::string_view id) {
  if (!phrases_loaded_) LoadPhrases();
  auto it = phrases_.find(id);
  return it == phrases_.end() ? nullptr : &it->second;
}

const std::map<std::string, Phrase, std::less<>>& ResourceStore::phrases() {
  if (!phrases_loaded_) LoadPhrases();
  return phrases_;
}

// Registering a kind again replaces its check and forgets the names found so far.
void ResourceStore::RegisterAssetKind(std::string kind, AssetCheck check) {
  asset_kinds_[std::move(kind)] = AssetKind{std::move(check), {}};
}

// An empty result means the asset is there. Names that passed are remembered and not checked
// again; a miss is not remembered, so the next call runs the check once more.
std::string ResourceStore::CheckAsset(const AssetRef& asset) const {
  auto it = asset_kinds_.find(asset.kind);
  if (it == asset_kinds_.end()) {
    std::string known;
    for (const auto& [k, c] : asset_kinds_) known += (known.empty() ? "" : ", ") + k;
    return "unknown asset kind \"" + asset.kind + "\" (known: " + known + ")";
  }
  AssetKind& kind = it->second;
  if (kind.found.contains(asset.name)) return "";
  if (!kind.check(asset.name)) return "no " + asset.kind + " named \"" + asset.name + "\"";
  kind.found.emplace(asset.name);
  return "";
}

}  // namespace fl
