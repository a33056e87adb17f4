// The barracks pages from the game's own data, in every state that writes text: the troop
// barracks, the purchase screen for each kind on offer, the unit information panel for each
// kind, and the survival barracks with each kind in the upgrade bar and in the equip slots.
// Every label fits its box in every language on the screen shapes players have, and every
// element a finger presses is big enough for a thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/ui/text_fit.h"
#include "../state/state_test_support.h"
#include "game/register_game.h"
#include "menus/BarracksTroopsInBattle.h"
#include "menus/DragScript.h"
#include "menus/EquippableButton.h"
#include "menus/SurvivalBarracksController.h"
#include "menus/SurvivalUnitListButton.h"
#include "menus/SurvivalUnlockUnitButton.h"
#include "menus/UnitInfoUpdate.h"
#include "menus/UnitsInfoSkript.h"
#include "platform/components/audio_service.h"
#include "platform/core/screen.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/label_shaper.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_service.h"
#include "state/SavedValues.h"
#include "state/initscript.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEdge = 2.0f;  // pixels of ink allowed past a box: antialiasing, not text

class BarracksTextFitTest : public state_testing::StoreTest {
 protected:
  static void SetUpTestSuite() {
    RegisterGameTypes();
    fl::AudioService::output = fl::AudioOutput::kSilent;
  }
  BarracksTextFitTest() : data_(std::filesystem::path(FL_SOURCE_DIR) / "data") {
    fl::LoadErrors errors;
    EXPECT_TRUE(data_.LoadProject(errors));
    fl::RegisterSceneRenderAssets(data_);
    fl::ResourceStore::SetCurrent(&data_);
    store().SetInt("_LanguageSet", 1);
  }
  ~BarracksTextFitTest() override {
    fl::ResourceStore::SetCurrent(nullptr);
    SavedValues::_Language = 0;
    fl::Screen::SetSize(1920, 1080);
    initscript::buyingunit = 0;
    initscript::infomenuunit = 0;
    SaveGame::Load();  // the empty store's state again
  }

  // The main menu with only `page` of its screens switched on.
  void OpenPage(fl::World& world, std::string_view page) {
    world.SetSceneLoader([](fl::World&, const fl::SceneRequest&) {});
    fl::LoadErrors errors;
    ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mainmenu"}, errors));
    world.Frame(kFrame);
    for (const char* root : {"Menus", "AdOverlay"}) {
      for (fl::SceneObject* screen : world.Find(root)->children()) {
        screen->SetActive(screen->name() == page);
      }
    }
    world.Frame(kFrame);
  }

  // A word wider than its box is broken inside it, even where the lines it makes still fit.
  void ExpectWordsFit(const fl::UiLabel& label, const fl::UiElement& e, const std::string& where) {
    fl::LabelRequest request;
    request.language = SavedValues::_Language;
    request.pixel_size =
        static_cast<int>(std::lround(label.fontSize * std::abs(e.rect->frame().scale.y)));
    request.bold = label.bold;
    std::string_view rest = label.text;
    while (!rest.empty()) {
      const std::size_t space = rest.find(' ');
      request.text = rest.substr(0, space);
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
      if (request.text.empty()) continue;
      // Advances, as the wrapping measures them: no allowance for antialiasing here.
      EXPECT_LE(shaper_.Shape(request).width, e.rect->rect().size.x)
          << where << ": the word \"" << request.text << "\" is broken";
    }
  }

  // Every label on screen under `root` fits its box; returns how many were shaped.
  int CheckLabels(fl::World& world, const std::string& root, const std::string& state) {
    world.Frame(kFrame);
    fl::UiService& ui = world.Service<fl::UiService>();
    int shaped = 0;
    for (const fl::UiElement& e : ui.Layout().elements()) {
      const fl::UiLabel* label = e.object->Get<fl::UiLabel>();
      if (!label || label->text.empty() || !e.rect) continue;
      const std::string path = e.object->Path();
      if (!path.starts_with(root)) continue;
      const std::optional<fl::LabelLayout> text = ui.ShapeLabel(*label);
      if (!text) {
        ADD_FAILURE() << state << ": " << path << " was not shaped";
        continue;
      }
      ++shaped;
      const fl::Vec2 box = e.rect->rect().size;
      fl::ui_testing::ExpectTextFits(*text, box, kEdge, state + ": " + path + ": " + label->text);
      // Japanese and Chinese lines may break between any two characters.
      const bool breaks_anywhere = SavedValues::_Language == 6 || SavedValues::_Language == 9;
      if (label->wrap && !breaks_anywhere) ExpectWordsFit(*label, e, state + ": " + path);
    }
    return shaped;
  }

  fl::ResourceStore data_;
  fl::LabelShaper shaper_;
};

TEST_F(BarracksTextFitTest, EveryLabelFitsItsBoxInEveryStateLanguageAndScreenShape) {
  // 16:9 at two sizes (glyphs round differently when small), 19.5:9, 4:3
  const fl::Vec2 kScreens[] = {{1920, 1080}, {1280, 720}, {2340, 1080}, {1024, 768}};
  // Every survival kind bought and far along, so the slots show every name and the upgrade
  // bar its longest figures.
  std::fill(std::begin(initscript::_SurvivalUnitsUnlocked),
            std::end(initscript::_SurvivalUnitsUnlocked), 1);
  std::fill(std::begin(initscript::_SurvivalUnitsLevels),
            std::end(initscript::_SurvivalUnitsLevels), 99);
  initscript::plmoney = 99999;
  for (const fl::Vec2 screen : kScreens) {
    fl::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (int language = 0; language < fl::kLanguageCount; ++language) {
      SCOPED_TRACE(testing::Message()
                   << fl::kLanguageCodes[language] << ", screen " << screen.x << "x" << screen.y);
      store().SetInt("_Language", language);
      {
        fl::World world;
        OpenPage(world, "Barracks");
        EXPECT_GT(CheckLabels(world, "Menus/Barracks", "barracks"), 12);
        fl::SceneObject* buy = world.Find("Menus")->FindChild("Barracks/BuyMenu");
        ASSERT_NE(buy, nullptr);
        for (int kind = 4; kind <= 8; ++kind) {
          initscript::buyingunit = kind;
          buy->SetActive(false);
          buy->SetActive(true);
          EXPECT_GT(CheckLabels(world, "Menus/Barracks/BuyMenu",
                                "purchase of kind " + std::to_string(kind)),
                    6);
        }
      }
      {
        fl::World world;
        OpenPage(world, "UnitInfoMenu");
        auto* panel = world.Find("Menus")->FindChild("UnitInfoMenu/Panel")->Get<UnitInfoUpdate>();
        ASSERT_NE(panel, nullptr);
        for (const int side : {0, 1}) {
          initscript::fraction = side;
          for (int kind = 1; kind <= 8; ++kind) {
            initscript::infomenuunit = kind;
            panel->Aktualizuj();
            EXPECT_GT(CheckLabels(world, "Menus/UnitInfoMenu",
                                  "information on kind " + std::to_string(kind)),
                      6);
          }
        }
        initscript::fraction = 0;
      }
      {
        fl::World world;
        OpenPage(world, "SurvivalBarracks");
        auto* barracks = world.Find("Menus")
                             ->FindChild("SurvivalBarracks/Controller")
                             ->Get<SurvivalBarracksController>();
        ASSERT_NE(barracks, nullptr);
        const int kSlotSets[][5] = {{0, 1, 2, 3, 4}, {5, 6, 7, -1, 0}};
        for (const auto& slots : kSlotSets) {
          std::copy(std::begin(slots), std::end(slots),
                    std::begin(initscript::_EquippedSurvivalUnits));
          barracks->UpdateButtons();
          for (int kind = 0; kind < 8; ++kind) {
            barracks->StartDraggingUnit(kind);
            EXPECT_GT(CheckLabels(world, "Menus/SurvivalBarracks",
                                  "survival kind " + std::to_string(kind)),
                      20);
          }
        }
      }
    }
  }
}

// A thumb needs about 9 mm on a 6-inch phone: 110 pixels of the 1920 x 1080 reference. Two
// pressable elements that overlap take each other's taps; only a lock lies over the kind it
// locks. Checked left to right and mirrored, on 16:9, 19.5:9 and 4:3 screens.
TEST_F(BarracksTextFitTest, EveryElementAFingerPressesIsThumbSizedAndClearOfTheOthers) {
  constexpr float kThumb = 110.0f;
  const auto pressed = [](const fl::SceneObject& o) {
    return o.Get<fl::UiButton>() || o.Get<DragScript>() || o.Get<BarracksTroopsInBattle>() ||
           o.Get<UnitsInfoSkript>() || o.Get<SurvivalUnitListButton>() || o.Get<EquippableButton>();
  };
  const auto locks = [](const fl::SceneObject& lock, const fl::SceneObject& kind) {
    const auto* button = lock.Get<SurvivalUnlockUnitButton>();
    return button && button->_UnitButton.get() == &kind;
  };
  struct Screen {
    const char* page;
    const char* shown;  // a part of the page switched on alone, as its screen switch does
  } screens[] = {{"Barracks", "Troops"},
                 {"Barracks", "BuyMenu"},
                 {"UnitInfoMenu", nullptr},
                 {"SurvivalBarracks", nullptr}};
  for (const fl::Vec2 size : {fl::Vec2(1920, 1080), fl::Vec2(2340, 1080), fl::Vec2(1024, 768)}) {
    fl::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const int language : {0, 11}) {  // English, Arabic
      store().SetInt("_Language", language);
      for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message()
                     << screen.page << " " << (screen.shown ? screen.shown : "") << ", "
                     << fl::kLanguageCodes[language] << ", " << size.x << "x" << size.y);
        fl::World world;
        OpenPage(world, screen.page);
        if (screen.shown) {
          fl::SceneObject* page = world.Find("Menus")->FindChild(screen.page);
          for (fl::SceneObject* part : {page->FindChild("Troops"), page->FindChild("BuyMenu")}) {
            part->SetActive(part->name() == screen.shown);
          }
          world.Frame(kFrame);
        }
        std::vector<const fl::UiElement*> elements;
        for (const fl::UiElement& e : world.Service<fl::UiService>().Layout().elements()) {
          if (e.rect && pressed(*e.object)) elements.push_back(&e);
        }
        EXPECT_GT(elements.size(), 2u);
        const float scale = std::min(size.x / 1920.0f, size.y / 1080.0f);
        for (std::size_t i = 0; i < elements.size(); ++i) {
          const fl::ScreenRect& a = elements[i]->rect->rect();
          EXPECT_GE(a.size.x / scale, kThumb) << elements[i]->object->Path();
          EXPECT_GE(a.size.y / scale, kThumb) << elements[i]->object->Path();
          for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const fl::ScreenRect& b = elements[j]->rect->rect();
            const fl::Vec2 overlap = glm::min(a.position + a.size, b.position + b.size) -
                                     glm::max(a.position, b.position);
            const fl::SceneObject& x = *elements[i]->object;
            const fl::SceneObject& y = *elements[j]->object;
            if (overlap.x <= 0.0f || overlap.y <= 0.0f || locks(x, y) || locks(y, x)) continue;
            ADD_FAILURE() << x.Path() << " overlaps " << y.Path();
          }
        }
      }
    }
  }
}

}  // namespace
