#pragma once
// Timings that allied and enemy units share, in seconds unless named otherwise.

inline constexpr float kSearchPeriod = 0.5f;  // between searches for the closest enemy
inline constexpr float kHaltSpeed = 0.0001f;  // the speed a unit halts at to shoot (m/s)
inline constexpr float kInfantryAimTime = 0.65f;
inline constexpr float kTankAimTime = 0.95f;
inline constexpr float kImpactTime = 0.7f;  // a hit soldier's flinch
inline constexpr float kBodyLifetime = 15.0f;
inline constexpr float kHitFlash = 0.12f;  // a hit soldier lights up
inline constexpr float kWreckLifetime = 30.0f;
