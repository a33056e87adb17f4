/*
 * Checks a prepared scene's object list, without building the scene, for what a battle looks up at
 * its start. Each requirement is a test over all objects, and each one that fails adds its own
 * entry to the caller's error list, so a single run reports everything that is missing.
 */
#include "battle/mission_scene_rule.h"

#include <algorithm>
#include <string_view>

#include "platform/core/tags.h"
#include "platform/data/resource_store.h"

namespace {

constexpr int kFirstMission = 2;

bool HasComponent(const fl::PreparedObject& o, std::string_view type) {
  // A component whose type is null is passed over; the test must precede the read of its name.
  return std::any_of(o.components.begin(), o.components.end(), [&](const fl::PreparedComponent& c) {
    return c.type && c.type->name == type;
  });
}

bool Tagged(const fl::PreparedObject& o, std::string_view tag) {
  return fl::Tags::Name(o.tag) == tag;
}

}  // namespace

void CheckMissionScene(const std::string& scene, const fl::PreparedTree& tree,
                       fl::LoadErrors& errors) {
  // Without a current store, or for a scene the store has no index for, the check ends without an
  // error, because it cannot tell whether this is a mission.
  if (!fl::ResourceStore::HasCurrent()) return;
  const auto index = fl::ResourceStore::Current().SceneIndex(scene);
  if (!index || *index < kFirstMission) return;
  auto any = [&](auto&& test) {
    return std::any_of(tree.objects.begin(), tree.objects.end(), test);
  };
  auto named = [&](std::string_view name) {
    return any([&](const fl::PreparedObject& o) { return o.name == name; });
  };
  const std::string file = "scenes/" + scene + ".json";
  auto require = [&](bool present, const std::string& what) {
    if (!present) errors.push_back({file, "", "", "", "a mission scene needs " + what});
  };
  require(named("GamemanagerMISSION"),
          "an object named \"GamemanagerMISSION\" (the battle controller's object)");
  require(named("BASICgameplayUI"), "an object named \"BASICgameplayUI\" (the battle interface)");
  require(named("allyspawn"), "an object named \"allyspawn\" (where deployed units appear)");
  // Tag and component must sit on the same object, as gamecontrols takes the AdManager from the
  // object it finds by this tag.
  require(any([](const fl::PreparedObject& o) {
            return Tagged(o, "adtag") && HasComponent(o, "AdManager");
          }),
          "an object tagged \"adtag\" carrying an AdManager");
  require(any([](const fl::PreparedObject& o) { return Tagged(o, "FocusTag"); }),
          "an object tagged \"FocusTag\" (the camera's focus)");
  require(any([](const fl::PreparedObject& o) {
            return Tagged(o, "MainCamera") && HasComponent(o, "Camera");
          }),
          "an object tagged \"MainCamera\" carrying a Camera");
}
