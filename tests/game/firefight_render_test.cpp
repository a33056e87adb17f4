// A firefight of a campaign mission rendered offscreen as a player sees it: on every frame
// where a soldier in view fires, his muzzle flash shows bright at the muzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "../battle/battle_core_world.h"
#include "battle/battle_autoplayer.h"
#include "game/register_game.h"
#include "platform/components/particle_effect_component.h"
#include "platform/components/particle_service.h"
#include "platform/render/camera_math.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene_render/render_service.h"

namespace battle_core {
namespace {

constexpr glm::ivec2 kPicture{640, 360};  // the screen's shape, a third of its size

class FirefightRenderTest : public BattleCoreTest {
 protected:
  static void SetUpTestSuite() {
    BattleCoreTest::SetUpTestSuite();
    RegisterGameTypes();
  }

  // Never closed: unloading the GL driver at exit turns its own bookkeeping into leak reports.
  static fl::Renderer* Gl() {
    static fl::Renderer* const renderer = []() -> fl::Renderer* {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      static fl::Window* const window =
          fl::Window::Open({.title = "firefight", .size = {64, 64}, .vsync = false}).release();
      return window ? fl::Renderer::Create().release() : nullptr;
    }();
    return renderer;
  }
};

// The brightest pixel within a few pixels of a screen point, by the lesser of its red and green:
// white and the yellow of a flash count, grass, khaki and sky do not.
int BrightestNear(const fl::Image& image, glm::vec2 at) {
  int best = 0;
  const int cx = static_cast<int>(at.x), cy = image.height - 1 - static_cast<int>(at.y);
  for (int y = std::max(0, cy - 5); y <= std::min(image.height - 1, cy + 5); ++y) {
    for (int x = std::max(0, cx - 5); x <= std::min(image.width - 1, cx + 5); ++x) {
      const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
      best = std::max(best, static_cast<int>(std::min(p[0], p[1])));
    }
  }
  return best;
}

TEST_F(FirefightRenderTest, EveryShotInViewShowsABrightFlashAtTheMuzzle) {
  fl::Renderer* gl = Gl();
  if (!gl) GTEST_SKIP() << "no OpenGL 3.3 context here";
  gl->SetQuality(1);
  UseGameData();
  initscript::fraction = 0;
  initscript::playinglevel = 3;
  ASSERT_TRUE(LoadScene("mission3"));
  fl::RenderService& render = world_.Service<fl::RenderService>();
  render.Attach(*gl);
  render.SetPresenting(false);  // only the frames with shots are drawn, into pictures
  BattleAutoplayer player;
  std::map<const fl::ParticleEffectComponent*, std::size_t> before;
  int checked = 0;
  for (int frame = 0; frame < static_cast<int>(120.0f / kFrame) && checked < 8; ++frame) {
    world_.Frame(kFrame);
    player.Play(world_);
    // A muzzle whose flash has just appeared fired this frame.
    std::vector<glm::vec3> shots;
    for (const auto& effect : world_.Service<fl::ParticleService>().effects()) {
      if (!effect || effect->object().name() != "Muzzle") continue;
      const std::size_t now = effect->ParticleCount();
      if (now > 0 && before[effect.get()] == 0) shots.push_back(effect->object().position());
      before[effect.get()] = now;
    }
    if (shots.empty()) continue;
    const fl::Frame& scene = render.BuildFrame();
    ASSERT_FALSE(scene.cameras.empty());
    const fl::CameraView& camera = scene.cameras.front();
    const fl::Image picture = gl->RenderToImage(scene, kPicture);
    for (const glm::vec3& muzzle : shots) {
      const glm::vec3 on_screen = fl::WorldToScreen(camera, muzzle, glm::vec2(kPicture));
      const bool in_view = on_screen.z > 0.0f && on_screen.x > 10.0f && on_screen.y > 10.0f &&
                           on_screen.x < kPicture.x - 10.0f && on_screen.y < kPicture.y - 10.0f;
      if (!in_view) continue;
      EXPECT_GE(BrightestNear(picture, on_screen), 225)
          << "no flash at " << on_screen.x << ", " << on_screen.y << " on frame " << frame;
      ++checked;
    }
  }
  EXPECT_GE(checked, 4) << "too few shots in view to judge";
}

}  // namespace
}  // namespace battle_core
