// The unit information screen: the held icon's figures, written for the language, and the
// same figures the battle's unit templates and prices use.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/allyAI.h"
#include "battle/gamecontrols.h"
#include "localization/LocalizationText.h"
#include "menus/UnitInfoUpdate.h"
#include "menus/UnitsInfoSkript.h"
#include "menus/troop_slots.h"
#include "menus/unit_figures.h"
#include "menus_fixture.h"
#include "platform/components/audio_service.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/scene_render/register_scene_render.h"
#include "state/SavedValues.h"

namespace menus_test {
namespace {

// Concatenated into the expected strings, so a plain space in the row text makes the comparisons
// fail.
const std::string kNb = "\u00a0";  // the space before a unit does not break

// Builds the information screen in code and drives it by pressing icons. Build is called by the
// test rather than at set-up, because the side in initscript::fraction has to be chosen first and
// the screen is built again for each case.
class UnitInfoTest : public MenuScreenTest {
 protected:
  // Kinds start at 1, so the icons stand from x 350 to x 1750 on one row; kind 2 is at 550. The
  // step of 200 leaves a gap between icons 150 wide, so a press at a centre touches a single icon.
  static fl::Vec2 IconAt(int kind) { return {150.0f + 200.0f * kind, 900.0f}; }

  // Wires up the panel and its icons, then finishes the whole tree. The objects stay unfinished
  // until the references, words and pictures are in place, so Finish must remain after all of
  // them.
  void Build() {
    screen = world.CreateUnfinished("UnitInfoMenu", canvas);
    fl::SceneObject* panel_object = world.CreateUnfinished("panel", screen);
    panel = screen->Add<UnitInfoUpdate>();
    panel->infoParent = panel_object;
    panel->imageGO = world.CreateUnfinished("picture", panel_object);
    panel->imageGO->Add<fl::UiImage>();
    panel->unitnametext = Label("name", panel_object);
    fl::Ref<fl::UiLabel>* rows[] = {&panel->unitinfotext1, &panel->unitinfotext2,
                                    &panel->unitinfotext3, &panel->unitinfotext4,
                                    &panel->unitinfotext5};
    for (int row = 0; row < 5; ++row) *rows[row] = Label("row" + std::to_string(row), panel_object);
    // The order of this list is a contract with the panel: entries 0 to 7 are names, 8 to 11 the
    // captions and 12 to 19 the descriptions. Kind 2 thus takes its name from entry 1 and its
    // description from entry 13.
    for (int i = 0; i < 8; ++i)
      panel->_LocalizedWords.push_back(Word("name" + std::to_string(i + 1)));
    for (const char* caption : {"Health:", "Damage:", "Reload:", "Price:"}) {
      panel->_LocalizedWords.push_back(Word(caption));
    }
    for (int i = 0; i < 8; ++i)
      panel->_LocalizedWords.push_back(Word("about" + std::to_string(i + 1)));
    SetPictures(*panel);
    // The unit index counts from 1, while the word and picture tables count from 0.
    for (int kind = 1; kind <= 8; ++kind) {
      fl::SceneObject* o = Element("icon" + std::to_string(kind), IconAt(kind), {150, 150}, screen);
      auto* icon = o->Add<UnitsInfoSkript>();
      icon->unitindex = kind;
      icon->InfoMenuGO = screen;
      SetPictures(*icon);
    }
    Finish(screen);
    // The panel's state is checked right after Build, so a step has to run here first.
    Step();
  }
  LocalizationText* Word(const std::string& english) {
    auto* word = world.CreateUnfinished("word", screen)->Add<LocalizationText>();
    word->_EnglishText = english;
    return word;
  }
  // A template because the panel and the icons are separate types that share these field names.
  // Each picture gets a distinct name such as "us2" or "ger8", so a mix-up of side or kind shows
  // in the comparison.
  template <typename T>
  static void SetPictures(T& t) {
    fl::AssetRef* us[] = {&t.USimg1, &t.USimg2, &t.USimg3, &t.USimg4,
                          &t.USimg5, &t.USimg6, &t.USimg7, &t.USimg8};
    fl::AssetRef* ger[] = {&t.GERimg1, &t.GERimg2, &t.GERimg3, &t.GERimg4,
                           &t.GERimg5, &t.GERimg6, &t.GERimg7, &t.GERimg8};
    for (int k = 0; k < 8; ++k) {
      *us[k] = {"picture", "us" + std::to_string(k + 1)};
      *ger[k] = {"picture", "ger" + std::to_string(k + 1)};
    }
  }
  // Joins the name and the five rows with bars, so one comparison covers the whole panel and an
  // emptied one reads "|||||".
  std::string Shown() const {
    std::string s = panel->unitnametext->text;
    for (auto* row : {&panel->unitinfotext1, &panel->unitinfotext2, &panel->unitinfotext3,
                      &panel->unitinfotext4, &panel->unitinfotext5}) {
      s += "|" + (*row)->text;
    }
    return s;
  }

  // Both pointers are replaced by each Build. The world owns the objects, so once the screen is
  // destroyed neither may be used until the next Build.
  fl::SceneObject* screen = nullptr;
  UnitInfoUpdate* panel = nullptr;
};

TEST_F(UnitInfoTest, HoldingAnIconShowsItsKindAndReleasingEmptiesThePanel) {
  struct Case {
    int side, kind;
    std::string shown;
    const char* picture;
  } cases[] = {
      {0, 2, "name2|Health: 120|Damage: 4|Reload: 0.35" + kNb + "s|Price: 60|about2", "us2"},
      {0, 8, "name8|Health: 700|Damage: 500|Reload: 1.1" + kNb + "s|Price: 600|about8", "us8"},
      {1, 8, "name8|Health: 700|Damage: 500|Reload: 8.0" + kNb + "s|Price: 500|about8", "ger8"},
      {0, 7, "name7|Health: ---|Damage: 500|Reload: 1.0" + kNb + "s|Price: 250|about7", "us7"},
      {1, 7, "name7|Health: ---|Damage: 500|Reload: 1.0" + kNb + "s|Price: 300|about7", "ger7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << ", kind " << c.kind);
    // Chosen before Build so that the screen starts with this side: 0 shows the "us" pictures and
    // 1 the "ger" ones.
    initscript::fraction = c.side;
    Build();
    EXPECT_FALSE(panel->infoParent->active_self()) << "hidden until an icon is held";
    EXPECT_EQ(Shown(), "|||||");
    Press(IconAt(c.kind));
    EXPECT_TRUE(panel->infoParent->active_self());
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(panel->unitimg->picture.name, c.picture);
    EXPECT_EQ(screen->FindChild("icon" + std::to_string(c.kind))->Get<fl::UiImage>()->picture.name,
              c.picture);
    Release(IconAt(c.kind));
    EXPECT_FALSE(panel->infoParent->active_self());
    EXPECT_EQ(Shown(), "|||||");
    // The screen goes before the next case builds its own, since both would put icons at the same
    // positions.
    world.Destroy(screen);
    Step();
  }
}

// Row 3 is the reload time without its caption, hence the leading space. The same figure, 0.35, is
// used throughout, so the rows differ just in decimal mark, spacing and unit. Languages -1 and 14
// lie outside the table and are written like language 0.
TEST(UnitFigures, TimesAreWrittenWithTheLanguagesDecimalMarkAndUnit) {
  const unit_figures::Figures& smg = *unit_figures::Of(0, 2);
  struct Case {
    int language;
    std::string row3;
  } cases[] = {
      {0, " 0.35" + kNb + "s"},
      {1, " 0,35" + kNb + "s"},
      {2, " 0,35" + kNb + "s"},
      {6, " 0.35秒"},
      {8, " 0.35초"},
      {9, " 0.35秒"},
      {11, " 0.35" + kNb + "ث"},
      {12, " 0,35" + kNb + "sn"},
      {13, " 0,35" + kNb + "с"},
      {-1, " 0.35" + kNb + "s"},
      {14, " 0.35" + kNb + "s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unit_figures::Row(smg, 3, c.language), c.row3) << c.language;
  }
  // A side or kind past the end gives null, so callers with unchecked numbers must test the result
  // before using it.
  EXPECT_EQ(unit_figures::Of(2, 1), nullptr);
  EXPECT_EQ(unit_figures::Of(0, 9), nullptr);
}

// Every figure but the explosions' damage is also a value of the battle: a unit template's
// health, damage and shot timer (two timer periods between shots), and the price charged.
TEST(UnitFigures, AgreeWithTheBattlesTemplatesAndPrices) {
  RegisterGameTypes();
  fl::AudioService::output = fl::AudioOutput::kSilent;
  fl::ResourceStore data(std::filesystem::path(FL_SOURCE_DIR) / "data");
  fl::LoadErrors errors;
  ASSERT_TRUE(data.LoadProject(errors));
  fl::RegisterSceneRenderAssets(data);
  // The current store is a plain pointer to a local object, which is why the test sets it back to
  // null at its end.
  fl::ResourceStore::SetCurrent(&data);
  fl::World world;
  for (const int side : {0, 1}) {
    initscript::fraction = side;
    for (int kind = 1; kind <= 8; ++kind) {
      SCOPED_TRACE(testing::Message() << "side " << side << ", kind " << kind);
      const unit_figures::Figures& figures = *unit_figures::Of(side, kind);
      const std::string name = (side == 0 ? "us_unit" : "de_unit") + std::to_string(kind);
      const fl::PreparedTree* tree = data.Template(name, errors);
      ASSERT_NE(tree, nullptr) << name;
      const auto roots = fl::Instantiate(world, data, *tree, {}, errors);
      ASSERT_FALSE(roots.empty());
      // Kind 7 shows "---" for health and is not looked up as an allyAI here; its price is still
      // compared below.
      if (kind != 7) {
        const allyAI* unit = roots[0]->GetInChildren<allyAI>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->zivoty, figures.health);
        // The seconds are kept as text, so they are parsed before comparing. A reload of "0.35"
        // requires a bullettimer of 0.7, because a shot takes two periods.
        EXPECT_FLOAT_EQ(unit->bullettimer / 2.0f, std::stof(figures.seconds));
        if (kind != 8) {
          EXPECT_EQ(unit->damage, figures.damage);
        }
      }
      *troop_slots::Slot(side, 1) = kind;
      fl::SceneObject* manager = world.CreateObject("manager");
      EXPECT_EQ(manager->Add<gamecontrols>()->realcost(1), figures.price);
      world.Destroy(manager);
      for (fl::SceneObject* r : roots) world.Destroy(r);
      world.Frame(kFrame);
    }
  }
  for (const auto& e : errors) ADD_FAILURE() << e.Describe();
  // The side and the troop slots are global and hold the last values of the loop, so they are set
  // back for the tests that follow.
  initscript::fraction = 0;
  initscript::UStroop1 = initscript::GERtroop1 = 1;
  fl::ResourceStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace menus_test
