#pragma once
// A world for the localization components: objects built with their fields set before
// their moments run, as the loader builds them, and the language reset around each test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "localization/FontsSetup.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_text.h"
#include "state/SavedValues.h"

namespace localization_testing {

class LocalizationWorld : public testing::Test {
 protected:
  LocalizationWorld() { SetLanguage(0); }
  ~LocalizationWorld() override {
    SetLanguage(0);
    FontsSetup::_I = nullptr;
  }

  static void SetLanguage(int index) {
    SavedValues::_Language = index;
    fl::UiText::SetLanguage(index < 0 || index > 13 ? 0 : index);
  }

  // An object whose behaviours are added and configured by `build` before any moment runs.
  fl::SceneObject* Build(const std::string& name,
                         const std::function<void(fl::SceneObject&)>& build,
                         fl::SceneObject* parent = nullptr) {
    fl::SceneObject* o = world_.CreateUnfinished(name, parent);
    build(*o);
    world_.FinishConstruction(*o);
    return o;
  }

  FontsSetup& Fonts() {
    return *Build("Fonts", [](fl::SceneObject& o) { o.Add<FontsSetup>(); })->Get<FontsSetup>();
  }

  static void Reactivate(fl::SceneObject& o) {
    o.SetActive(false);
    o.SetActive(true);
  }

  fl::World world_;
};

}  // namespace localization_testing
