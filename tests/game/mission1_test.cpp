#include <gtest/gtest.h>

#include "../battle/battle_core_world.h"
#include "battle/battle_autoplayer.h"
#include "battle/flagcollision.h"
#include "game/register_game.h"

namespace battle_core {
namespace {

constexpr float kLongestBattle = 600.0f;

// The whole mission scene, with the battle interface's pieces too.
class Mission1Test : public BattleCoreTest, public ::testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() {
    BattleCoreTest::SetUpTestSuite();
    RegisterGameTypes();
  }

  // Plays until the controller asks for the main menu; true when it did.
  bool PlayToTheEnd(BattleAutoplayer* player) {
    UseGameData();
    initscript::fraction = GetParam();
    EXPECT_TRUE(LoadScene("mission1"));
    for (int i = 0; i < static_cast<int>(kLongestBattle / kFrame) && loads_.empty(); ++i) {
      world_.Frame(kFrame);
      if (player) player->Play(world_);
    }
    return !loads_.empty();
  }
};

TEST_P(Mission1Test, StartsWith500AndThePricesOfTheFirstSlots) {
  UseGameData();
  initscript::fraction = GetParam();
  ASSERT_TRUE(LoadScene("mission1"));
  world_.Frame(kFrame);
  const gamecontrols* c = world_.FindBehaviour<gamecontrols>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(vykreslipenize::penize, 500);
  EXPECT_EQ(c->realcost(1), GetParam() == 0 ? 40 : 35);
  EXPECT_EQ(c->realcost(3), GetParam() == 0 ? 95 : 80);
  EXPECT_EQ(world_.FindBehaviours<flagcollision>().size(), 3u);
  EXPECT_TRUE(initscript::menufrommission);
}

TEST_P(Mission1Test, APlayerWhoDeploysNothingLoses) {
  ASSERT_TRUE(PlayToTheEnd(nullptr));
  EXPECT_EQ(std::get<int>(loads_.front().scene), 1);
  EXPECT_EQ(gamecontrols::victory, 2);
  EXPECT_EQ(initscript::playedlvls, 1);
  EXPECT_FLOAT_EQ(StoredFloat("PlayerDifficulty"), -1.5f);
  EXPECT_EQ(initscript::plmoney, 0);
  EXPECT_EQ(initscript::USlevelunlocked, 1);
  EXPECT_EQ(initscript::GERlevelunlocked, 1);
}

TEST_P(Mission1Test, TheAutoplayerFightsTheBattleToAnEnd) {
  BattleAutoplayer player;
  ASSERT_TRUE(PlayToTheEnd(&player));
  EXPECT_NE(gamecontrols::victory, 0);
  EXPECT_EQ(initscript::playedlvls, 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, Mission1Test, ::testing::Values(0, 1),
                         [](const auto& row) { return row.param == 0 ? "US" : "Wehrmacht"; });

}  // namespace
}  // namespace battle_core
