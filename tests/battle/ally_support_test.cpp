/*
 * Checks how allied units answer tagged trigger volumes: healing, encouragement, flag zones and
 * march orders. A test adds units, runs a frame, places a volume over them, advances time and then
 * reads the units' fields or counts spawned objects by name. The march tests also read the voice
 * lock, static state that the units share.
 */
#include <gtest/gtest.h>

#include "battle/gamecontrols.h"
#include "unit_field.h"

namespace {

using unit_testing::kFrame;

class AllySupport : public unit_testing::UnitField {
 protected:
  // A pulse touches the unit for one fixed step and is gone.
  void Pulse(const char* tag, fl::Vec3 at) {
    fl::Collider& pulse = Volume(tag, at + fl::Vec3{0, 1, 0}, {1, 1, 1});
    Run(0.05f);
    world_.Destroy(&pulse.object());
    Run(0.05f);
  }
};

TEST_F(AllySupport, HealingPulseMendsFiveUpToFullHealthAndHidesTheBar) {
  allyAI* ally = AddAlly({0, 0, 0});  // 80 at difficulty 0
  world_.Frame(kFrame);
  ally->TakeDamage(12);
  Pulse("allyheal", {0, 0, 0});
  EXPECT_EQ(ally->zivoty, 73);
  EXPECT_EQ(CountNamed("HealSparkle"), 1);
  Pulse("allyheal", {0, 0, 0});
  Pulse("allyheal", {0, 0, 0});
  // The two further pulses take 73 to 78 and then to 83, which is cut to 80.
  EXPECT_EQ(ally->zivoty, 80);
  EXPECT_FALSE(BarShown(*ally));
  Pulse("allyheal", {0, 0, 0});  // at full health nothing happens
  EXPECT_EQ(ally->zivoty, 80);
  // The three pulses that mended something left a sparkle each; the fourth left none.
  EXPECT_EQ(CountNamed("HealSparkle"), 3);
}

TEST_F(AllySupport, HealingPulseDoesNotMendTanks) {
  allyAI* tank = AddAllyTank({0, 0, 0});
  world_.Frame(kFrame);
  tank->TakeDamage(tank->zivoty / 2);  // wounded, not killed: a dead tank leaves the scene
  const int wounded = tank->zivoty;
  Pulse("allyheal", {0, 0, 0});
  EXPECT_EQ(tank->zivoty, wounded);
}

TEST_F(AllySupport, EncouragementGivesInfantryTwoDamageOnceInItsLife) {
  allyAI* soldier = AddAlly({0, 0, 0}, [](allyAI& a) { a.damage = 10; });
  allyAI* commander = AddAlly({0, 0, 4}, [](allyAI& a) {
    a.commander = true;
    a.damage = 5;
  });
  allyAI* tank = AddAllyTank({0, 0, 8});
  tank->damage = 500;
  world_.Frame(kFrame);
  for (int pulse = 0; pulse < 2; ++pulse) {
    // The units stand 4 apart so that a pulse reaches one of them at a time. The second round
    // shows that the soldier's 10 becomes 12 and not 14.
    for (float z : {0.0f, 4.0f, 8.0f}) Pulse("allybuff", {0, 0, z});
  }
  EXPECT_EQ(soldier->damage, 12);
  EXPECT_EQ(commander->damage, 5);
  EXPECT_EQ(tank->damage, 500);
}

TEST_F(AllySupport, MedicAndCommanderSendTheirPulsesOnTheirTimers) {
  AddAlly({0, 0, 0}, [](allyAI& a) { a.medic = true; });
  AddAlly({0, 0, 20}, [](allyAI& a) { a.commander = true; });
  // The extra 0.1 s clears the beats at 6 s: 2, 4 and 6 for the medic, 3 and 6 for the commander.
  Run(6.1f);
  EXPECT_EQ(CountNamed("HealPulse"), 3);  // every 2 s
  EXPECT_EQ(CountNamed("BuffPulse"), 2);  // every 3 s
}

TEST_F(AllySupport, UnitHoldsAShortWayIntoAFlagZone) {
  allyAI* ally = AddAlly({0, 0, 0});
  world_.Frame(kFrame);
  Volume("flagholder", {0, 1, 0}, {6, 2, 6});
  Run(1.3f);
  EXPECT_FALSE(ally->stojim);  // walks on for 1.4 … 1.9 s
  // The first check at 1.3 s precedes the shortest wait and the second at 2.0 s follows the
  // longest, whatever wait was drawn.
  Run(0.7f);
  EXPECT_TRUE(ally->stojim);
  Run(0.5f);  // the next search keeps it standing
  EXPECT_FLOAT_EQ(Speed(*ally), 0.0f);
}

TEST_F(AllySupport, UnitLeavingAFlagZoneEarlyHoldsAtOnce) {
  allyAI* ally = AddAlly({0, 0, 0});
  world_.Frame(kFrame);
  fl::Collider& zone = Volume("flagholder", {0, 1, 0}, {6, 2, 6});
  Run(0.5f);
  EXPECT_FALSE(ally->stojim);
  // The contact ends at 0.5 s, well before the walk-on time could run out, so the stop must come
  // from leaving the zone.
  zone.object().set_position({0, 1, 40});
  Run(0.1f);
  EXPECT_TRUE(ally->stojim);
}

TEST_F(AllySupport, MarchOrderReleasesHoldingUnitsWithOneGoVoice) {
  allyAI* first = AddAlly({0, 0, 0}, [](allyAI& a) { a.stojim = true; });
  allyAI* second = AddAlly({1, 0, 0}, [](allyAI& a) { a.stojim = true; });
  allyAI* walker = AddAlly({-1, 0, 0});
  world_.Frame(kFrame);
  Volume("marsh", {0, 1, 0}, {8, 2, 8});
  Run(0.1f);
  EXPECT_FALSE(first->stojim);
  EXPECT_FALSE(second->stojim);
  EXPECT_FALSE(walker->stojim);
  EXPECT_EQ(CountNamed("GoUS"), 1);
  EXPECT_EQ(CountNamed("GoGER"), 0);
  // The first voice closes canplaygo, which keeps the second unit silent, and raises loadgo, on
  // which the controller later opens the lock again.
  EXPECT_FALSE(initscript::canplaygo);
  EXPECT_TRUE(gamecontrols::loadgo);
  Run(0.5f);  // the next search gives them their pace again
  EXPECT_FLOAT_EQ(Speed(*first), first->rychlost);
}

TEST_F(AllySupport, MarchOrderPlaysTheWehrmachtVoiceForThatSide) {
  initscript::fraction = 1;
  AddAlly({0, 0, 0}, [](allyAI& a) { a.stojim = true; });
  world_.Frame(kFrame);
  Volume("marsh", {0, 1, 0}, {4, 2, 4});
  Run(0.1f);
  EXPECT_EQ(CountNamed("GoGER"), 1);
  EXPECT_EQ(CountNamed("GoUS"), 0);
}

TEST_F(AllySupport, MarchOrderLeavesWalkingUnitsSilent) {
  allyAI* walker = AddAlly({0, 0, 0});
  world_.Frame(kFrame);
  Volume("marsh", {0, 1, 0}, {4, 2, 4});
  Run(0.1f);
  EXPECT_FALSE(walker->stojim);
  EXPECT_EQ(CountNamed("GoUS"), 0);
  EXPECT_TRUE(initscript::canplaygo);
}

}  // namespace
