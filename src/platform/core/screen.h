#pragma once
// The screen as the game sees it: its size in pixels, the resolution the game draws at,
// and the graphics quality level. The window (or the headless runner) keeps these true.

namespace fl {

class Screen {
 public:
  // Current size of the screen (window) in pixels.
  static int width() { return width_; }
  static int height() { return height_; }
  // What the game draws at; equals the screen size until the game sets a resolution.
  static int resolution_width() { return resolution_width_ > 0 ? resolution_width_ : width_; }
  static int resolution_height() { return resolution_height_ > 0 ? resolution_height_ : height_; }
  static bool fullscreen() { return fullscreen_; }
  static void SetResolution(int width, int height, bool fullscreen) {
    resolution_width_ = width;
    resolution_height_ = height;
    fullscreen_ = fullscreen;
  }
  // Graphics quality level 0 (low), 1 (medium), 2 (high).
  static int quality_level() { return quality_level_; }
  static void SetQualityLevel(int level) {
    quality_level_ = level < 0 ? 0 : (level > 2 ? 2 : level);
  }

  // For the window and the runner.
  static void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 1920;
  static inline int height_ = 1080;
  static inline int resolution_width_ = 0;
  static inline int resolution_height_ = 0;
  static inline bool fullscreen_ = true;
  static inline int quality_level_ = 1;
};

}  // namespace fl
