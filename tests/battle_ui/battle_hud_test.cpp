// The battle's result banners, and the pause screen's buttons as the game ships them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/GameController.h"
#include "battle_ui/ResultBanner.h"
#include "battle_ui_fixture.h"
#include "localization/LocalizationText.h"
#include "platform/render/image.h"
#include "platform/ui/ui_label.h"
#include "state/initscript.h"

namespace battle_ui_test {
namespace {

// Builds a result banner by hand on the test battlefield's canvas, switches it on and reads its
// colour and mission line after one frame. The side, the mission and the survival mode come from
// statics, so each test sets them before it activates the banner. The destructor puts those
// statics back for the tests that follow.
class ResultBannerTest : public ::testing::Test {
 protected:
  // This body runs before field_ is destroyed, so _I is cleared while the controller it points to
  // still exists.
  ~ResultBannerTest() override {
    initscript::fraction = 0;
    initscript::playinglevel = 0;
    GameController::_I = nullptr;
  }

  // A banner as the battle screens hold it: inactive until the battle ends.
  fl::SceneObject* Banner() {
    fl::SceneObject* banner = field_.world.CreateUnfinished("VictoryBanner", field_.canvas);
    banner->Add<fl::UiImage>();
    banner->Add<fl::UiLabel>()->text = "VICTORY";
    // MissionLine finds this child by its name. Its label starts empty, so a numbered line can
    // only come from the banner's own code.
    fl::SceneObject* mission = field_.world.CreateUnfinished("Mission", banner);
    mission->Add<fl::UiLabel>();
    // The word comes from the phrase table, as in the game's data: the holder copies it in only
    // when it first runs, after the banner it sits under has come on.
    fl::SceneObject* word = field_.world.CreateUnfinished("MissionWord", banner);
    LocalizationText* word_text = word->Add<LocalizationText>();
    word_text->_Phrase.id = "mission.word";
    word_text->_Phrase.texts[0] = "Mission";
    banner->Add<ResultBanner>();
    // Switched off before construction is finished, so the banner first comes on when the test
    // activates it, with the statics already set.
    banner->SetActive(false);
    field_.world.FinishConstruction(*banner);
    return banner;
  }
  static std::string MissionLine(fl::SceneObject* banner) {
    return banner->FindChild("Mission")->Get<fl::UiLabel>()->text;
  }

  BattleField field_;
};

TEST_F(ResultBannerTest, ShowsOnTheSidesOwnOpaqueBandWithTheMissionsName) {
  const struct {
    int fraction;
    int mission;
    const char* line;
  } cases[] = {{0, 3, "Mission 3"}, {1, 17, "Mission 17"}};
  // Each case adds a new banner to the same world, so no banner carries over the colour or text of
  // the case before.
  for (const auto& c : cases) {
    initscript::fraction = c.fraction;
    initscript::playinglevel = c.mission;
    fl::SceneObject* banner = Banner();
    banner->SetActive(true);
    field_.Step();
    const ResultBanner* rules = banner->Get<ResultBanner>();
    const fl::Vec4 band = banner->Get<fl::UiImage>()->color;
    EXPECT_EQ(band, c.fraction == 1 ? rules->germanColor : rules->usColor) << c.line;
    EXPECT_EQ(band.a, 1.0f) << "the battle must not show through";
    EXPECT_EQ(MissionLine(banner), c.line);
  }
  // If both sides had the same default colour, the band check above could not tell a wrong side
  // from the right one.
  const ResultBanner defaults;
  EXPECT_NE(defaults.usColor, defaults.germanColor);
}

TEST_F(ResultBannerTest, ASurvivalRunHasNoMissionLine) {
  fl::SceneObject* controller = field_.world.CreateObject("GameController");
  GameController* game = controller->Add<GameController>();
  game->_IsSurvivalMode = true;
  // Set before the banner comes on. Mission 4 is chosen as well, so a banner that ignored the
  // survival mode would have a number to show.
  GameController::_I = game;
  initscript::playinglevel = 4;
  fl::SceneObject* banner = Banner();
  banner->SetActive(true);
  field_.Step();
  EXPECT_EQ(MissionLine(banner), "");
}

// Relative luminance of an sRGB colour with channels from 0 to 1, as WCAG defines it: 0 for black,
// 1 for white. Each channel is made linear before weighting, so a mid grey of 0.5 gives about
// 0.21.
double Luminance(glm::vec3 c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

TEST(PauseScreenTest, ButtonLettersStandOutFromTheButtonsFaces) {
  const std::filesystem::path data = std::filesystem::path(FL_SOURCE_DIR) / "data";
  const auto button = fl::LoadPng(data / "pictures/ui/button.png");
  ASSERT_TRUE(button);
  // The faces' colour, from the inner part of the picture where the letters sit.
  glm::dvec3 face(0.0);
  int count = 0;
  // Takes the middle half of the height and the middle three fifths of the width, end excluded: a
  // 200 x 80 picture gives columns 40 to 159 and rows 20 to 59. This keeps the border out of the
  // average.
  for (int y = button->height / 4; y < button->height * 3 / 4; ++y) {
    for (int x = button->width / 5; x < button->width * 4 / 5; ++x) {
      // Pixels are stored row by row with four bytes each; the fourth is left out of the colour.
      const std::uint8_t* p =
          &button->pixels[(static_cast<std::size_t>(y) * button->width + x) * 4];
      face += glm::dvec3(p[0], p[1], p[2]) / 255.0;
      ++count;
    }
  }
  face /= count;
  std::ifstream file(data / "templates/hud/PauseMenu.json");
  const nlohmann::json menu = nlohmann::json::parse(file);
  int buttons = 0;
  for (const auto& child : menu["object"]["children"]) {
    // The menu is const, and operator[] on a const json needs the key to exist, so children
    // without the key are passed over first.
    if (!child.contains("children")) continue;
    for (const auto& text : child["children"]) {
      for (const auto& component : text["components"]) {
        if (component["type"] != "UiLabel") continue;
        const auto& c = component["fields"]["color"];
        const glm::dvec3 letters(c[0].get<double>(), c[1].get<double>(), c[2].get<double>());
        const double a = Luminance(letters), b = Luminance(face);
        // The WCAG contrast ratio, from 1 for equal colours to 21 for black on white. Taking the
        // larger value on top makes it work for light letters on dark faces and the reverse.
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        // 4.5 is the WCAG AA minimum for normal text. White letters reach it when the face's
        // luminance is at most about 0.18.
        EXPECT_GE(contrast, 4.5) << child["name"];
        ++buttons;
      }
    }
  }
  // Without an exact count, a menu in which no label was found would pass with nothing checked.
  EXPECT_EQ(buttons, 2);
}

}  // namespace
}  // namespace battle_ui_test
