#pragma once
// One row of the wave table: how many units of each enemy kind a wave sends, in the kind
// order Private, Sergeant, Commander, Machinegunner, Medic, Tank, Airplane.

#include <array>
#include <string>

#include "platform/core/field_codec.h"

struct Wave {
  static constexpr int kKinds = 7;

  int _PrivateUnits = 1;
  int _SergeantUnits = 0;
  int _CommanderUnits = 0;
  int _MachinegunnerUnits = 0;
  int _MedicUnits = 0;
  int _TankUnits = 0;
  int _AirplaneUnits = 0;

  std::array<int, kKinds> Counts() const;
  // The row that follows this one past the end of the table, `steps` waves on: every
  // count grows by a tenth of itself per wave, rounded up, and never wraps.
  Wave ScaledPast(int steps) const;
};

template <>
struct fl::FieldCodec<Wave> {
  static constexpr std::string_view kExpected = "an object of the seven unit counts";
  static std::string Decode(const nlohmann::json& v, Wave& out, FieldContext& ctx);
};
