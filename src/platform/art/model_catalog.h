#pragma once
// Every procedural model by the numbers the game uses and by name, so scene data can ask for
// {"asset": "model/<name>"}.

#include "platform/art/mesh.h"
#include "platform/art/side.h"

#include <array>
#include <optional>
#include <string_view>

namespace fl {

// Unit kinds 1 ... 8: rifleman, submachine gunner, sniper, machine gunner, officer, medic,
// aircraft, tank. Any other kind gives an empty model.
Model BuildUnitModel(Side side, int kind);

// Survival kinds 0 ... 7: private, sergeant, medic, commander, house, wires, tower, tank.
// Any other index gives an empty model.
Model BuildSurvivalModel(Side side, int index);

// Names known to BuildModelByName. Soldiers, tanks, aircraft, wrecks and flags come per side
// ("_us", "_ger"); the seeded props use seed 1, the terrain strips the default settings.
inline constexpr std::array<std::string_view, 39> kModelNames = {
    "rifleman_us",
    "rifleman_ger",
    "smg_us",
    "smg_ger",
    "sniper_us",
    "sniper_ger",
    "machinegunner_us",
    "machinegunner_ger",
    "officer_us",
    "officer_ger",
    "medic_us",
    "medic_ger",
    "sergeant_us",
    "sergeant_ger",
    "tank_us",
    "tank_ger",
    "aircraft_us",
    "aircraft_ger",
    "wreck_us",
    "wreck_ger",
    "bomb",
    "shell",
    "flag_us",
    "flag_ger",
    "flag_neutral",
    "capture_ring",
    "ground_marker",
    "house",
    "barbed_wire",
    "watch_tower",
    "sandbags",
    "pine_tree",
    "leafy_tree",
    "bush",
    "rock",
    "crater",
    "terrain_summer",
    "terrain_mud",
    "terrain_snow",
};

// The model of that name, or nothing for a name not in kModelNames.
std::optional<Model> BuildModelByName(std::string_view name);

}  // namespace fl
