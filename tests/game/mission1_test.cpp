#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

// Seeds of this world's random stream that show both ends of the first mission under the
// autoplayer (it wins 40 of the first 40 seeds as the US and 39 as the Wehrmacht); a fault that
// stalls the player's squad or overpowers it turns the victories into defeats, one that breaks the
// enemy side turns the defeats into wins.
struct AutoplayCase {
  int side;
  std::uint64_t seed;
  int outcome;  // gamecontrols::victory: 1 won, 2 lost
};

class Mission1AutoplayTest : public BattleCoreTest,
                             public ::testing::WithParamInterface<AutoplayCase> {
 protected:
  static void SetUpTestSuite() {
    BattleCoreTest::SetUpTestSuite();
    RegisterGameTypes();
  }
};

TEST_P(Mission1AutoplayTest, EndsAsRecorded) {
  const AutoplayCase& c = GetParam();
  UseGameData();
  initscript::fraction = c.side;
  world_.random().Seed(c.seed);
  ASSERT_TRUE(LoadScene("mission1"));
  BattleAutoplayer player;
  for (int i = 0; i < static_cast<int>(kLongestBattle / kFrame) && loads_.empty(); ++i) {
    world_.Frame(kFrame);
    player.Play(world_);
  }
  ASSERT_FALSE(loads_.empty());
  EXPECT_EQ(gamecontrols::victory, c.outcome);
  EXPECT_EQ(initscript::playedlvls, 1);
  const bool won = c.outcome == 1;
  // The first win of the campaign pays 50, opens mission 2 of the side played and raises
  // the difficulty; a defeat lowers it and opens nothing.
  EXPECT_EQ(initscript::plmoney, won ? 50 : 0);
  EXPECT_EQ(initscript::USlevelunlocked, won && c.side == 0 ? 2 : 1);
  EXPECT_EQ(initscript::GERlevelunlocked, won && c.side == 1 ? 2 : 1);
  EXPECT_FLOAT_EQ(StoredFloat("PlayerDifficulty"), won ? 0.5f : -1.5f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Mission1AutoplayTest,
                         ::testing::Values(AutoplayCase{0, 1, 1}, AutoplayCase{0, 3, 1},
                                           AutoplayCase{0, 6, 1}, AutoplayCase{1, 1, 1},
                                           AutoplayCase{1, 2, 1}, AutoplayCase{1, 36, 2}),
                         [](const auto& row) {
                           return std::string(row.param.side == 0 ? "US" : "Wehrmacht") + "Seed" +
                                  std::to_string(row.param.seed) +
                                  (row.param.outcome == 1 ? "Wins" : "Loses");
                         });

}  // namespace
}  // namespace battle_core
