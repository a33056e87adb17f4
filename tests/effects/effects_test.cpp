/*
 * Checks small visual and sound behaviours one at a time, each on objects built in a fresh world
 * and driven by hand-stepped frames. A test attaches the component under test while its object is
 * still unfinished, completes the construction, runs frames where time matters, and then reads the
 * result back from the object. The chosen side and the pause flag are static state shared with the
 * code under test, so the fixture sets both before each test body runs. The terrain case also
 * loads the project's real data, because it needs actual models to build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "battle/gamecontrols.h"
#include "effects/ActivateByFraction.h"
#include "effects/ActivateImageByFraction.h"
#include "effects/MenuAirPropeller.h"
#include "effects/RandomPitchSound.h"
#include "effects/RotateObject.h"
#include "effects/RotateScript.h"
#include "effects/SceneAwake.h"
#include "effects/TerrainChangeTexture.h"
#include "effects/menucamera.h"
#include "platform/components/audio_service.h"
#include "platform/components/audio_source.h"
#include "platform/core/world.h"
#include "platform/data/resource_store.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/register_scene_render.h"
#include "platform/ui/ui_image.h"
#include "state/initscript.h"

namespace {

constexpr float kFrame = 0.02f;

class EffectsTest : public testing::Test {
 protected:
  // Statics outlive a world, so a side or pause left by an earlier test would otherwise carry over
  // into this one.
  EffectsTest() {
    fl::AudioService::output = fl::AudioOutput::kSilent;
    initscript::fraction = 0;
    gamecontrols::paused = false;
  }
  ~EffectsTest() override { gamecontrols::paused = false; }

  // The component is added before FinishConstruction, so it is already in place when the object is
  // completed. Fields set on the returned pointer take effect only after that point.
  template <typename T>
  T* Make(const std::string& name, fl::SceneObject* parent = nullptr) {
    fl::SceneObject* o = world.CreateUnfinished(name, parent);
    T* t = o->Add<T>();
    world.FinishConstruction(*o);
    return t;
  }
  // Rounds to the nearest frame instead of truncating, so a quotient just under a whole number
  // loses no frame: 29.1 s at 0.02 s gives 1455 frames.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world.Frame(kFrame);
  }
  static float Yaw(const fl::SceneObject& o) { return o.local_euler_angles().y; }

  fl::World world;
};

TEST_F(EffectsTest, OnlyTheChosenSidesObjectIsLeft) {
  for (int side : {0, 1}) {
    initscript::fraction = side;
    // The side is part of the name so that the object kept in the first pass, us0, cannot be
    // mistaken for us1, which must be gone in the second.
    fl::SceneObject* us = world.CreateObject("us" + std::to_string(side));
    fl::SceneObject* ger = world.CreateObject("ger" + std::to_string(side));
    // Both start switched off, so finding the kept one active proves that the chooser switched it
    // on.
    us->SetActive(false);
    ger->SetActive(false);
    fl::SceneObject* o = world.CreateUnfinished("chooser", nullptr);
    auto* chooser = o->Add<ActivateByFraction>();
    chooser->_ActivateIfFraction0 = us;
    chooser->_ActivateIfFraction1 = ger;
    world.FinishConstruction(*o);
    world.Frame(kFrame);
    const fl::SceneObject* kept = world.Find(side == 0 ? "us0" : "ger1");
    ASSERT_NE(kept, nullptr) << side;
    EXPECT_TRUE(kept->active_self());
    EXPECT_EQ(world.Find(side == 0 ? "ger0" : "us1"), nullptr) << side;
  }
}

TEST_F(EffectsTest, ASideImageFollowsAChangeOfSideWithinFiveFrames) {
  fl::SceneObject* o = world.CreateUnfinished("flag", nullptr);
  auto* image = o->Add<fl::UiImage>();
  o->Add<ActivateImageByFraction>()->_ActiveIfFraction = 1;
  world.FinishConstruction(*o);
  world.Frame(kFrame);
  EXPECT_FALSE(image->enabled());
  initscript::fraction = 1;
  for (int i = 0; i < 5; ++i) world.Frame(kFrame);
  EXPECT_TRUE(image->enabled());
  initscript::fraction = 7;  // not a side: left as it is
  for (int i = 0; i < 5; ++i) world.Frame(kFrame);
  EXPECT_TRUE(image->enabled());
}

TEST_F(EffectsTest, OnlyTheBattleSpinnerStopsForAPause) {
  auto* spinner = Make<RotateScript>("spinner");
  auto* turner = Make<RotateObject>("turner");
  turner->_Axes = {0.0f, 10.0f, 0.0f};
  auto* camera = Make<menucamera>("camera");
  gamecontrols::paused = true;
  Run(1.0f);
  EXPECT_NEAR(spinner->object().local_euler_angles().z, 0.0f, 1e-3f);
  EXPECT_NEAR(Yaw(turner->object()), 10.0f, 0.05f);
  EXPECT_NEAR(Yaw(camera->object()), 3.5f, 0.05f);
  gamecontrols::paused = false;
  Run(0.5f);
  // 25 frames turn it 90 degrees, a rate of 180 per second. The paused second is not made up
  // afterwards, or the angle would be far larger.
  EXPECT_NEAR(spinner->object().local_euler_angles().z, 90.0f, 0.05f);
}

TEST_F(EffectsTest, TheMenuAircraftFliesPastAndIsGoneAfterThirtySeconds) {
  fl::SceneObject* plane = world.CreateUnfinished("plane", nullptr);
  fl::SceneObject* propeller = world.CreateUnfinished("propeller", plane);
  plane->Add<MenuAirPropeller>()->propeller = propeller;
  world.FinishConstruction(*plane);
  Run(1.0f);
  EXPECT_NEAR(plane->position().z, 21.0f, 0.05f);
  EXPECT_NE(world.Find("plane"), nullptr);
  // With the first second this makes 30.1 s, a few frames beyond the limit, so rounding in the
  // summed time cannot decide the result.
  Run(29.1f);
  EXPECT_EQ(world.Find("plane"), nullptr);
}

TEST_F(EffectsTest, ARandomPitchIsDrawnEachTimeTheSoundIsSwitchedOn) {
  fl::SceneObject* o = world.CreateUnfinished("shot", nullptr);
  auto* source = o->Add<fl::AudioSource>();
  o->Add<RandomPitchSound>();
  world.FinishConstruction(*o);
  std::set<float> pitches;
  for (int i = 0; i < 6; ++i) {
    o->SetActive(false);
    // Only the switch from off to on should draw a new pitch, and no frame runs in between. The
    // set drops repeats, so more than three distinct values out of six rules out a constant pitch
    // while allowing some coincidences.
    o->SetActive(true);
    EXPECT_GE(source->pitch(), 0.9f);
    EXPECT_LE(source->pitch(), 1.0f);
    pitches.insert(source->pitch());
  }
  EXPECT_GT(pitches.size(), 3u);
}

TEST_F(EffectsTest, SceneAwakeSwitchesOnEveryChild) {
  fl::SceneObject* root = world.CreateUnfinished("root", nullptr);
  // The children are off before the root is completed and no frame follows, so they must be
  // switched on during construction itself.
  for (const char* name : {"a", "b", "c"}) world.CreateUnfinished(name, root)->SetActive(false);
  root->Add<SceneAwake>();
  world.FinishConstruction(*root);
  for (const fl::SceneObject* child : root->children()) EXPECT_TRUE(child->active_self());
}

TEST_F(EffectsTest, TheGroundLookChangesOnlyForALayerTheTerrainHas) {
  fl::ResourceStore data(std::filesystem::path(FL_SOURCE_DIR) / "data");
  fl::LoadErrors errors;
  ASSERT_TRUE(data.LoadProject(errors));
  fl::RegisterSceneRenderAssets(data);
  fl::ResourceStore::SetCurrent(&data);
  // The terrain builds a single part, so 0 is the only valid layer; 1 is the first index past the
  // end and 5 lies well beyond it. For those two the summer model must stay.
  for (int layer : {0, 1, 5}) {
    fl::SceneObject* o = world.CreateUnfinished("ground", nullptr);
    auto* terrain = o->Add<fl::ModelRenderer>();
    terrain->model = {"model", "terrain_summer"};
    auto* change = o->Add<TerrainChangeTexture>();
    change->_Texture2D = {"model", "terrain_snow"};
    change->_LayerToChange = layer;
    world.FinishConstruction(*o);
    world.Frame(kFrame);
    ASSERT_EQ(terrain->part_count(), 1u);  // the ground
    EXPECT_EQ(terrain->built_name(), layer == 0 ? "terrain_snow" : "terrain_summer") << layer;
    // The frame after Destroy lets the removal take effect before the next pass creates another
    // ground.
    world.Destroy(o);
    world.Frame(kFrame);
  }
  fl::ResourceStore::SetCurrent(nullptr);
}

}  // namespace
