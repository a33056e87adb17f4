// Draws the game's desktop icon into packaging/icons (or the folder given): a US helmet in
// front of the flag, rendered from the game's own models on a dark badge, at 64, 128, 256 and
// 512 pixels. Needs an OpenGL context; with no display, run it with SDL_VIDEODRIVER=offscreen.

#include "picture_canvas.h"
#include "platform/art/model_catalog.h"
#include "platform/render/model_icon.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "shapes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kMaster = 1024;  // drawn once this large, then averaged down for clean edges
constexpr glm::vec4 kInk{0.09f, 0.08f, 0.06f, 1.0f};
constexpr glm::vec4 kBadgeTop{0.93f, 0.80f, 0.52f,
                              1.0f};  // a dusk sky, so the dark cloth stands out
constexpr glm::vec4 kBadgeBottom{0.62f, 0.38f, 0.20f, 1.0f};

// The rifleman's head with its helmet, alone.
fl::Model Helmet() {
  fl::Model soldier = fl::BuildUnitModel(fl::Side::kUs, 1);
  fl::Model helmet;
  for (auto& part : soldier.parts) {
    if (part.name == "Head") helmet.parts.push_back({.name = "Head", .mesh = std::move(part.mesh)});
  }
  return helmet;
}

// Paints `top` over `bottom` at (x, y), by its alpha, only where `bottom` is: the badge clips.
void Over(fl::Image& bottom, const fl::Image& top, int x, int y) {
  for (int row = 0; row < top.height; ++row) {
    for (int col = 0; col < top.width; ++col) {
      const int bx = x + col, by = y + row;
      if (bx < 0 || by < 0 || bx >= bottom.width || by >= bottom.height) continue;
      const std::uint8_t* src = &top.pixels[(row * top.width + col) * 4];
      std::uint8_t* dst = &bottom.pixels[(by * bottom.width + bx) * 4];
      const float a = src[3] / 255.0f * (dst[3] / 255.0f);
      for (int c = 0; c < 3; ++c) dst[c] = std::uint8_t(src[c] * a + dst[c] * (1.0f - a) + 0.5f);
    }
  }
}

fl::Image Shrink(const fl::Image& image, int size) {
  const int step = image.width / size;
  fl::Image out = fl::Image::Filled(size, size, {0, 0, 0, 0});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < step; ++dy) {
        for (int dx = 0; dx < step; ++dx) {
          const std::uint8_t* p =
              &image.pixels[((y * step + dy) * image.width + x * step + dx) * 4];
          const float a = p[3] / 255.0f;  // average colour weighted by coverage
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
          sum[3] += p[3];
        }
      }
      std::uint8_t* q = &out.pixels[(y * size + x) * 4];
      const float alpha = sum[3] / float(step * step);
      for (int c = 0; c < 3; ++c) {
        q[c] = alpha > 0 ? std::uint8_t(std::min(255.0f, sum[c] * 255.0f / sum[3] + 0.5f)) : 0;
      }
      q[3] = std::uint8_t(alpha + 0.5f);
    }
  }
  return out;
}

fl::Image Badge() {
  fl::tools::PictureCanvas c(kMaster, kMaster);
  const fl::tools::Shape badge = fl::tools::RoundedBox({0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f);
  c.Fill(fl::tools::Grow(badge, 0.025f), kInk);
  c.Fill(badge, [](glm::vec2 p) { return kBadgeTop + (kBadgeBottom - kBadgeTop) * p.y; });
  return c.image();
}

int Run(const std::filesystem::path& out) {
  auto window = fl::Window::Open({.title = "icon", .size = {64, 64}, .vsync = false});
  if (!window) return 1;
  auto renderer = fl::Renderer::Create();
  if (!renderer) return 1;
  renderer->SetQuality(2);
  fl::Image icon = Badge();
  const auto flag = fl::BuildModelByName("flag_us");
  if (!flag) return 1;
  // The flag drawn so large that its cloth fills the top right and the pole runs off the badge.
  Over(icon, fl::RenderModelIcon(*renderer, *flag, kMaster * 19 / 10), -kMaster * 24 / 100,
       -kMaster * 11 / 100);
  Over(icon, fl::RenderModelIcon(*renderer, Helmet(), kMaster * 7 / 10), kMaster / 50,
       kMaster * 32 / 100);
  std::filesystem::create_directories(out);
  for (int size : {64, 128, 256, 512}) {
    const auto file = out / (std::to_string(size) + ".png");
    if (!fl::WritePng(Shrink(icon, size), file)) return 1;
    std::printf("%s\n", file.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "packaging/icons";
  const int status = Run(out);
  std::fflush(stdout);
  _exit(status);  // the GL driver stays loaded, as in frontline-icons
}
