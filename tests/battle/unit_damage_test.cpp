/*
 * Checks what hits do to units: death, wreck, health bar and hit effects, starting strength and
 * explosion damage. Each test places units through the shared fixture and runs one frame before
 * striking, because a unit works out its final health in that frame from the base value set before
 * it. Settings held in static variables are therefore written before that frame. Results are read
 * from unit fields and by counting spawned objects by name, and the parameterised suites run one
 * test body over a table of cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "unit_field.h"

namespace {

using unit_testing::kFrame;

class UnitDeath : public unit_testing::UnitField {};

// The fixture starts the money at 500, so one reward of 40 gives 540, and a second payment for the
// second hit would give 580. Both hits fall between two frames, so the first must take full effect
// at once: the enemy leaves the controller's list and loses its tag before the second arrives.
TEST_F(UnitDeath, EnemyHitTwiceInItsDeathFrameDiesOnceAndPaysOnce) {
  enemyAI* enemy = AddEnemy({0, 0, 0}, [](enemyAI& e) { e.odmena = 40; });
  world_.Frame(kFrame);
  // The reference turns false when the unit component goes, while the object named Enemy stays.
  // That is how the test tells the end of the unit from the end of its body.
  fl::Ref<enemyAI> watched = enemy;
  fl::SceneObject* body = &enemy->object();

  enemy->TakeDamage(1000);
  enemy->TakeDamage(1000);
  EXPECT_EQ(vykreslipenize::penize, 540);
  EXPECT_TRUE(vykreslipenize::_UpdateMoney);
  EXPECT_TRUE(controller_->_Enemies.empty());
  EXPECT_TRUE(body->HasTag("Untagged"));
  EXPECT_EQ(CountNamed("HitPart"), 4);  // one hit and the three of the death

  world_.Frame(kFrame);
  EXPECT_FALSE(watched);
  EXPECT_EQ(CountNamed("Enemy"), 1);  // the body lies on
}

TEST_F(UnitDeath, AllyHitTwiceInItsDeathFrameDiesOnce) {
  allyAI* ally = AddAlly({0, 0, 0});
  world_.Frame(kFrame);
  fl::SceneObject* body = &ally->object();
  ally->TakeDamage(1000);
  ally->TakeDamage(1000);
  EXPECT_TRUE(controller_->_Allies.empty());
  EXPECT_TRUE(body->HasTag("Untagged"));
  EXPECT_EQ(CountNamed("HitPart"), 4);
  // The bar is already marked for destruction within the frame of the death, though the object can
  // still be found.
  EXPECT_TRUE(body->FindChild("Bar")->destroying());
}

struct BodyCase {
  const char* name;
  bool tower_guard;
  // Seconds the body stays after the death.
  float lies_for;
};

class EnemyBody : public unit_testing::UnitField, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(EnemyBody, LiesForItsTimeThenGoes) {
  const BodyCase& c = GetParam();
  enemyAI* enemy = AddEnemy({0, 0, 0}, [&](enemyAI& e) { e.StrazNaVezi = c.tower_guard; });
  world_.Frame(kFrame);
  enemy->TakeDamage(1000);
  // With 15 s the body is looked for at 14.9 s and again at 15.1 s, so the removal may fall
  // anywhere within that 0.2 s window. A tower guard gets the same time as a soldier.
  Run(c.lies_for - 0.1f);
  EXPECT_EQ(CountNamed("Enemy"), 1);
  Run(0.2f);
  EXPECT_EQ(CountNamed("Enemy"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyBody,
                         ::testing::Values(BodyCase{"soldier", false, 15.0f},
                                           BodyCase{"tower_guard", true, 15.0f}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(UnitDeath, TankWreckBlocksPathsForThirtySeconds) {
  allyAI* tank = AddAllyTank({0, 0, 0});
  world_.Frame(kFrame);
  fl::NavObstacle* obstacle = tank->TankBody->Get<fl::NavObstacle>();
  EXPECT_FALSE(obstacle->enabled());
  // The obstacle is switched on inside the call, with no frame in between. The hull, not the unit
  // riding on it, is then counted at 29.9 s and at 30.1 s.
  tank->TakeDamage(5000);
  EXPECT_TRUE(obstacle->enabled());
  Run(29.9f);
  EXPECT_EQ(CountNamed("Hull"), 1);
  Run(0.2f);
  EXPECT_EQ(CountNamed("Hull"), 0);
}

TEST_F(UnitDeath, BarAppearsOnceWoundedAndFillsWithTheHealthLeft) {
  allyAI* ally = AddAlly({0, 0, 0});  // 65 + 15 at difficulty 0
  world_.Frame(kFrame);
  EXPECT_FALSE(BarShown(*ally));
  ally->TakeDamage(20);
  EXPECT_TRUE(BarShown(*ally));
  EXPECT_FLOAT_EQ(BarFill(*ally), 60.0f / 80.0f);
}

struct BloodCase {
  const char* name;
  int blood_on;
  const char* effect;  // what every hit throws
  // Both counts are running totals for one unit. With blood on, the first hit throws 1 and the
  // deadly one 1 + 3 more, which makes 5. With blood off it is 1 + 1 = 2, as the death adds
  // nothing.
  int after_hit;
  int after_death;
};

class Blood : public unit_testing::UnitField, public ::testing::WithParamInterface<BloodCase> {};

// With blood off a hit still shows: a puff of dust with the sparks, and the death pours nothing.
TEST_P(Blood, HitEffectsFollowTheSetting) {
  const BloodCase& c = GetParam();
  initscript::bloodOn = c.blood_on;
  const char* other = std::string(c.effect) == "HitPart" ? "HitPuff" : "HitPart";
  allyAI* ally = AddAlly({0, 0, 0});
  enemyAI* enemy = AddEnemy({0, 0, 50});
  world_.Frame(kFrame);
  ally->TakeDamage(1);
  enemy->TakeDamage(1);
  // Doubled because the ally and the enemy were each hit once.
  EXPECT_EQ(CountNamed(c.effect), 2 * c.after_hit);
  ally->TakeDamage(1000);
  enemy->TakeDamage(1000);
  EXPECT_EQ(CountNamed(c.effect), 2 * c.after_death);
  EXPECT_EQ(CountNamed(other), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Blood,
                         ::testing::Values(BloodCase{"on", 1, "HitPart", 1, 5},
                                           BloodCase{"off", 0, "HitPuff", 1, 2}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct AllyHealthCase {
  const char* name;
  float difficulty;
  int base;
  int health;
};

class AllyHealth : public unit_testing::UnitField,
                   public ::testing::WithParamInterface<AllyHealthCase> {};

// Health is base + 15 - 4 × the whole part of the difficulty: 65 + 15 - 60 = 20 at 15, and 350 +
// 15 - 4 = 361 at 1. At 2.9 only two points count, giving 72, where rounding up to 3 would give
// 68.
TEST_P(AllyHealth, DifficultyTakesFourPerWholePoint) {
  const AllyHealthCase& c = GetParam();
  initscript::playerdifficulty = c.difficulty;
  allyAI* ally = AddAlly({0, 0, 0}, [&](allyAI& a) { a.zivoty = c.base; });
  world_.Frame(kFrame);
  EXPECT_EQ(ally->zivoty, c.health);
}

INSTANTIATE_TEST_SUITE_P(Cases, AllyHealth,
                         ::testing::Values(AllyHealthCase{"easiest", 0.0f, 65, 80},
                                           AllyHealthCase{"hardest", 15.0f, 65, 20},
                                           AllyHealthCase{"fraction_dropped", 2.9f, 65, 72},
                                           AllyHealthCase{"machine_gunner", 1.0f, 350, 361}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct EnemyStrengthCase {
  const char* name;
  bool survival;
  int mission;
  float difficulty;
  bool damage_bonus;
  int health;
  int damage;
};

class EnemyStrength : public unit_testing::UnitField,
                      public ::testing::WithParamInterface<EnemyStrengthCase> {};

// Outside survival each mission adds 5 health, and 15 more come from mission 3 on: mission 14
// gives 65 + 70 + 15 = 150. In the mission 10 case difficulty 5.7 accounts for the other 30 of
// 160. The damage bonus is one per mission up to 8, so missions 10 and 14 both reach 4 + 8 = 12.
// Mission 15 adds one more point even without the bonus, hence 13 or 5.
TEST_P(EnemyStrength, GrowsWithMissionAndDifficultyOrWave) {
  const EnemyStrengthCase& c = GetParam();
  controller_->_IsSurvivalMode = c.survival;
  initscript::playinglevel = c.mission;
  initscript::playerdifficulty = c.difficulty;
  enemyAI* enemy = AddEnemy({0, 0, 0}, [&](enemyAI& e) { e._ActiveDamageBonus = c.damage_bonus; });
  world_.Frame(kFrame);
  EXPECT_EQ(enemy->zivoty, c.health);
  EXPECT_EQ(enemy->damage, c.damage);
}

// Base 65 health, 4 damage.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyStrength,
    ::testing::Values(EnemyStrengthCase{"mission1", false, 1, 0.0f, true, 70, 5},
                      EnemyStrengthCase{"mission2_no_plus15", false, 2, 0.0f, true, 75, 6},
                      EnemyStrengthCase{"mission3_plus15", false, 3, 0.0f, true, 95, 7},
                      EnemyStrengthCase{"mission10_difficulty5", false, 10, 5.7f, true, 160, 12},
                      EnemyStrengthCase{"mission14_bonus_capped", false, 14, 0.0f, true, 150, 12},
                      EnemyStrengthCase{"mission15_extra_point", false, 15, 0.0f, true, 155, 13},
                      EnemyStrengthCase{"mission15_no_bonus", false, 15, 0.0f, false, 155, 5},
                      EnemyStrengthCase{"survival_ignores_mission", true, 10, 5.0f, true, 65, 4}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct ContactCase {
  const char* name;
  bool ally;
  bool survival;
  bool woundable;  // allies: survival explosions of the own side wound this unit
  const char* tag;
  int damage;
};

class Explosion : public unit_testing::UnitField,
                  public ::testing::WithParamInterface<ContactCase> {};

TEST_P(Explosion, WoundsByTagAndMode) {
  const ContactCase& c = GetParam();
  controller_->_IsSurvivalMode = c.survival;
  allyAI* ally = AddAlly({0, 0, 0}, [&](allyAI& a) {
    // The ally gains 15 at difficulty 0 and so starts at 1000. Both units need more than the
    // largest blast of 500, since their health is read after it and they must still be alive.
    a.zivoty = 985;
    a._SurvivalCanBeWoundedByExplosion = c.woundable;
  });
  enemyAI* enemy = AddEnemy({0, 0, 50}, [](enemyAI& e) { e.zivoty = 1000; });
  world_.Frame(kFrame);
  // Read after the first frame, so that the health added there is not mistaken for a negative
  // wound.
  const int before = c.ally ? ally->zivoty : enemy->zivoty;
  // The volume is put on the unit under test; the other stands 50 units away, far outside the box.
  Volume(c.tag, c.ally ? fl::Vec3{0, 1, 0} : fl::Vec3{0, 1, 50}, {2, 2, 2});
  // The volume overlaps the unit for several frames, yet the table expects the loss of a single
  // blast, so a blast must not wound again in each frame.
  Run(0.1f);
  EXPECT_EQ(before - (c.ally ? ally->zivoty : enemy->zivoty), c.damage);
}

// Survival changes which tags count. An enemy loses 500 to "exploze" in the campaign and nothing
// in survival, where "SurvivalTankExploze" takes 200 instead. An ally is hurt by "exploze" only
// when survival and its own flag are both set, while "enemyexploze" costs it 500 in either mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, Explosion,
    ::testing::Values(
        ContactCase{"ally_enemy_side_blast", true, false, false, "enemyexploze", 500},
        ContactCase{"ally_enemy_side_blast_survival", true, true, false, "enemyexploze", 500},
        ContactCase{"ally_own_blast_campaign", true, false, true, "exploze", 0},
        ContactCase{"ally_own_blast_survival_unmarked", true, true, false, "exploze", 0},
        ContactCase{"ally_own_blast_survival_marked", true, true, true, "exploze", 200},
        ContactCase{"enemy_player_blast", false, false, false, "exploze", 500},
        ContactCase{"enemy_player_blast_survival", false, true, false, "exploze", 0},
        ContactCase{"enemy_tank_shell_survival", false, true, false, "SurvivalTankExploze", 200},
        ContactCase{"enemy_tank_shell_campaign", false, false, false, "SurvivalTankExploze", 0},
        ContactCase{"enemy_own_side_blast", false, false, false, "enemyexploze", 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
