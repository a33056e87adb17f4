/*
 * Finds the builder function for a model asked for by number or by name. The two numbered lookups
 * call builders directly from a switch, each with a numbering of its own. The lookup by name first
 * gets a callable from BuilderFor and runs it only if there is one, so an unknown name costs no
 * geometry. Nothing is cached here: each request builds its model again.
 */
#include "platform/art/model_catalog.h"

#include "platform/art/flag.h"
#include "platform/art/infantry.h"
#include "platform/art/scenery.h"
#include "platform/art/terrain.h"
#include "platform/art/vehicles.h"

#include <functional>
#include <string>
#include <utility>

namespace fl {
namespace {

using Builder = std::function<Model()>;

// Name stems without the side suffix. The array's size is written out, so a new entry needs the 7
// raised as well.
constexpr std::array<std::pair<std::string_view, InfantryKind>, 7> kSoldiers = {{
    {"rifleman", InfantryKind::kRifleman},
    {"smg", InfantryKind::kSubmachineGunner},
    {"sniper", InfantryKind::kSniper},
    {"machinegunner", InfantryKind::kMachineGunner},
    {"officer", InfantryKind::kOfficer},
    {"medic", InfantryKind::kMedic},
    {"sergeant", InfantryKind::kSergeant},
}};

// Sets only the theme and leaves the other settings at their defaults.
Model Terrain(TerrainTheme theme) {
  TerrainSettings settings;
  settings.theme = theme;
  return BuildTerrainStrip(settings);
}

// Builder for a name, or an empty function.
Builder BuilderFor(std::string_view name) {
  for (const auto& [side, suffix] : {std::pair{Side::kUs, std::string_view("_us")},
                                     std::pair{Side::kGerman, std::string_view("_ger")}}) {
    // Splits names such as "sniper_ger" into a side and the stem "sniper". A stem that matches
    // nothing falls through to the full names further down.
    if (!name.ends_with(suffix)) continue;
    const std::string_view stem = name.substr(0, name.size() - suffix.size());
    for (const auto& [soldier, kind] : kSoldiers) {
      // Side and kind are copied into the lambda, because it is called after this function and its
      // loop variables are gone.
      if (stem == soldier) return [s = side, k = kind] { return BuildInfantry(s, k); };
    }
    if (stem == "tank") return [s = side] { return BuildTank(s); };
    if (stem == "aircraft") return [s = side] { return BuildAircraft(s); };
    if (stem == "wreck") return [s = side] { return BuildTankWreck(s); };
    if (stem == "flag") {
      return [s = side] { return BuildFlag(s == Side::kUs ? FlagOwner::kUs : FlagOwner::kGerman); };
    }
  }
  if (name == "bomb") return BuildBomb;
  if (name == "shell") return BuildTankShell;
  if (name == "flag_neutral") return [] { return BuildFlag(FlagOwner::kNeutral); };
  if (name == "capture_ring") return [] { return BuildCaptureRing(2.6f, 3.0f); };
  if (name == "ground_marker") return BuildGroundMarker;
  if (name == "house") return BuildHouse;
  if (name == "barbed_wire") return BuildBarbedWire;
  if (name == "watch_tower") return BuildWatchTower;
  if (name == "sandbags") return BuildSandbags;
  if (name == "pine_tree") return [] { return BuildPineTree(1); };
  if (name == "leafy_tree") return [] { return BuildLeafyTree(1); };
  if (name == "bush") return [] { return BuildBush(1); };
  if (name == "rock") return [] { return BuildRock(1); };
  if (name == "crater") return BuildCrater;
  if (name == "terrain_summer") return [] { return Terrain(TerrainTheme::kSummerFields); };
  if (name == "terrain_mud") return [] { return Terrain(TerrainTheme::kMud); };
  if (name == "terrain_snow") return [] { return Terrain(TerrainTheme::kSnow); };
  return {};
}

}  // namespace

// Accepts 1 to 8; any other number gives a model with no parts, so check for that before using
// parts[0]. No number here leads to the sergeant.
Model BuildUnitModel(Side side, int kind) {
  switch (kind) {
    case 1:
      return BuildInfantry(side, InfantryKind::kRifleman);
    case 2:
      return BuildInfantry(side, InfantryKind::kSubmachineGunner);
    case 3:
      return BuildInfantry(side, InfantryKind::kSniper);
    case 4:
      return BuildInfantry(side, InfantryKind::kMachineGunner);
    case 5:
      return BuildInfantry(side, InfantryKind::kOfficer);
    case 6:
      return BuildInfantry(side, InfantryKind::kMedic);
    case 7:
      return BuildAircraft(side);
    case 8:
      return BuildTank(side);
    default:
      return {};
  }
}

// Counts from 0 and does not match BuildUnitModel: 2 is the medic here but the submachine gunner
// there. Cases 4 to 6 ignore the side.
Model BuildSurvivalModel(Side side, int index) {
  switch (index) {
    case 0:
      return BuildInfantry(side, InfantryKind::kRifleman);
    case 1:
      return BuildInfantry(side, InfantryKind::kSergeant);
    case 2:
      return BuildInfantry(side, InfantryKind::kMedic);
    case 3:
      return BuildInfantry(side, InfantryKind::kOfficer);
    case 4:
      return BuildHouse();
    case 5:
      return BuildBarbedWire();
    case 6:
      return BuildWatchTower();
    case 7:
      return BuildTank(side);
    default:
      return {};
  }
}

std::optional<Model> BuildModelByName(std::string_view name) {
  const Builder builder = BuilderFor(name);
  // Calling an empty std::function would throw, so an unknown name is turned into nullopt first.
  // That differs from the numbered lookups, which answer with an empty model.
  if (!builder) return std::nullopt;
  return builder();
}

}  // namespace fl
