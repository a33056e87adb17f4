#pragma once
// Frame time of the current world. Inside a fixed step, Delta() is the fixed step.

namespace fl {

struct Clock {
  static constexpr float kFixedStep = 0.02f;
  float delta = 0.0f;           // scaled frame time
  float unscaled_delta = 0.0f;  // real frame time
  float time = 0.0f;            // scaled seconds since the world started
  float unscaled_time = 0.0f;
  float fixed_time = 0.0f;
  float scale = 1.0f;  // 0 stops scaled time and fixed steps
  long frame = 0;
  bool in_fixed_step = false;
};

class Time {
 public:
  static float Delta();
  static float UnscaledDelta();
  static float Now();
  static float FixedStep() { return Clock::kFixedStep; }
  static float Scale();
  static void SetScale(float scale);
  static long Frame();
};

}  // namespace fl
