// Turns expanded object specifications into prepared trees (part of ResourceStore).

#include <set>

#include "platform/core/tags.h"
#include "platform/data/resource_store.h"

namespace fl {
namespace {

const std::set<std::string, std::less<>> kObjectKeys = {
    "name",  "tag",        "layer",    "active", "keep",   "position", "rotation",
    "scale", "components", "children", "$file",  "remove", "about"};
const std::set<std::string, std::less<>> kComponentKeys = {"type", "id", "enabled", "fields",
                                                           "about"};

// Walks an object description depth first and appends one PreparedObject for each object it can
// read. A problem is added to the error list and the walk goes on, so that one run reports as much
// as it can. The callers compare the number of errors before and after, and drop the tree when it
// grew.
class Preparer {
 public:
  Preparer(PreparedTree& tree, LoadErrors& errors) : tree_(tree), errors_(errors) {}

  // `parent` is an index into the tree, or -1 for a root, and `parent_path` holds the names above,
  // joined with "/". `fallback_file` is what errors name when the object has no "$file" stamp.
  void Object(const nlohmann::json& desc, int parent, const std::string& parent_path,
              const std::string& fallback_file) {
    const auto stamp = desc.is_object() ? desc.find("$file") : desc.end();
    const std::string file =
        stamp != desc.end() && stamp->is_string() ? stamp->get<std::string>() : fallback_file;
    if (!desc.is_object()) {
      Error(file, parent_path, "", "", "expected an object, got " + DescribeJson(desc));
      return;
    }
    PreparedObject o;
    o.file = file;
    o.parent = parent;
    auto name = desc.find("name");
    if (name == desc.end() || !name->is_string() || name->get<std::string>().empty()) {
      Error(file, parent_path, "", "name", "every object needs a non-empty name");
      // The placeholder gives the paths of this object and its children something to show, as in
      // "Room/?".
      o.name = "?";
    } else {
      o.name = name->get<std::string>();
    }
    const std::string path = parent_path.empty() ? o.name : parent_path + "/" + o.name;
    for (const auto& [key, value] : desc.items()) {
      if (!kObjectKeys.contains(key)) {
        Error(file, path, "", key,
              "unknown object key (expected name, tag, layer, active, keep, "
              "position, rotation, scale, components, children)");
      }
    }
    if (auto tag = desc.find("tag"); tag != desc.end()) {
      auto id = tag->is_string() ? Tags::Find(tag->get<std::string>()) : std::nullopt;
      if (!id) {
        Error(file, path, "", "tag",
              "unknown tag " + DescribeJson(*tag) + " (add it to the tags of data/project.json)");
      } else {
        o.tag = *id;
      }
    }
    if (auto layer = desc.find("layer"); layer != desc.end()) {
      // An integer in range is taken as it is and a string is looked up by name. A value such as
      // -1 is neither, so it ends in the error below.
      if (layer->is_number_integer() && layer->get<int>() >= 0 &&
          layer->get<int>() < Layers::kCount) {
        o.layer = layer->get<int>();
      } else if (auto l =
                     layer->is_string() ? Layers::Find(layer->get<std::string>()) : std::nullopt) {
        o.layer = *l;
      } else {
        Error(file, path, "", "layer",
              "expected a layer 0 … 31 or a layer name, got " + DescribeJson(*layer));
      }
    }
    FieldContext scratch_ctx{&scratch_deferred_};
    // An absent key leaves the default set in PreparedObject. The type of `out` picks the codec,
    // which lets the flags, vectors and the rotation share one path.
    auto plain = [&](const char* key, auto& out) {
      if (auto v = desc.find(key); v != desc.end()) {
        using T = std::remove_reference_t<decltype(out)>;
        if (std::string err = FieldCodec<T>::Decode(*v, out, scratch_ctx); !err.empty()) {
          Error(file, path, "", key, err);
        }
      }
    };
    plain("active", o.active);
    plain("keep", o.keep_across_loads);
    plain("position", o.position);
    plain("rotation", o.rotation);
    plain("scale", o.scale);

    if (auto components = desc.find("components"); components != desc.end()) {
      if (!components->is_array()) {
        Error(file, path, "", "components", "expected an array of components");
      } else {
        for (const auto& c : *components) Component(c, o, file, path);
      }
    }
    // The object is stored before its children are visited: that puts parents ahead of children
    // and settles the index the children need. `o` is moved from after this, and a reference to
    // the stored object could go stale as the vector grows, so only the index is passed on.
    tree_.objects.push_back(std::move(o));
    const int index = static_cast<int>(tree_.objects.size()) - 1;
    if (auto children = desc.find("children"); children != desc.end()) {
      if (!children->is_array()) {
        Error(file, path, "", "children", "expected an array of objects");
      } else {
        // Names are compared among these siblings only. The second of two equal names is reported
        // and still prepared, so that problems inside it show up in the same run.
        std::set<std::string> names;
        for (const auto& c : *children) {
          if (c.is_object() && c.contains("name") && c["name"].is_string() &&
              !names.insert(c["name"].get<std::string>()).second) {
            Error(file, path, "", "children",
                  "two children are named \"" + c["name"].get<std::string>() +
                      "\"; names of siblings must be unique");
          }
          Object(c, index, path, file);
        }
      }
    }
  }

 private:
  // Adds nothing to `o` when the form or the type is wrong. After other problems the component is
  // still added, with the fields that passed.
  void Component(const nlohmann::json& c, PreparedObject& o, const std::string& file,
                 const std::string& path) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      Error(file, path, "", "components", "expected {\"type\": \"...\", \"fields\": {...}}");
      return;
    }
    const std::string type_name = c["type"];
    const TypeInfo* type = TypeTable::Get().Find(type_name);
    if (!type) {
      Error(file, path, type_name, "", "unknown component type");
      return;
    }
    for (const auto& [key, value] : c.items()) {
      if (!kComponentKeys.contains(key)) {
        Error(file, path, type_name, key,
              "unknown component key (expected type, id, enabled, fields)");
      }
    }
    PreparedComponent pc;
    pc.type = type;
    if (auto enabled = c.find("enabled"); enabled != c.end()) {
      if (!enabled->is_boolean()) {
        Error(file, path, type_name, "enabled", "expected true or false");
      } else {
        pc.enabled = enabled->get<bool>();
      }
    }
    if (auto fields = c.find("fields"); fields != c.end()) {
      if (!fields->is_object()) {
        Error(file, path, type_name, "fields", "expected an object of field values");
      } else {
        // A scratch instance catches wrong value types now rather than at every spawn.
        auto scratch = type->create();
        for (const auto& [key, value] : fields->items()) {
          const FieldBinding* binding = type->FindField(key);
          if (!binding) {
            std::string known;
            for (const auto& f : type->fields) known += (known.empty() ? "" : ", ") + f.name;
            Error(file, path, type_name, key,
                  "unknown field (known: " + (known.empty() ? std::string("none") : known) + ")");
            // A field that is unknown or refused is skipped alone; the ones after it are still
            // checked.
            continue;
          }
          FieldContext ctx{&scratch_deferred_};
          if (std::string err = binding->set(*scratch, value, ctx); !err.empty()) {
            Error(file, path, type_name, key, err);
            continue;
          }
          // The JSON value is stored with its binding because the decoded result went into the
          // scratch instance only; a build can then set the same value on an instance of its own.
          pc.fields.emplace_back(binding, value);
        }
        // Cleared while the scratch instance still exists: what its setters deferred was meant for
        // that instance, and none of it is run.
        scratch_deferred_.clear();
      }
    }
    // Null counts as not given. The test looks at the description and not at `pc.fields`, so a
    // required field whose value was refused above gets one error, not a second one for being
    // missing.
    for (const FieldBinding& f : type->fields) {
      if (!f.required) continue;
      const auto fields = c.find("fields");
      const bool given = fields != c.end() && fields->is_object() && fields->contains(f.name) &&
                         !(*fields)[f.name].is_null();
      if (!given)
        Error(file, path, type_name, f.name, "missing: the component does nothing without it");
    }
    o.components.push_back(std::move(pc));
  }

  void Error(const std::string& file, const std::string& object, const std::string& component,
             const std::string& field, std::string message) {
    errors_.push_back({file, object, component, field, std::move(message)});
  }

  PreparedTree& tree_;
  LoadErrors& errors_;
  // Takes what trial decoding defers; nothing in this class runs the entries.
  std::vector<FieldContext::Resolve> scratch_deferred_;
};

}  // namespace

// Prepares a template on the first request and answers later ones from the cache. The tree stays
// owned by the store. A failed one is not cached here, so the next request goes through the steps
// again.
const PreparedTree* ResourceStore::Template(std::string_view name, LoadErrors& errors) {
  if (auto it = prepared_templates_.find(name); it != prepared_templates_.end()) {
    return it->second.get();
  }
  // The list may already hold errors from earlier work, so only growth from here on counts as a
  // failure.
  const std::size_t before = errors.size();
  const nlohmann::json* desc = ExpandedTemplate(name, errors);
  if (!desc) return nullptr;
  auto tree = std::make_unique<PreparedTree>();
  tree->name = std::string(name);
  // No fallback file is needed, as expansion has stamped the objects with "$file".
  Preparer(*tree, errors).Object(*desc, -1, "", "");
  if (errors.size() != before) return nullptr;
  return prepared_templates_.emplace(std::string(name), std::move(tree)).first->second.get();
}

// Expands and prepares the top-level objects one after another into a single tree, which therefore
// can have several roots. The empty parent path makes references in template copies absolute:
// "~/Door" in a copy named "House" becomes "House/Door".
const PreparedTree* ResourceStore::Scene(std::string_view name, LoadErrors& errors) {
  if (auto it = prepared_scenes_.find(name); it != prepared_scenes_.end()) return it->second.get();
  const std::size_t before = errors.size();
  const auto path = folder_ / "scenes" / (std::string(name) + ".json");
  auto json = ReadJson(path, errors);
  if (!json) return nullptr;
  const std::string file = RelativeName(path);
  if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
    errors.push_back({file, "", "", "", "expected {\"objects\": [...]}"});
    return nullptr;
  }
  for (const auto& [key, value] : json->items()) {
    if (key != "objects" && key != "about") {
      errors.push_back({file, "", "", "", "unknown key \"" + key + "\" (expected objects, about)"});
    }
  }
  auto tree = std::make_unique<PreparedTree>();
  tree->name = std::string(name);
  // Empty again after each object, since an expansion removes the names it added. The scene itself
  // is not a template and is not entered.
  std::vector<std::string> chain;
  std::set<std::string> root_names;
  for (auto& desc : (*json)["objects"]) {
    nlohmann::json expanded = ExpandSpec(std::move(desc), file, errors, chain, 0, "");
    // Compared after expansion because a copy without a name of its own takes the template's: two
    // unnamed copies of "Crate" would both be called "Crate".
    if (expanded.is_object() && expanded.contains("name") && expanded["name"].is_string() &&
        !root_names.insert(expanded["name"].get<std::string>()).second) {
      errors.push_back(
          {file, expanded["name"], "", "",
           "two objects at the top of the scene share this name; they must be unique"});
    }
    Preparer(*tree, errors).Object(expanded, -1, "", file);
  }
  if (errors.size() != before) return nullptr;
  return prepared_scenes_.emplace(std::string(name), std::move(tree)).first->second.get();
}

}  // namespace fl
