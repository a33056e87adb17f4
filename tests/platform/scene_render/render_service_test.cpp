/*
 * Builds small worlds in memory and checks what RenderService::BuildFrame gathers from their
 * components: meshes, sprites, particles, health bars, blob shadows and grading. A typical test
 * fills a World, steps it with Frame where something must move or wake, then reads the lists of
 * the built frame. Plain TESTs run without a GL context; those on a fixture derived from
 * OffscreenGl share its one renderer and are skipped where it can't be made. Renderer quality and
 * Screen size outlive a test, so the fixtures set or restore them.
 */
#include "platform/scene_render/render_service.h"

#include "../components/data_fixture.h"
#include "../render/offscreen_gl.h"
#include "platform/art/mesh.h"
#include "platform/components/particle_effect_component.h"
#include "platform/components/register_components.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/render/frustum.h"
#include "platform/render/shadow_map.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_render/blob_shadow_caster.h"
#include "platform/scene_render/health_bar_display.h"
#include "platform/scene_render/model_library.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/post_processing.h"
#include "platform/scene_render/sprite_drift.h"
#include "platform/scene_render/sprite_renderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace fl {
namespace {

// Tests read built() and part_count() straight after this call, with no frame in between, so
// Created() has to build the model at once.
ModelRenderer* AddModel(World& world, const char* name, Vec3 position) {
  SceneObject* o = world.CreateObject("Model");
  o->set_position(position);
  auto* r = o->Add<ModelRenderer>();
  r->model = {"model", name};
  r->Created();  // the field is set after Add, as the loader does before the moments
  return r;
}

TEST(ModelRendererTest, MakesOneChildPerPartInTheModelsTree) {
  World world;
  ModelRenderer* tank = AddModel(world, "tank_us", {0, 0, 0});
  // An assertion, not an expectation, because the next line dereferences the pointer.
  ASSERT_NE(tank->built(), nullptr);
  const Model& model = *tank->built();
  ASSERT_EQ(tank->part_count(), model.parts.size());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    SceneObject* part = tank->part(i);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->name(), model.parts[i].name);
    const int parent = model.parts[i].parent;
    // A negative parent index marks a root part, which hangs directly under the renderer's object.
    // Other indexes point into the same parts list, so part(i) has to keep that list's order.
    EXPECT_EQ(part->parent(), parent < 0 ? &tank->object() : tank->part(std::size_t(parent)));
  }
  EXPECT_NE(tank->object().FindChild("Hull/Turret/Barrel"), nullptr);
}

// There is no camera, so the empty mesh list can't be the work of sight culling: without a camera
// nothing is left out.
TEST(ModelRendererTest, UnknownModelDrawsNothingAndMakesNoChildren) {
  World world;
  ModelRenderer* r = AddModel(world, "no_such_model", {0, 0, 0});
  EXPECT_EQ(r->built(), nullptr);
  EXPECT_TRUE(r->object().children().empty());
  EXPECT_TRUE(world.Service<RenderService>().BuildFrame().meshes.empty());
}

TEST(ModelRendererTest, AModelSetAtRunTimeIsBuiltByTheEndOfTheFrame) {
  World world;
  ModelRenderer* flag = AddModel(world, "flag_neutral", {0, 0, 0});
  SceneObject* cloth = flag->object().FindChild("Pole/Cloth");
  ASSERT_NE(cloth, nullptr);
  // Only the field changes here and Created() is not called again, so the frame itself has to
  // notice the new name and rebuild.
  flag->model = {"model", "flag_us"};
  world.Frame(0.02f);
  // Compares pointers: the renderer has to hold the library's own model, not a copy of it.
  EXPECT_EQ(flag->built(), world.Service<ModelLibrary>().Find("flag_us"));
  EXPECT_EQ(flag->built_name(), "flag_us");
  EXPECT_EQ(flag->object().FindChild("Pole/Cloth"), cloth);  // the same part objects
}

TEST(ModelRendererTest, AHitFlashLightsTheModelUpAndFadesBackToItsTint) {
  World world;
  ModelRenderer* soldier = AddModel(world, "rifleman_us", {0, 0, 0});
  soldier->tint = {0.5f, 0.5f, 0.5f, 0.8f};
  world.Frame(0.02f);
  EXPECT_EQ(soldier->DrawTint(), soldier->tint);
  soldier->Flash(0.12f);
  // The tint multiplies colours: far above one reads as white.
  EXPECT_GT(soldier->DrawTint().r, 3.0f);
  EXPECT_EQ(soldier->DrawTint().a, 0.8f);
  // Half of the 0.12 s flash has passed, so red lies between the tint's 0.5 and the flash's peak.
  // The next frame brings the total to 0.16 s, past the end, and the tint must be back exactly.
  world.Frame(0.06f);
  EXPECT_LT(soldier->DrawTint().r, 3.0f);
  EXPECT_GT(soldier->DrawTint().r, 0.5f);
  world.Frame(0.1f);
  EXPECT_EQ(soldier->DrawTint(), soldier->tint);
  soldier->Flash(-1.0f);  // nonsense lengths are ignored
  // NaN fails every ordered comparison, so a guard written as "seconds <= 0" would let it through
  // and could spoil the tint.
  soldier->Flash(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(soldier->DrawTint(), soldier->tint);
}

TEST(SpriteDriftTest, MovesItsObjectAndFadesItsSpriteOutOverItsLife) {
  World world;
  // The object stays unfinished until its components carry their values, so the drift starts with
  // its velocity and lifetime already set.
  SceneObject* plus = world.CreateUnfinished("PlusTen", nullptr);
  plus->set_position({0.0f, 3.0f, 0.0f});
  auto* sprite = plus->Add<SpriteRenderer>();
  sprite->color.a = 0.9f;
  auto* drift = plus->Add<SpriteDrift>();
  drift->velocity = {0.0f, 1.0f, 0.0f};
  drift->lifetime = 1.0f;
  world.FinishConstruction(*plus);
  // Twenty frames of 0.02 s at 1 unit per second lift the object from 3.0 to 3.4. The tolerance of
  // 0.03 allows for one frame's step of 0.02 more or less.
  for (int i = 0; i < 20; ++i) world.Frame(0.02f);  // 0.4 s: whole still
  EXPECT_NEAR(plus->position().y, 3.4f, 0.03f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.9f);
  for (int i = 0; i < 15; ++i) world.Frame(0.02f);  // 0.7 s: fading
  EXPECT_LT(sprite->color.a, 0.9f);
  EXPECT_GT(sprite->color.a, 0.0f);
  for (int i = 0; i < 25; ++i) world.Frame(0.02f);  // past its life: out of sight
  // 60 frames make 1.2 s against a lifetime of 1 s. The sprite is still read here, so a drift that
  // has run out may clear it but must not destroy its object.
  EXPECT_EQ(sprite->color.a, 0.0f);
}

// A ground marker waits wholly clear until it lights up; until then it is not drawn at all.
TEST(RenderServiceSpritesTest, OnlySpritesWithSomeOpacityJoinTheFrame) {
  World world;
  auto* marker = world.CreateObject("Marker")->Add<SpriteRenderer>();
  RenderService& service = world.Service<RenderService>();
  // The limit is strictly above zero: -0.5 counts as clear, while 0.01 is already drawn. No frame
  // runs between the steps, so BuildFrame has to read the colour afresh each time.
  for (const float alpha : {0.0f, -0.5f, 0.01f, 1.0f}) {
    marker->color.a = alpha;
    EXPECT_EQ(service.BuildFrame().sprites.size(), alpha > 0.0f ? 1u : 0u) << "alpha " << alpha;
  }
}

TEST(RenderServiceParticlesTest, LiveParticlesOfRunningEffectsJoinTheFrameOnTheirLayer) {
  // The template names its component by the string "ParticleEffect", so the type has to be in the
  // table before Spawn reads it.
  RegisterComponentsComponents(TypeTable::Get());
  // Declared before the world and so destroyed after it: the data outlasts the objects spawned
  // from it.
  test::DataFixture data{{
      {"effects/puff.json", R"({"duration": 1, "bursts": [{"time": 0, "count": 10}],
                                "lifetime": [2, 2], "speed": [0, 0]})"},
      {"templates/puff.json", R"({"object": {"layer": 5, "components": [{"type": "ParticleEffect",
           "fields": {"effect": {"asset": "effect/puff"}}}]}})"},
  }};
  World world;
  SceneObject* puff = Spawn("puff", {3.0f, 1.0f, 0.0f}, IdentityRotation());
  ASSERT_NE(puff, nullptr);
  auto* effect = puff->Get<ParticleEffectComponent>();
  world.Frame(0.1f);
  RenderService& service = world.Service<RenderService>();

  const std::vector<Particle>& particles = service.BuildFrame().particles;
  ASSERT_FALSE(particles.empty());
  // The burst has zero speed and a 2 s lifetime, so after 0.1 s its particles are alive and still
  // near the emitter. The distance check below shows that the frame holds world positions, not
  // offsets from the emitter.
  EXPECT_EQ(particles.size(), effect->particles().size());
  for (const Particle& p : particles) {
    EXPECT_LT(glm::distance(p.position, glm::vec3(3.0f, 1.0f, 0.0f)), 1.0f);
    EXPECT_EQ(p.layer, 5);
  }
  // No frame runs after this, so the particles haven't aged away: the service itself has to pass
  // over a disabled effect.
  effect->set_enabled(false);
  EXPECT_TRUE(service.BuildFrame().particles.empty());
}

// Blended particles must not change places as effects wake: the effect made first is drawn first.
TEST(RenderServiceParticlesTest, EffectsAreDrawnInTheOrderTheyWereMadeNotWoken) {
  RegisterComponentsComponents(TypeTable::Get());
  test::DataFixture data{{
      {"effects/puff.json", R"({"duration": 1, "bursts": [{"time": 0, "count": 3}],
                                "lifetime": [2, 2], "speed": [0, 0]})"},
      {"templates/puff.json", R"({"object": {"components": [{"type": "ParticleEffect",
           "fields": {"effect": {"asset": "effect/puff"}, "playOnCreate": false}}]}})"},
  }};
  World world;
  SceneObject* first = Spawn("puff", {-5.0f, 0.0f, 0.0f}, IdentityRotation());
  SceneObject* second = Spawn("puff", {5.0f, 0.0f, 0.0f}, IdentityRotation());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // With playOnCreate false both effects start silent, so the test can wake the later one first.
  second->Get<ParticleEffectComponent>()->Play();
  world.Frame(0.1f);
  first->Get<ParticleEffectComponent>()->Play();
  world.Frame(0.1f);
  const std::vector<Particle>& particles = world.Service<RenderService>().BuildFrame().particles;
  const auto firsts = std::count_if(particles.begin(), particles.end(),
                                    [](const Particle& p) { return p.position.x < 0.0f; });
  ASSERT_GT(firsts, 0);
  ASSERT_LT(firsts, std::ssize(particles));
  // The sign of x tells the emitters apart. With three particles from each, firsts is 3: indexes 0
  // to 2 must lie at negative x and 3 to 5 at positive x, with no mixing.
  for (std::size_t i = 0; i < particles.size(); ++i) {
    EXPECT_EQ(particles[i].position.x < 0.0f, std::ptrdiff_t(i) < firsts) << i;
  }
}

TEST(RenderServiceParticlesTest, EffectsWhollyOutOfSightAreLeftOut) {
  RegisterComponentsComponents(TypeTable::Get());
  test::DataFixture data{{
      {"effects/puff.json", R"({"duration": 1, "bursts": [{"time": 0, "count": 5}],
                                "lifetime": [2, 2], "speed": [1, 1], "spread": 180})"},
      {"templates/puff.json", R"({"object": {"components": [{"type": "ParticleEffect",
           "fields": {"effect": {"asset": "effect/puff"}}}]}})"},
  }};
  World world;
  world.CreateObject("Eye")->Add<Camera>();  // at the origin, looking along +z
  SceneObject* ahead = Spawn("puff", {0.0f, 0.0f, 10.0f}, IdentityRotation());
  SceneObject* behind = Spawn("puff", {0.0f, 0.0f, -10.0f}, IdentityRotation());
  ASSERT_NE(ahead, nullptr);
  ASSERT_NE(behind, nullptr);
  world.Frame(0.1f);
  // Shows that the hidden effect does have live particles. Otherwise their absence from the frame
  // would prove nothing about sight.
  ASSERT_GT(behind->Get<ParticleEffectComponent>()->ParticleCount(), 0u);
  const std::vector<Particle>& particles = world.Service<RenderService>().BuildFrame().particles;
  ASSERT_EQ(particles.size(), ahead->Get<ParticleEffectComponent>()->ParticleCount());
  for (const Particle& p : particles) EXPECT_GT(p.position.z, 0.0f);
}

TEST(RenderServiceParticlesTest, StreaksTrailBehindAlongTheirFlightInTheWorld) {
  RegisterComponentsComponents(TypeTable::Get());
  // A local effect firing along the emitter's +z; the emitter is turned to face world +x.
  test::DataFixture data{{
      {"effects/tracer.json", R"({"bursts": [{"time": 0, "count": 1}], "lifetime": [1, 1],
           "speed": [50, 50], "direction": [0, 0, 1], "space": "local", "shape": "streak",
           "stretch": 0.04})"},
      {"templates/tracer.json", R"({"object": {"components": [{"type": "ParticleEffect",
           "fields": {"effect": {"asset": "effect/tracer"}}}]}})"},
  }};
  World world;
  // A quarter turn about y takes the local +z to the world's +x. If the rotation were left out of
  // the trail, its length of 2 would show up in z and x would be 0.
  ASSERT_NE(Spawn("tracer", {0, 0, 0}, glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0))),
            nullptr);
  world.Frame(0.1f);
  const std::vector<Particle>& particles = world.Service<RenderService>().BuildFrame().particles;
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0].look, ParticleLook::kStreak);
  EXPECT_NEAR(particles[0].trail.x, 2.0f, 1e-3f);  // 50 m/s over 0.04 s, along world +x
  EXPECT_NEAR(particles[0].trail.z, 0.0f, 1e-3f);
}

class RenderServiceTest : public testing::OffscreenGl {};

TEST_F(RenderServiceTest, ModelInFrontOfTheCameraLandsInTheMiddle) {
  World world;
  SceneObject* eye = world.CreateObject("Eye");
  eye->set_position({0.0f, 1.0f, -6.0f});
  auto* camera = eye->Add<Camera>();
  // A plain blue background makes the picture easy to judge: a pixel of another colour can only
  // come from the house.
  camera->background = "color";
  camera->clear_color = {0.0f, 0.0f, 1.0f, 1.0f};
  AddModel(world, "house", {0.0f, 0.0f, 0.0f});
  RenderService& service = world.Service<RenderService>();
  service.Attach(renderer());

  const Image picture = renderer().RenderToImage(service.BuildFrame(), {64, 64});
  const glm::ivec4 blue(0, 0, 255, 255);
  EXPECT_NE(testing::ScreenPixel(picture, 32, 32), blue);
  // ScreenPixel counts y from the bottom, so 62 is the second row from the top of 64. The two
  // upper corners must stay background, which shows that the house doesn't fill the picture.
  EXPECT_EQ(testing::ScreenPixel(picture, 1, 62), blue);
  EXPECT_EQ(testing::ScreenPixel(picture, 62, 62), blue);
}

TEST_F(RenderServiceTest, GradingFollowsThePostProcessingComponent) {
  World world;
  SceneObject* eye = world.CreateObject("Eye");
  eye->set_tag("MainCamera");
  eye->Add<Camera>();
  auto* post = eye->Add<PostProcessing>();
  post->vignette = 0.6f;
  RenderService& service = world.Service<RenderService>();

  EXPECT_TRUE(service.BuildFrame().postProcess.enabled);
  EXPECT_FLOAT_EQ(service.BuildFrame().postProcess.vignette, 0.6f);
  post->set_enabled(false);
  EXPECT_FALSE(service.BuildFrame().postProcess.enabled);
  // Switched on again before it is destroyed, so that the last check sees the effect of the
  // removal and not of the earlier disabling.
  post->set_enabled(true);
  world.Destroy(post);
  world.Frame(0.0f);
  EXPECT_FALSE(service.BuildFrame().postProcess.enabled);
}

// A camera at the origin looking along +z (field of view 60) on a 640 x 480 screen: at 10 ahead
// the view reaches 5.77 up and 7.70 to either side.
struct SightCase {
  // Becomes part of the test's name, so googletest needs it unique and made of letters, digits or
  // underscores.
  const char* name;
  Vec3 at;
  bool shown;
};

class RenderServiceSightTest : public RenderServiceTest,
                               public ::testing::WithParamInterface<SightCase> {
 protected:
  void SetUp() override {
    RenderServiceTest::SetUp();
    // GTEST_SKIP in the base SetUp leaves only that function, so these lines run for a skipped
    // test too. TearDown also follows a skip and would otherwise set the screen to 0 x 0.
    screen_ = {Screen::width(), Screen::height()};
    Screen::SetSize(640, 480);
  }
  void TearDown() override { Screen::SetSize(screen_.x, screen_.y); }

 private:
  glm::ivec2 screen_{0};
};

TEST_P(RenderServiceSightTest, WhatIsWhollyOutOfSightIsLeftOut) {
  World world;
  world.CreateObject("Eye")->Add<Camera>();
  ModelRenderer* soldier = AddModel(world, "rifleman_us", GetParam().at);
  soldier->object().Add<SpriteRenderer>();
  soldier->object().Add<HealthBarDisplay>()->offset = {0.0f, 0.0f, 0.0f};
  // Keeps the shadow at the soldier's own height, so that one expectation serves all four lists.
  // For AboveTheView a shadow at height 0 would lie at (0, 0, 10), in the middle of the view.
  soldier->object().Add<BlobShadowCaster>()->groundHeight = GetParam().at.y;
  RenderService& service = world.Service<RenderService>();
  // The service takes the shadow quality from the attached renderer. SetUp left it at 0, so the
  // camera's view alone decides here.
  service.Attach(renderer());
  const Frame& frame = service.BuildFrame();
  const std::size_t shown = GetParam().shown ? 1 : 0;
  EXPECT_EQ(frame.meshes.size(), shown * soldier->part_count());  // every part or none
  EXPECT_EQ(frame.sprites.size(), shown);
  EXPECT_EQ(frame.healthBars.size(), shown);
  EXPECT_EQ(frame.blobShadows.size(), shown);
}

// At 10 ahead the side limit is 7.70: an origin at 8 is only 0.3 outside and the body reaches in,
// while 12 is 4.3 outside. The case at 1100 lies on the view's axis, so only its distance can hide
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderServiceSightTest,
    ::testing::Values(SightCase{"Ahead", {0.0f, 0.0f, 10.0f}, true},
                      SightCase{"Behind", {0.0f, 0.0f, -10.0f}, false},
                      // Its origin outside the view, its rifle and shoulder inside.
                      SightCase{"JustPastTheSide", {8.0f, 0.0f, 10.0f}, true},
                      SightCase{"WellPastTheSide", {12.0f, 0.0f, 10.0f}, false},
                      SightCase{"AboveTheView", {0.0f, 10.0f, 10.0f}, false},
                      SightCase{"BeyondTheFarPlane", {0.0f, 0.0f, 1100.0f}, false}),
    [](const ::testing::TestParamInfo<SightCase>& p) { return std::string(p.param.name); });

TEST_F(RenderServiceTest, WithoutACameraOrWithShadowsNothingThatMayShowIsLeftOut) {
  World world;
  ModelRenderer* behind = AddModel(world, "rifleman_us", {0.0f, 0.0f, -6.0f});
  RenderService& service = world.Service<RenderService>();
  service.Attach(renderer());
  const std::size_t parts = behind->part_count();
  EXPECT_EQ(service.BuildFrame().meshes.size(), parts);  // not known yet what it is for

  world.CreateObject("Eye")->Add<Camera>();
  EXPECT_EQ(service.BuildFrame().meshes.size(), 0u);
  // Behind the camera but under the sun's shadow volume: its shadow may fall into the view.
  const Frame& frame = service.BuildFrame();
  // Checks the test's own premise: if the sun's volume missed this spot, the last expectation
  // would fail for a reason that has nothing to do with culling.
  ASSERT_TRUE(Frustum::Of(SunViewProjection(frame.cameras[0], frame.lighting))
                  .Touches({0.0f, 1.0f, -6.0f}, 0.5f));
  // The renderer is shared by the whole process, but the next fixture's SetUp puts the quality
  // back to 0.
  renderer().SetQuality(2);
  EXPECT_EQ(service.BuildFrame().meshes.size(), parts);
}

}  // namespace
}  // namespace fl
