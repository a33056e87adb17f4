// The campaign's briefings from the game's own data: every mission scene points its briefing
// at that mission's texts, and every text, in every language, fits the panel on the screen
// shapes players have.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "../game/game_data_test.h"
#include "../platform/ui/text_fit.h"
#include "battle_ui/StartLevelText.h"
#include "battle_ui_fixture.h"
#include "localization/LocalizationText.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_service.h"
#include "state/SavedValues.h"

namespace battle_ui_test {
namespace {

// Missions 1 ... this one have their briefings written so far.
constexpr int kMissionsBriefed = 24;

class CampaignBriefingsTest : public game_testing::GameDataTest {
 protected:
  ~CampaignBriefingsTest() override {
    initscript::playinglevel = 0;
    initscript::fraction = 0;
  }

  // Looks for a root named Briefing, then for its Frame/Text child. The result is null if either
  // is absent or the child has no StartLevelText, so callers assert on it before use.
  static StartLevelText* Briefing(fl::World& world) {
    for (fl::SceneObject* root : world.roots()) {
      if (root->name() != "Briefing") continue;
      if (fl::SceneObject* text = root->FindChild("Frame/Text")) return text->Get<StartLevelText>();
    }
    return nullptr;
  }

  // Side 0 gives the .us phrase and side 1 the .de one: mission 2, side 1 is "briefing.2.de".
  static std::string PhraseId(int mission, int side) {
    return "briefing." + std::to_string(mission) + (side == 0 ? ".us" : ".de");
  }
};

TEST_F(CampaignBriefingsTest, EveryMissionAfterTheFirstPointsAtItsOwnBriefings) {
  for (int mission = 2; mission <= kMissionsBriefed; ++mission) {
    SCOPED_TRACE(testing::Message() << "mission " << mission);
    // A fresh world for each mission keeps Briefing from finding the panel of the scene before.
    fl::World world;
    fl::LoadErrors errors;
    ASSERT_TRUE(fl::LoadSceneNow(world, data_,
                                 fl::SceneRequest{"mission" + std::to_string(mission)}, errors));
    const StartLevelText* briefing = Briefing(world);
    ASSERT_NE(briefing, nullptr);
    for (int side = 0; side < 2; ++side) {
      const auto& texts =
          side == 0 ? briefing->_UsLocalizationTexts : briefing->_GerLocalizationTexts;
      // The lists are indexed by mission number less one, so mission 24 reads entry 23 and needs
      // at least 24 entries. The size is asserted before the entry is touched.
      ASSERT_GE(static_cast<int>(texts.size()), mission) << "side " << side;
      const LocalizationText* holder = texts[mission - 1].get();
      ASSERT_NE(holder, nullptr) << "side " << side;
      EXPECT_EQ(holder->_Phrase.id, PhraseId(mission, side));
    }
  }
}

// What the briefings tell of each mission, in both sides' words; a scene changed without its
// briefing would send the player to save for a tank that is not there. Tanks and the second
// column are always told; towers, wire and sandbags where a briefing names them. "Two" stands
// for the plural ("watchtowers"), so a third tower changes no text.
constexpr int kUntold = -1;

// Reads the scene files as plain JSON, without building a world, and counts objects by the pattern
// of their names.
TEST_F(CampaignBriefingsTest, EveryBriefingTellsWhatItsMissionHolds) {
  constexpr int U = kUntold;
  const struct Told {
    // The row {6, 1, 1, U, U, 2} says that mission 6 has one tower, one tank and at least two
    // spawners, and that its briefing mentions neither wire nor sandbags.
    int mission, towers, tanks, wire, sandbags, columns;
  } kTold[] = {
      {2, U, 0, U, U, 1},  {3, U, 0, U, 1, 1},  {4, 1, 1, U, U, 1},  {5, 2, 0, 1, U, 1},
      {6, 1, 1, U, U, 2},  {7, U, 1, U, U, 1},  {8, 2, 0, U, U, 1},  {9, U, 1, 1, U, 1},
      {10, U, 2, U, 2, 1}, {11, 2, 0, 1, U, 1}, {12, 2, 1, U, U, 2}, {13, 1, 0, U, U, 1},
      {14, 2, 0, U, U, 1}, {15, U, 1, U, U, 1}, {16, 1, 1, 1, U, 1}, {17, U, 1, U, U, 2},
      {18, 1, 1, U, U, 2}, {19, 2, 1, 1, U, 1}, {20, U, 2, U, 1, 1}, {21, 2, 0, U, U, 1},
      {22, 2, 2, U, U, 1}, {23, 1, 1, 1, 1, 2}, {24, 2, 2, 2, 1, 2},
  };
  // 23 rows cover missions 2 to 24; raising kMissionsBriefed without adding a row fails here.
  ASSERT_EQ(std::size(kTold), static_cast<size_t>(kMissionsBriefed - 1));
  for (const Told& told : kTold) {
    const auto file = std::filesystem::path(FL_SOURCE_DIR) / "data" / "scenes" /
                      ("mission" + std::to_string(told.mission) + ".json");
    SCOPED_TRACE(testing::Message() << file.filename().string()
                                    << " no longer holds what its briefings in data/text tell");
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file yields a discarded value, which is not an
    // object, so the next assertion can name the file.
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(scene.is_object()) << file;
    // 0, 1 or 2 for "two or more" objects whose names match.
    const auto told_as = [&](const char* pattern) {
      const std::regex name(pattern);
      int n = 0;
      for (const auto& o : scene["objects"]) {
        // The whole name must match: "Tower12" counts as a tower, "Tower" and "OldTower1" do not.
        // An object without a name is read as "" and matches none of the patterns.
        if (std::regex_match(o.value("name", ""), name)) ++n;
      }
      return std::min(n, 2);
    };
    const auto check = [](int told_count, int scene_count, const char* what) {
      if (told_count != kUntold) {
        EXPECT_EQ(scene_count, told_count) << what;
      }
    };
    check(told.towers, told_as("Tower[0-9]+"), "watchtowers");
    check(told.tanks, told_as("EnemyTank[0-9]+"), "tanks");
    // Only the piece ending in _1 is counted, so Wire1_1 and Wire1_2 make one belt. Sandbag lines
    // are counted the same way.
    check(told.wire, told_as("Wire[0-9]+_1"), "wire belts");
    check(told.sandbags, told_as("Sandbags[0-9]+_1"), "sandbag lines");
    // Here the number is optional, so a plain "EnemySpawner" counts too.
    check(told.columns, told_as("EnemySpawner[0-9]*"), "reinforcement columns");
  }
}

// Shaping is exact to the pixel; a glyph's antialiased edge may pass the box by one.
constexpr float kEdge = 1.0f;

TEST_F(CampaignBriefingsTest, EveryBriefingFitsThePanelInEveryLanguageAndScreenShape) {
  const fl::Vec2 kScreens[] = {{1920, 1080}, {2340, 1080}, {1024, 768}};  // 16:9, 19.5:9, 4:3
  initscript::playinglevel = 2;
  for (const fl::Vec2 screen : kScreens) {
    for (int language = 0; language < fl::kLanguageCount; ++language) {
      SCOPED_TRACE(testing::Message()
                   << "language " << language << ", screen " << screen.x << "x" << screen.y);
      fl::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      SavedValues::_Language = language;
      fl::World world;
      fl::LoadErrors errors;
      ASSERT_TRUE(fl::LoadSceneNow(world, data_, fl::SceneRequest{"mission2"}, errors));
      world.Frame(kFrame);
      const StartLevelText* briefing = Briefing(world);
      ASSERT_NE(briefing, nullptr);
      fl::UiLabel* label = briefing->object().Get<fl::UiLabel>();
      ASSERT_NE(label, nullptr);
      fl::UiService& ui = world.Service<fl::UiService>();
      const fl::UiElement* panel = nullptr;
      for (const fl::UiElement& e : ui.Layout().elements()) {
        if (e.object == &briefing->object()) panel = &e;
      }
      ASSERT_NE(panel, nullptr);
      const fl::Vec2 box = panel->rect->rect().size;
      int shaped = 0;
      for (const auto& [id, phrase] : data_.phrases()) {
        if (!id.starts_with("briefing.")) continue;
        label->text = phrase.texts[language];
        const std::optional<fl::LabelLayout> text = ui.ShapeLabel(*label);
        ASSERT_TRUE(text);
        ++shaped;
        fl::ui_testing::ExpectTextFits(*text, box, kEdge, id + ": " + label->text);
      }
      EXPECT_EQ(shaped, 2 * kMissionsBriefed);
    }
  }
}

}  // namespace
}  // namespace battle_ui_test
