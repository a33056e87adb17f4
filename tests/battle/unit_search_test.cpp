/*
 * Checks how units pick a target, halt, aim, fire and walk on, and how the controller finds the
 * closest registered enemy. One table of searches runs for both sides. The combat tests pit a
 * shooter against a target whose short sight keeps it from answering, and then time the hits in
 * frames. Speed serves as the sign of a unit's state: its own walking speed, 0.0001 once engaged,
 * or 0 when paused or holding.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "battle/gamecontrols.h"
#include "unit_field.h"

namespace {

using unit_testing::kFrame;

struct SearchCase {
  const char* name;
  std::vector<float> opponents_z;  // in registration order; the searcher stands at z = 0
  float sight;
  // Kept apart from the nearest one because an opponent beyond sight is still recorded as nearest
  // without being engaged.
  int engaged;  // index of the opponent engaged, -1 for none
  int nearest;  // index of the opponent found nearest, -1 for none
};

// The sight limit is inclusive: an opponent at 9.0 is engaged, one at 9.01 is only recorded as
// nearest. Distance counts in both directions, so -3 beats 5, and at equal distance the one
// registered first wins.
const SearchCase kSearches[] = {
    {"closest_within_sight", {5.0f, -3.0f, 8.0f}, 9.0f, 1, 1},
    {"tie_keeps_the_earlier_registered", {-4.0f, 4.0f}, 9.0f, 0, 0},
    {"exactly_at_sight_range", {9.0f}, 9.0f, 0, 0},
    {"just_beyond_sight_range", {9.01f}, 9.0f, -1, 0},
    {"no_opponent_at_all", {}, 9.0f, -1, -1},
};

class UnitSearch : public unit_testing::UnitField,
                   public ::testing::WithParamInterface<SearchCase> {};

TEST_P(UnitSearch, AllyEngagesTheClosestEnemyWithinSightOrWalksOn) {
  const SearchCase& c = GetParam();
  allyAI* ally = AddAlly({0, 0, 0}, [&](allyAI& a) { a.dohlednost = c.sight; });
  std::vector<enemyAI*> enemies;
  for (float z : c.opponents_z) enemies.push_back(AddEnemy({0, 0, z}));
  // This single frame has to cover both the registration of the opponents and the searcher's first
  // search.
  world_.Frame(kFrame);

  EXPECT_EQ(ally->otacejse, c.engaged >= 0);
  EXPECT_EQ(ally->nearestEnemy.get(), c.nearest >= 0 ? &enemies[c.nearest]->object() : nullptr);
  auto* agent = ally->object().Get<fl::NavAgent>();
  if (c.engaged >= 0) {
    EXPECT_EQ(ally->target.get(), &enemies[c.engaged]->object());
    // An engaged unit keeps a tiny speed and its target's position as destination. The comparison
    // is tight enough that a speed of 0 would fail here.
    EXPECT_FLOAT_EQ(agent->speed(), 0.0001f);
    EXPECT_EQ(agent->destination(), fl::Vec3(0, 0, c.opponents_z[c.engaged]));
  } else {
    EXPECT_EQ(ally->target.get(), ally_goal_);
    EXPECT_FLOAT_EQ(agent->speed(), ally->rychlost);
    EXPECT_EQ(agent->destination(), ally_goal_->position());
  }
}

TEST_P(UnitSearch, EnemyEngagesTheClosestAllyWithinSightOrWalksOn) {
  const SearchCase& c = GetParam();
  enemyAI* enemy = AddEnemy({0, 0, 0}, [&](enemyAI& e) { e.dohlednost = c.sight; });
  std::vector<allyAI*> allies;
  for (float z : c.opponents_z) allies.push_back(AddAlly({0, 0, z}));
  world_.Frame(kFrame);

  EXPECT_EQ(enemy->otacejse, c.engaged >= 0);
  EXPECT_EQ(enemy->nearestEnemy.get(), c.nearest >= 0 ? &allies[c.nearest]->object() : nullptr);
  if (c.engaged >= 0) {
    EXPECT_FLOAT_EQ(Speed(*enemy), 0.0001f);
  } else {
    EXPECT_EQ(enemy->target.get(), enemy_goal_);
    EXPECT_FLOAT_EQ(Speed(*enemy), enemy->rychlost);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitSearch, ::testing::ValuesIn(kSearches),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

using UnitRegistry = unit_testing::UnitField;

TEST_F(UnitRegistry, ClosestFollowsUnitsLeavingAtOnceAndMovingByTheNextFrame) {
  enemyAI* a = AddEnemy({0, 0, 5});
  enemyAI* b = AddEnemy({0, 0, 3});
  enemyAI* c = AddEnemy({0, 0, 8});
  world_.Frame(kFrame);  // all three register
  // Receives the squared distance: 9 for the enemy at z = 3 and 25 for the one at z = 5.
  float d_sq = 0.0f;
  EXPECT_EQ(controller_->ClosestEnemy({0, 0, 0}, d_sq), b);
  EXPECT_NEAR(d_sq, 9.0f, 1e-3f);

  controller_->UnRegistEnemy(b);  // in the middle of the frame
  EXPECT_EQ(controller_->ClosestEnemy({0, 0, 0}, d_sq), a);
  EXPECT_NEAR(d_sq, 25.0f, 1e-3f);

  c->object().set_position({0, 0, 1});
  // A changed position needs this frame before the search must reflect it, whereas leaving the
  // register counts at once.
  world_.Frame(kFrame);
  EXPECT_EQ(controller_->ClosestEnemy({0, 0, 0}, d_sq), c);
  controller_->UnRegistEnemy(a);
  controller_->UnRegistEnemy(c);
  EXPECT_EQ(controller_->ClosestEnemy({0, 0, 0}, d_sq), nullptr);
  // With nobody left the distance is infinity, so a caller comparing it with a range finds nothing
  // in reach.
  EXPECT_EQ(d_sq, std::numeric_limits<float>::infinity());
}

class UnitCombat : public unit_testing::UnitField {
 protected:
  // Frames until `health` first changes, and the times it changes in the next second.
  struct Hits {
    int first_frame = -1;
    int in_next_second = 0;
  };
  // Takes the health by reference so that each frame reads the live value; the unit must therefore
  // survive all 240 frames. The first change sets first_frame, counted from 1, and is not part of
  // in_next_second. Several hits within one frame count as one change. Without any hit first_frame
  // stays -1.
  Hits Watch(const int& health) {
    Hits h;
    int last = 0;
    for (int frame = 1; frame <= 240; ++frame) {
      world_.Frame(kFrame);
      if (frame == 1) last = health;  // the first frame sets the health up
      if (health == last) continue;
      last = health;
      if (h.first_frame < 0) {
        h.first_frame = frame;
      } else if (frame <= h.first_frame + 60) {
        ++h.in_next_second;
      }
    }
    return h;
  }
};

TEST_F(UnitCombat, InfantryHaltsAimsThenFiresAtHalfItsBulletTimer) {
  allyAI* ally = AddAlly({0, 0, 0}, [](allyAI& a) {
    a.damage = 1;
    a.bullettimer = 0.2f;
  });
  enemyAI* enemy = AddEnemy({0, 0, 6}, [](enemyAI& e) {
    // With 1 damage per shot, 1000 health outlasts the whole watch, and each shot shows as a
    // change.
    e.zivoty = 1000;
    e.dohlednost = 1.0f;  // it does not answer
  });
  const Hits hits = Watch(enemy->zivoty);

  // Engaged after the first frame's search, the first shot needs 0.65 s of aiming.
  EXPECT_GE(hits.first_frame * kFrame, 0.65f);
  EXPECT_LE(hits.first_frame * kFrame, 0.70f);
  // The shot timer grows at twice the frame time, so a bullettimer of 0.2 is reached every 0.1 s,
  // which makes ten shots in the second after the first.
  EXPECT_EQ(hits.in_next_second, 10);  // one shot per 0.1 s
  EXPECT_FLOAT_EQ(Speed(*ally), 0.0001f);
}

TEST_F(UnitCombat, EnemyTakesTheSameAimAndPace) {
  allyAI* target = AddAlly({0, 0, 0}, [](allyAI& a) {
    a.zivoty = 1000;
    a.dohlednost = 1.0f;
  });
  enemyAI* enemy = AddEnemy({0, 0, 6}, [](enemyAI& e) {
    e.damage = 1;
    e.bullettimer = 0.2f;
    // The mission bonus is switched off for this enemy. The test counts changes of health, not
    // their size.
    e._ActiveDamageBonus = false;
  });
  const Hits hits = Watch(target->zivoty);
  EXPECT_GE(hits.first_frame * kFrame, 0.65f);
  EXPECT_LE(hits.first_frame * kFrame, 0.70f);
  EXPECT_EQ(hits.in_next_second, 10);
  EXPECT_FLOAT_EQ(Speed(*enemy), 0.0001f);
}

TEST_F(UnitCombat, TankShellsItsTargetAfterALongerAim) {
  allyAI* tank = AddAllyTank({0, 0, 0});
  tank->bullettimer = 2.2f;
  AddEnemy({0, 0, 6}, [](enemyAI& e) { e.dohlednost = 1.0f; });
  // The aim takes 0.95 s, but the shot timer must also reach bullettimer (growing at twice
  // the frame time): the first shell comes at 1.1 s, the next 1.1 s later.
  Run(1.05f);
  // The checks fall at 1.05, 1.2, 2.15 and 2.3 s, on either side of the shells due at 1.1 and 2.2
  // s. The first shell's marker stays in the world, so the second brings the count to 2.
  EXPECT_EQ(CountNamed("Shell"), 0);
  Run(0.15f);
  EXPECT_EQ(CountNamed("Shell"), 1);
  Run(0.95f);
  EXPECT_EQ(CountNamed("Shell"), 1);
  Run(0.15f);
  EXPECT_EQ(CountNamed("Shell"), 2);
}

TEST_F(UnitCombat, AllyWalksOnOnceItsTargetHasDied) {
  allyAI* ally = AddAlly({0, 0, 0}, [](allyAI& a) { a.damage = 500; });
  enemyAI* enemy = AddEnemy({0, 0, 6}, [](enemyAI& e) { e.dohlednost = 1.0f; });
  fl::Ref<enemyAI> watched = enemy;
  // The first shot comes within about 0.7 s and its 500 damage kills, so the enemy is gone by 0.8
  // s. The rest of the test means nothing otherwise, hence the ASSERT.
  Run(0.8f);
  ASSERT_FALSE(watched);
  Run(0.5f);  // the next search
  EXPECT_FALSE(ally->otacejse);
  EXPECT_FLOAT_EQ(Speed(*ally), ally->rychlost);
  EXPECT_EQ(ally->object().Get<fl::NavAgent>()->destination(), ally_goal_->position());
}

TEST_F(UnitCombat, PauseFreezesSearchesAndTheFirstSearchAfterItRunsAtOnce) {
  allyAI* ally = AddAlly({0, 0, 0});
  world_.Frame(kFrame);
  gamecontrols::paused = true;
  enemyAI* enemy = AddEnemy({0, 0, 30});
  Run(0.1f);
  enemy->object().set_position({0, 0, 5});  // walks into sight while everyone is frozen
  Run(2.0f);
  EXPECT_FALSE(ally->otacejse);
  EXPECT_FLOAT_EQ(Speed(*ally), 0.0f);

  gamecontrols::paused = false;
  // One frame must be enough: the search that fell due during the pause may not wait for another
  // interval.
  world_.Frame(kFrame);
  EXPECT_TRUE(ally->otacejse);
  EXPECT_FLOAT_EQ(Speed(*ally), 0.0001f);
}

TEST_F(UnitCombat, InfantryWalksOnAfterAPauseWithOrWithoutAnAnimator) {
  for (const bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "animated" : "no animator");
    allyAI* ally = AddAlly({0, 0, 0}, [&](allyAI& a) {
      if (!animated) a.myanimator = nullptr;
    });
    // Placed 40 units to the side so that neither unit engages the other and both should return to
    // walking speed.
    enemyAI* enemy = AddEnemy({40, 0, 0});  // the fixture's enemies have no animator
    world_.Frame(kFrame);
    // Two rounds, because resuming once does not show that the walking speed also survives a
    // second pause.
    for (int pause = 0; pause < 2; ++pause) {
      gamecontrols::paused = true;
      Run(0.5f);
      EXPECT_FLOAT_EQ(Speed(*ally), 0.0f);
      EXPECT_FLOAT_EQ(Speed(*enemy), 0.0f);
      gamecontrols::paused = false;
      world_.Frame(kFrame);
      EXPECT_FLOAT_EQ(Speed(*ally), ally->rychlost);
      EXPECT_FLOAT_EQ(Speed(*enemy), enemy->rychlost);
    }
    // Clears the field, so the pass without an animator does not meet the units of the first.
    world_.Destroy(&ally->object());
    world_.Destroy(&enemy->object());
    world_.Frame(kFrame);
  }
}

TEST_F(UnitCombat, HoldingUnitTurnsAndFiresWithoutCreeping) {
  allyAI* ally = AddAlly({0, 0, 0}, [](allyAI& a) { a.stojim = true; });
  AddEnemy({0, 0, 6});
  world_.Frame(kFrame);
  EXPECT_TRUE(ally->otacejse);
  // Exactly 0 here, not the 0.0001 of an engaged unit that was walking.
  EXPECT_FLOAT_EQ(Speed(*ally), 0.0f);
}

}  // namespace
