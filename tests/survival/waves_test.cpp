/*
 * Plays survival waves in a headless field and checks sending, clearing, rewards and growth. A
 * test fills the wave table, lets simulated time pass in quarter-second frames, and reads the
 * controller's counters, score and money. Once a second a tick sends at most one unit of each
 * kind, and a wave ends when enough ticks have found the field clear. Some tests skip the clock:
 * they set the wave or the pending counters themselves and call SpawnEnemies, StartWave or the
 * banner directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/vykreslipenize.h"
#include "survival_world.h"

namespace {

using survival_testing::kFrame;
using survival_testing::SurvivalField;

class Waves : public SurvivalField {};

struct TickCase {
  const char* name;
  // Counts to send, in the column order of kKindNames.
  Wave row;
  // Units sent after each tick, per kind in kind order.
  std::vector<std::array<int, 7>> after_tick;
};

// Joins the field fixture to the table of cases, so each row runs in its own fresh world.
class WaveSending : public Waves, public ::testing::WithParamInterface<TickCase> {};

TEST_P(WaveSending, SendsOnePerKindPerTick) {
  const TickCase& c = GetParam();
  waves_->_Waves = {c.row};
  for (std::size_t t = 0; t < c.after_tick.size(); ++t) {
    Ticks(1.0f);
    for (std::size_t k = 0; k < survival_testing::kKindNames.size(); ++k) {
      EXPECT_EQ(Sent(survival_testing::kKindNames[k]), c.after_tick[t][k])
          << "tick " << t + 1 << ", " << survival_testing::kKindNames[k];
    }
  }
}

// The counts after each tick are running totals. Three privates and one airplane give 1, 2, 3, 3
// and 1, 1, 1, 1: a kind that has run out stays put while the others go on, and a negative count
// behaves like zero.
INSTANTIATE_TEST_SUITE_P(Rows, WaveSending,
                         ::testing::Values(TickCase{"privates_sergeants_airplane",
                                                    Wave{3, 3, 0, 0, 0, 0, 1},
                                                    {{1, 1, 0, 0, 0, 0, 1},
                                                     {2, 2, 0, 0, 0, 0, 1},
                                                     {3, 3, 0, 0, 0, 0, 1},
                                                     {3, 3, 0, 0, 0, 0, 1}}},
                                           TickCase{"privates_and_tanks",
                                                    Wave{5, 0, 0, 0, 0, 2, 0},
                                                    {{1, 0, 0, 0, 0, 1, 0},
                                                     {2, 0, 0, 0, 0, 2, 0},
                                                     {3, 0, 0, 0, 0, 2, 0},
                                                     {4, 0, 0, 0, 0, 2, 0},
                                                     {5, 0, 0, 0, 0, 2, 0}}},
                                           TickCase{
                                               "negative_counts_send_nothing",
                                               Wave{-3, 1, 0, 0, -1, 0, 0},
                                               {{0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(Waves, LongFrameGivesOneTickAndDropsTheRest) {
  waves_->_Waves = {Wave{5, 0, 0, 0, 0, 0, 0}};
  // Holds one full second and 0.7 more. The rest is discarded, so after the next frame the timer
  // holds just that frame's length.
  world_.Frame(1.7f);
  world_.Frame(kFrame);
  EXPECT_EQ(Sent("Private"), 1);
  EXPECT_NEAR(waves_->_Timer, kFrame, 1e-5f);
}

TEST_F(Waves, EnemyListFollowsThePlayersSide) {
  waves_->_Waves = {Wave{1, 0, 0, 0, 0, 0, 0}};
  struct Side {
    int fraction;
    int us_sent, de_sent;
  };
  for (const Side s : {Side{0, 0, 1}, Side{1, 1, 0}, Side{2, 0, 0}}) {
    initscript::fraction = s.fraction;
    // Refilled for every side because the counter is used up by sending. Side 0 faces German
    // units, side 1 US units, and any other number sends nothing.
    waves_->_PrivatesToSpawn = 1;
    // Units from earlier sides stay in the world, so the test compares the growth and not the
    // totals.
    const int us_before = CountNamed("us_Private"), de_before = CountNamed("de_Private");
    waves_->SpawnEnemies();
    world_.Frame(kFrame);
    EXPECT_EQ(CountNamed("us_Private") - us_before, s.us_sent) << "side " << s.fraction;
    EXPECT_EQ(CountNamed("de_Private") - de_before, s.de_sent) << "side " << s.fraction;
  }
}

TEST_F(Waves, SpawnSpreadsAlongXOnly) {
  // An empty wave is started first, so that starting it cannot overwrite the 40 set by hand below.
  waves_->_Waves = {Wave{0, 0, 0, 0, 0, 0, 0}};
  world_.Frame(kFrame);
  waves_->_PrivatesToSpawn = 40;
  for (int i = 0; i < 40; ++i) waves_->SpawnEnemies();
  world_.Frame(kFrame);
  float low = 100.0f, high = -100.0f;
  for (fl::SceneObject* r : world_.roots()) {
    if (r->name() != "de_Private") continue;
    const fl::Vec3 p = r->position();
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, -20.0f);
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  // The spawn point is at x = 1 and the spread reaches 4 to either side, so units land between -3
  // and 5.
  EXPECT_GE(low, 1.0f - 4.0f);
  EXPECT_LE(high, 1.0f + 4.0f);
  EXPECT_LT(low, 0.0f);  // the draw really spreads them
  EXPECT_GT(high, 2.0f);
}

TEST_F(Waves, EmptyRowEndsAfterFourClearTicks) {
  waves_->_Waves = {Wave{0, 0, 0, 0, 0, 0, 0}, Wave{0, 0, 0, 0, 0, 0, 0}};
  // Three ticks have passed, one short of the four that are needed.
  Ticks(3.75f);
  EXPECT_EQ(waves_->_ActualWave, 1);
  Ticks(0.25f);
  EXPECT_EQ(waves_->_ActualWave, 2);
  // Finishing a wave pays 50 on top of the starting 500, and 100 points.
  EXPECT_EQ(vykreslipenize::penize, 550);
  EXPECT_TRUE(vykreslipenize::_UpdateMoney);
  EXPECT_EQ(waves_->_Score, 100);
  EXPECT_TRUE(waves_->_WaveStarted);
}

TEST_F(Waves, LastEnemyDyingEndsTheWaveThreeClearTicksLater) {
  // The tick that sends the only unit counts as clear: the unit joins on its own first frame.
  waves_->_Waves = {Wave{1, 0, 0, 0, 0, 0, 0}, Wave{0, 0, 0, 0, 0, 0, 0}};
  // Two ticks: the first sends the unit, the second finds it alive. That second tick adds nothing
  // but does not reset the count either, so one clear tick is already banked and three more
  // complete the four.
  Ticks(2.5f);
  ASSERT_EQ(controller_->_Enemies.size(), 1u);
  KillAllEnemies();
  Ticks(2.25f);  // ticks 3 and 4
  EXPECT_EQ(waves_->_ActualWave, 1);
  Ticks(0.25f);  // tick 5: the third clear tick after the death
  EXPECT_EQ(waves_->_ActualWave, 2);
}

TEST_F(Waves, ScoreOfAWaveThreeRunWithKills) {
  waves_->_Waves = {Wave{20, 0, 0, 0, 0, 1, 0}, Wave{0, 0, 0, 0, 0, 0, 0},
                    Wave{0, 0, 0, 0, 0, 0, 0}};
  // One private per tick takes 20 ticks, and the extra half second lets the last one register.
  Ticks(20.5f);
  ASSERT_EQ(controller_->_Enemies.size(), 21u);
  controller_->_Enemies[0]->tank = true;  // the first unit sent stands in for the tank
  KillAllEnemies();
  Ticks(8.0f);  // four clear ticks to wave 2, four more to wave 3
  EXPECT_EQ(waves_->_ActualWave, 3);
  // Two finished waves give 200, the 20 ordinary kills 1 each and the tank 10.
  EXPECT_EQ(waves_->_Score, 230);
  // 500 plus two wave rewards of 50; the kills bring no money.
  EXPECT_EQ(vykreslipenize::penize, 600);
}

TEST_F(Waves, EnemiesGrowWithTheWave) {
  waves_->_Waves = {Wave{0, 0, 0, 0, 0, 0, 0}};
  waves_->_ActualWave = 7;
  // Difficulty and level are set to large values to show that they do not affect survival enemies.
  initscript::playerdifficulty = 9.0f;
  initscript::playinglevel = 20;
  world_.Frame(kFrame);
  waves_->_PrivatesToSpawn = 1;
  waves_->SpawnEnemies();
  world_.Frame(kFrame);
  ASSERT_EQ(controller_->_Enemies.size(), 1u);
  // Health in wave 7 is 65 + 15 * 7 = 170, so 169 damage leaves the enemy alive and one more point
  // kills it.
  controller_->_Enemies[0]->TakeDamage(65 + 15 * 7 - 1);
  EXPECT_EQ(controller_->_Enemies.size(), 1u);
  controller_->_Enemies[0]->TakeDamage(1);
  EXPECT_TRUE(controller_->_Enemies.empty());
}

TEST_F(Waves, PastTheTableTheLastRowGrowsATenthPerWave) {
  waves_->_Waves = {Wave{1, 0, 0, 0, 0, 0, 0}, Wave{10, 3, 0, 1, 0, 2, 0}};
  struct Past {
    int wave;
    std::array<int, 7> pending;
  };
  // Growth is counted from the last row, here wave 2, and rounded up. Wave 3 multiplies by 1.1, so
  // 10 becomes 11 and 3 becomes 4 (from 3.3). Wave 7 multiplies by 1.5 and wave 12 by 2. Zero
  // stays zero, so no new kinds appear.
  for (const Past p : {Past{2, {10, 3, 0, 1, 0, 2, 0}}, Past{3, {11, 4, 0, 2, 0, 3, 0}},
                       Past{7, {15, 5, 0, 2, 0, 3, 0}}, Past{12, {20, 6, 0, 2, 0, 4, 0}}}) {
    waves_->_ActualWave = p.wave;
    waves_->_WaveStarted = false;
    waves_->StartWave();
    const auto pending = waves_->PendingCounters();
    for (std::size_t k = 0; k < pending.size(); ++k) {
      EXPECT_EQ(*pending[k], p.pending[k]) << "wave " << p.wave << ", kind " << k;
    }
  }
}

TEST_F(Waves, EndlessRunKeepsGoingWithoutWrapping) {
  waves_->_Waves = {Wave{0, 0, 0, 0, 0, 0, 0}};
  // Each value sits less than one reward from the limit: the score has room for 50 of 100 points,
  // and the money for 10 of 50.
  waves_->_ActualWave = INT_MAX - 1;
  waves_->_Score = INT_MAX - 50;
  vykreslipenize::penize = INT_MAX - 10;
  world_.Frame(kFrame);
  // A million units grown by a tenth for some two billion waves goes far beyond int, so the
  // counter must stop at INT_MAX.
  waves_->_Waves = {Wave{1000000, 0, 0, 0, 0, 0, 0}};
  waves_->_WaveStarted = false;
  banner_->TriggerNextWave();
  EXPECT_EQ(waves_->_ActualWave, INT_MAX);
  EXPECT_EQ(waves_->_Score, INT_MAX);
  EXPECT_EQ(vykreslipenize::penize, INT_MAX);
  EXPECT_EQ(waves_->_PrivatesToSpawn, INT_MAX);
}

TEST_F(Waves, WavesGoOnPastTheTableInPlay) {
  waves_->_Waves = {Wave{0, 0, 0, 0, 0, 0, 0}, Wave{1, 0, 0, 0, 0, 0, 0}};
  int killed = 0;
  // The limit of 120 seconds ends the loop if the waves ever stall.
  for (int second = 0; second < 120 && waves_->_ActualWave < 6; ++second) {
    Ticks(1.0f);
    killed += KillAllEnemies();
  }
  EXPECT_EQ(waves_->_ActualWave, 6);
  EXPECT_GE(killed, 1 + 2 + 2 + 2);  // waves 3 to 5 each send ceil(1.1 … 1.3) = 2
  // Five finished waves at 100 points, plus one point per kill.
  EXPECT_EQ(waves_->_Score, 5 * 100 + killed);
}

TEST(WaveInterstitial, ShownOnWaves8And12ThenEveryThirdFrom18) {
  for (int wave = 1; wave <= 40; ++wave) {
    // Wave 15 is a multiple of three but comes before 18, so nothing is shown there.
    const bool expected = wave == 8 || wave == 12 || (wave >= 18 && wave % 3 == 0);
    EXPECT_EQ(WaveText::ShowsInterstitial(wave), expected) << "wave " << wave;
  }
}

}  // namespace
