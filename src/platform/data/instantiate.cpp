/*
 * Builds live objects from prepared trees and loads whole scenes the same way. Instantiate first
 * creates the objects unfinished and sets their fields, queueing lookups that need the complete
 * tree; it then runs those lookups against a TreeScope and finally finishes the roots. Spawn wraps
 * this for one template at a given pose, and LoadSceneNow for a scene after clearing the world.
 * InstallSceneLoader connects scene loading to the world's own load requests. Problems are
 * collected in a list, which Spawn and the installed loader write to the log.
 */
#include "platform/data/instantiate.h"

#include "platform/core/log.h"
#include "platform/data/resource_store.h"

namespace fl {
namespace {

// Resolves references of one built tree.
class TreeScope : public LoadScope {
 public:
  // Keeps references to the store and the root list, so both must outlive the scope.
  TreeScope(ResourceStore& store, const std::vector<SceneObject*>& roots, bool relative)
      : store_(store), roots_(roots), relative_(relative) {}

  // Searches just the roots of this build, so an object kept from an earlier scene is not found by
  // its path. An unknown path gives null.
  SceneObject* FindObject(std::string_view path) override {
    if (relative_) {
      // A template copy on its own: "~" is its root, as "." is.
      if (path.empty() || path == "." || path == "~") return roots_.front();
      // "~/Arm/Hand" is looked up as "Arm/Hand" below the root.
      if (path.starts_with("~/")) path.remove_prefix(2);
      return roots_.front()->FindChild(path);
    }
    // "Level/Door/Handle" picks the root "Level" and asks it for "Door/Handle". Without a slash
    // the whole path is the root's name.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* r : roots_) {
      if (r->name() != first) continue;
      return slash == std::string_view::npos ? r : r->FindChild(path.substr(slash + 1));
    }
    return nullptr;
  }
  // As in CheckAsset, an empty string means the reference is good.
  std::string CheckTemplate(std::string_view name) override {
    return store_.TemplateExists(name) ? "" : "no template named \"" + std::string(name) + "\"";
  }
  std::string CheckAsset(const AssetRef& asset) override { return store_.CheckAsset(asset); }
  const Phrase* FindPhrase(std::string_view id) override { return store_.FindPhrase(id); }

 private:
  ResourceStore& store_;
  const std::vector<SceneObject*>& roots_;
  bool relative_;
};

}  // namespace

std::vector<SceneObject*> Instantiate(World& world, ResourceStore& store, const PreparedTree& tree,
                                      const InstantiateOptions& options, LoadErrors& errors) {
  // Runs parallel to tree.objects, so a prepared parent index also finds the built parent.
  std::vector<SceneObject*> built(tree.objects.size(), nullptr);
  std::vector<SceneObject*> roots;
  std::vector<FieldContext::Resolve> deferred;
  struct Where {
    std::size_t first;
    int object;
    const PreparedComponent* component;
    const FieldBinding* field;
  };
  // One entry per field set, in order, so that a lookup failing later can still be reported
  // against its field.
  std::vector<Where> where;
  FieldContext ctx{&deferred};

  for (std::size_t i = 0; i < tree.objects.size(); ++i) {
    const PreparedObject& p = tree.objects[i];
    // Parents come before children in the tree, so the parent's slot is already filled.
    SceneObject* parent = p.parent >= 0 ? built[p.parent] : options.parent;
    SceneObject* o = world.CreateUnfinished(p.name, parent);
    built[i] = o;
    if (p.parent < 0) roots.push_back(o);
    o->set_tag_id(p.tag);
    o->set_layer(p.layer);
    // The given pose replaces the root's prepared position and rotation, but its prepared scale
    // still applies.
    if (p.parent < 0 && options.place_root) {
      o->set_position(options.position);
      o->set_rotation(options.rotation);
    } else {
      o->set_local_position(p.position);
      o->set_local_rotation(p.rotation);
    }
    o->set_local_scale(p.scale);
    if (!p.active) o->SetActive(false);
    if (p.keep_across_loads) o->KeepAcrossLoads();
    for (const PreparedComponent& pc : p.components) {
      Behaviour* b = o->Attach(pc.type->create(), pc.type, pc.type->moments);
      if (!pc.enabled) b->set_enabled(false);
      // The queue length is noted before the setter runs, since the setter may add lookups. If
      // fields A, B and C add 0, 2 and 0, their entries start at 0, 0 and 2, and lookups 0 and 1
      // both lead to B.
      for (const auto& [binding, value] : pc.fields) {
        where.push_back({deferred.size(), static_cast<int>(i), &pc, binding});
        if (std::string err = binding->set(*b, value, ctx); !err.empty()) {
          errors.push_back({p.file, o->Path(), pc.type->name, binding->name, err});
        }
      }
    }
  }

  // Lookups wait until here because a field may refer to an object built after its own.
  TreeScope scope(store, roots, options.relative_paths);
  std::size_t w = 0;
  for (std::size_t d = 0; d < deferred.size(); ++d) {
    while (w + 1 < where.size() && where[w + 1].first <= d) ++w;
    if (std::string err = deferred[d](scope); !err.empty()) {
      const Where& at = where[w];
      const PreparedObject& p = tree.objects[at.object];
      errors.push_back(
          {p.file, built[at.object]->Path(), at.component->type->name, at.field->name, err});
    }
  }
  // Finishing comes last, so that references are resolved before the new behaviours' moments run.
  if (options.finish) {
    for (SceneObject* r : roots) world.FinishConstruction(*r);
  }
  return roots;
}

// A template that cannot be prepared gives null. Errors met while building are logged, but the
// copy is still returned.
SceneObject* Spawn(std::string_view template_name, Vec3 position, Quat rotation,
                   SceneObject* parent) {
  if (!ResourceStore::HasCurrent() || !World::HasCurrent()) return nullptr;
  ResourceStore& store = ResourceStore::Current();
  LoadErrors errors;
  const PreparedTree* tree = store.Template(template_name, errors);
  SceneObject* root = nullptr;
  if (tree) {
    InstantiateOptions options;
    options.place_root = true;
    options.position = position;
    options.rotation = rotation;
    options.parent = parent;
    auto roots = Instantiate(World::Current(), store, *tree, options, errors);
    // A template is prepared from a single top object, so it has one root.
    root = roots.empty() ? nullptr : roots.front();
  }
  for (const auto& e : errors) log::Error("{}", e.Describe());
  return root;
}

SceneObject* Spawn(const TemplateRef& templ, Vec3 position, Quat rotation, SceneObject* parent) {
  // An empty reference gives null without logging an error.
  if (templ.empty()) return nullptr;
  return Spawn(templ.name, position, rotation, parent);
}

bool LoadSceneNow(World& world, ResourceStore& store, const SceneRequest& request,
                  LoadErrors& errors) {
  std::string name;
  if (const int* index = std::get_if<int>(&request.scene)) {
    auto found = store.SceneName(*index);
    if (!found) {
      errors.push_back({"", "", "", "", "no scene with build index " + std::to_string(*index)});
      return false;
    }
    name = *found;
  } else {
    name = std::get<std::string>(request.scene);
  }
  // The new scene is prepared before the old one is cleared, so an unknown or malformed scene
  // leaves the world as it was.
  const PreparedTree* tree = store.Scene(name, errors);
  if (!tree) return false;
  world.ClearScene();
  const auto index = store.SceneIndex(name);
  // A scene missing from the build list can still be loaded by name and gets index -1.
  world.SetCurrentScene(name, index ? *index : -1);
  InstantiateOptions options;
  options.relative_paths = false;
  // Only errors from this build decide the result; by now the old scene is gone even if the result
  // is false.
  const std::size_t before = errors.size();
  Instantiate(world, store, *tree, options, errors);
  return errors.size() == before;
}

void InstallSceneLoader(World& world, ResourceStore& store) {
  // The loader holds the store by reference, so the store must live as long as the world may load
  // scenes.
  world.SetSceneLoader([&store](World& w, const SceneRequest& request) {
    LoadErrors errors;
    LoadSceneNow(w, store, request, errors);
    for (const auto& e : errors) log::Error("{}", e.Describe());
  });
}

}  // namespace fl
