/*
 * Tests the two ways enemies enter a battle: the timed random stream of an enemyspawner and the
 * placeholders that swap themselves for one unit. Both fixtures write small templates to a
 * temporary data folder, step the world, and then tell what was sent from the names of the root
 * objects. initscript::fraction picks the side in all of them: 0 brings the "ger" templates, 1 the
 * "us" ones and 2 nothing. The pause flag and StopSpawnScript::canspawn are program-wide, so the
 * tests set or read them directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "battle/EnemyTankSpawner.h"
#include "battle/StandingEnemySpawner.h"
#include "battle/StopSpawnScript.h"
#include "battle/enemyAI.h"
#include "battle/enemyspawner.h"
#include "battle/gamecontrols.h"
#include "platform/data/instantiate.h"
#include "platform/scene_physics/box_collider.h"
#include "state/initscript.h"
#include "support_test_world.h"

namespace {

using support_testing::kFrame;

// Twelve marker templates: "ger1" … "ger6" for the Wehrmacht kinds, "us1" … "us6" for the US.
std::map<std::string, std::string> MarkerTemplates() {
  std::map<std::string, std::string> files;
  for (const char* side : {"ger", "us"}) {
    for (int k = 1; k <= 6; ++k) {
      // The object has no name field and is expected to take the name of its template file, which
      // is what lets Spawned count "ger1" and the rest by name.
      files["templates/" + std::string(side) + std::to_string(k) + ".json"] = R"({"object": {}})";
    }
  }
  return files;
}

class ReinforcementTest : public support_testing::SupportTest {
 protected:
  ReinforcementTest() {
    // The templates have to be readable by the first frame, since the first unit is due in it.
    UseTempData(MarkerTemplates());
    point_ = world_.CreateObject("EnemySpawnPoint");
    point_->set_position({10.0f, 0.5f, 80.0f});
    spawner_ = world_.CreateObject("Reinforcements")->Add<enemyspawner>();
    // The spawner has a separate field for each kind; the two arrays give them an index, so that
    // field k + 1 of a side gets the template numbered k + 1.
    fl::TemplateRef* ger[] = {&spawner_->enemysoldier1, &spawner_->enemysoldier2,
                              &spawner_->enemysoldier3, &spawner_->enemysoldier4,
                              &spawner_->enemysoldier5, &spawner_->enemysoldier6};
    fl::TemplateRef* us[] = {&spawner_->enemyUSsoldier1, &spawner_->enemyUSsoldier2,
                             &spawner_->enemyUSsoldier3, &spawner_->enemyUSsoldier4,
                             &spawner_->enemyUSsoldier5, &spawner_->enemyUSsoldier6};
    for (int k = 0; k < 6; ++k) {
      *ger[k] = {"ger" + std::to_string(k + 1)};
      *us[k] = {"us" + std::to_string(k + 1)};
    }
    spawner_->Enemyspawner = point_;
  }

  // Adds up the living units of all twelve names. Destroyed units drop out, so this is the number
  // present, not the number ever sent.
  int Spawned() const {
    int n = 0;
    for (const char* side : {"ger", "us"}) {
      for (int k = 1; k <= 6; ++k) n += CountNamed(side + std::to_string(k));
    }
    return n;
  }

  fl::SceneObject* point_ = nullptr;
  enemyspawner* spawner_ = nullptr;
};

TEST_F(ReinforcementTest, KindsFollowTheOddsOfTheOpposingSideOnTheSpawnersLine) {
  // Frames of 8 s pass every interval (at most 7 s), so each frame sends exactly one unit.
  constexpr int kSpawns = 4000;
  const struct {
    int fraction;
    const char* sent;
    const char* never;
  } sides[] = {{0, "ger", "us"}, {1, "us", "ger"}};
  const double odds[] = {0.40, 0.15, 0.15, 0.10, 0.10, 0.10};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.fraction);
    initscript::fraction = side.fraction;
    for (int i = 0; i < kSpawns; ++i) world_.Frame(8.0f);

    int total = 0;
    for (int k = 0; k < 6; ++k) {
      const int count = CountNamed(side.sent + std::to_string(k + 1));
      const double expected = kSpawns * odds[k];
      // Four standard deviations of a binomial count. For the first kind that is 4 * sqrt(4000 *
      // 0.4 * 0.6), about 124, so 1600 ± 124 passes; for a kind at 0.10 it is 400 ± 76. A narrower
      // band would make the random draw fail more often.
      const double spread = 4.0 * std::sqrt(kSpawns * odds[k] * (1.0 - odds[k]));
      EXPECT_NEAR(count, expected, spread) << "kind " << k + 1;
      EXPECT_EQ(CountNamed(side.never + std::to_string(k + 1)), 0);
      total += count;
    }
    EXPECT_EQ(total, kSpawns);
    for (fl::SceneObject* r : world_.roots()) {
      // The spawn point and the spawner are root objects too and must survive for the second side.
      if (r == point_ || r == &spawner_->object()) continue;
      const fl::Vec3 p = r->position();
      // The point stands at x = 10, so a unit may appear from 2 below to 3.5 above it in x, while
      // y and z stay those of the point.
      EXPECT_GE(p.x, 8.0f);
      EXPECT_LE(p.x, 13.5f);
      EXPECT_FLOAT_EQ(p.y, 0.5f);
      EXPECT_FLOAT_EQ(p.z, 80.0f);
      world_.Destroy(r);
    }
    // Clears the destroyed units away before the next side is counted. The frame has no length, so
    // no further unit should fall due and upset the exact total of the second pass.
    world_.Frame(0.0f);
  }
}

TEST_F(ReinforcementTest, ASideOtherThanUsOrWehrmachtSendsNobody) {
  initscript::fraction = 2;
  for (int i = 0; i < 50; ++i) world_.Frame(8.0f);
  EXPECT_EQ(Spawned(), 0);
}

TEST_F(ReinforcementTest, TheFirstUnitComesOnTheFirstUnpausedFrameAndAPauseDelaysTheRest) {
  gamecontrols::paused = true;
  Run(30.0f);
  EXPECT_EQ(Spawned(), 0) << "nothing while paused, however long";

  gamecontrols::paused = false;
  world_.Frame(kFrame);
  EXPECT_EQ(Spawned(), 1);

  // The next interval is at most 7 s of unpaused play; a pause in between does not count.
  Run(0.5f);
  // Read here rather than taken as 1, so the test does not depend on how short an interval can be.
  const int before = Spawned();
  gamecontrols::paused = true;
  Run(20.0f);
  EXPECT_EQ(Spawned(), before);
  gamecontrols::paused = false;
  // 7.1 s outlast the longest interval, so at least one more unit must come; several may, hence a
  // comparison instead of an exact count.
  Run(7.1f);
  EXPECT_GT(Spawned(), before);
}

TEST_F(ReinforcementTest, AnAllyReachingTheStopLineEndsTheStreamForTheMission) {
  fl::SceneObject* line = world_.CreateObject("StopLine");
  line->set_position({0.0f, 0.0f, 50.0f});
  auto* zone = line->Add<fl::BoxCollider>();
  zone->is_trigger = true;
  // Centred on z = 50 and 1 deep, the zone covers z from 49.5 to 50.5, so the walker at z = 40
  // starts well outside it.
  zone->size = {40.0f, 4.0f, 1.0f};
  line->Add<StopSpawnScript>();

  fl::SceneObject* walker = world_.CreateObject("Walker");
  walker->Add<fl::BoxCollider>();
  walker->set_position({0.0f, 0.0f, 40.0f});

  // An enemy crossing the line stops nothing.
  walker->set_tag("enemy");
  walker->set_position({0.0f, 0.0f, 50.0f});
  Run(0.2f);
  EXPECT_TRUE(StopSpawnScript::canspawn);
  // Takes the walker out again, so that its return as an ally is a fresh entry into the zone.
  walker->set_position({0.0f, 0.0f, 40.0f});
  Run(0.2f);

  walker->set_tag("ally");
  walker->set_position({0.0f, 0.0f, 50.0f});
  Run(0.2f);
  EXPECT_FALSE(StopSpawnScript::canspawn);
  const int sent = Spawned();
  // 30 s hold four of the longest intervals, so a stream that still ran would show. The short
  // pause afterwards checks that resuming play does not restart it.
  Run(30.0f);
  gamecontrols::paused = true;
  Run(1.0f);
  gamecontrols::paused = false;
  Run(30.0f);
  EXPECT_EQ(Spawned(), sent) << "no unit after the stop, also after a pause";

  // The next mission's stop line allows the stream again when it is made.
  world_.CreateObject("NextStopLine")->Add<StopSpawnScript>();
  EXPECT_TRUE(StopSpawnScript::canspawn);
}

// Placeholders: the side opposing the player, the chosen one of two templates, a tower guard
// marked as such, and the placeholder gone in every case.
class PlaceholderTest : public support_testing::SupportTest {
 protected:
  PlaceholderTest() {
    std::map<std::string, std::string> files;
    for (const char* name : {"ger_a", "ger_b", "us_a", "us_b"}) {
      // Each soldier carries an enemyAI, by which the soldier test picks the units out of the root
      // objects.
      files["templates/" + std::string(name) + ".json"] =
          R"({"object": {"tag": "enemy", "components": [{"type": "enemyAI",
              "fields": {"stojicienemy": true}}]}})";
    }
    files["templates/tank_ger.json"] = R"({"object": {}})";
    files["templates/tank_us.json"] = R"({"object": {}})";
    // The tank placeholder is itself a template, so its two tank references come from the data,
    // unlike the soldier placeholder, whose fields are set in code.
    files["templates/tank_placeholder.json"] =
        R"({"object": {"components": [{"type": "EnemyTankSpawner", "fields": {
            "enemytankUS": {"template": "tank_us"}, "enemytankGER": {"template": "tank_ger"}}}]}})";
    UseTempData(files);
    AddSceneController(false);
  }
};

TEST_F(PlaceholderTest, StationarySoldiersOfTheOpposingSide) {
  // fraction picks the side and spawnunit one template of its pair: 0 with 2 gives "ger_b". A
  // spawnunit of 3 or a fraction of 2 matches no template, yet the placeholder must still go.
  const struct {
    int fraction;
    int spawnunit;
    bool guard;
    const char* created;  // null: nothing
  } cases[] = {
      {0, 1, false, "ger_a"}, {0, 2, true, "ger_b"}, {1, 1, true, "us_a"},
      {1, 2, false, "us_b"},  {0, 3, true, nullptr}, {2, 1, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fraction) + "/" + std::to_string(c.spawnunit));
    initscript::fraction = c.fraction;
    fl::SceneObject* holder = world_.CreateObject("Placeholder");
    holder->set_position({3.0f, 0.0f, 60.0f});
    auto* placeholder = holder->Add<StandingEnemySpawner>();
    placeholder->USunit1 = {"us_a"};
    placeholder->USunit2 = {"us_b"};
    placeholder->GERunit1 = {"ger_a"};
    placeholder->GERunit2 = {"ger_b"};
    placeholder->spawnunit = c.spawnunit;
    placeholder->JeStrazNaVezi = c.guard;
    // A Ref tests false once its object is gone, which a raw pointer could not show.
    const fl::Ref<fl::SceneObject> placeholder_object = holder;
    world_.Frame(kFrame);

    EXPECT_FALSE(placeholder_object) << "the placeholder removes itself";
    int units = 0;
    for (fl::SceneObject* r : world_.roots()) {
      auto* unit = r->Get<enemyAI>();
      if (!unit) continue;
      ++units;
      // Ends the test if a unit appears where none is due, because the next line would otherwise
      // compare a name with a null pointer.
      ASSERT_NE(c.created, nullptr);
      EXPECT_EQ(r->name(), c.created);
      EXPECT_EQ(r->position(), fl::Vec3(3.0f, 0.0f, 60.0f));
      EXPECT_EQ(unit->StrazNaVezi, c.guard);
      world_.Destroy(r);
    }
    EXPECT_EQ(units, c.created ? 1 : 0);
    // Lets the destroyed unit leave the world, so the next case counts its own unit alone.
    world_.Frame(kFrame);
  }
}

TEST_F(PlaceholderTest, TheEnemyTankOfTheOpposingSide) {
  const struct {
    int fraction;
    const char* created;
  } cases[] = {{0, "tank_ger"}, {1, "tank_us"}, {2, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    initscript::fraction = c.fraction;
    const fl::Ref<fl::SceneObject> placeholder =
        fl::Spawn("tank_placeholder", {1.0f, 0.0f, 70.0f}, fl::IdentityRotation());
    world_.Frame(kFrame);
    EXPECT_FALSE(placeholder);
    // created is checked for null first, since a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(CountNamed("tank_ger"), c.created && std::string(c.created) == "tank_ger" ? 1 : 0);
    EXPECT_EQ(CountNamed("tank_us"), c.created && std::string(c.created) == "tank_us" ? 1 : 0);
    for (fl::SceneObject* r : world_.roots()) {
      // rfind with position 0 is a prefix test, so it catches whichever tank was made.
      if (r->name().rfind("tank_", 0) == 0) world_.Destroy(r);
    }
    world_.Frame(kFrame);
  }
}

}  // namespace
