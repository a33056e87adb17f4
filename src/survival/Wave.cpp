/*
 * Reads a wave row from JSON, lists its counts in kind order and grows it for waves past the
 * table. The three paths share kFields, so a kind's JSON name, member and position are set in one
 * place.
 */
#include "survival/Wave.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

using Member = int Wave::*;
// The order here is the order of Counts, which must match SurvivalController::PendingCounters.
constexpr std::array<std::pair<const char*, Member>, Wave::kKinds> kFields{{
    {"_PrivateUnits", &Wave::_PrivateUnits},
    {"_SergeantUnits", &Wave::_SergeantUnits},
    {"_CommanderUnits", &Wave::_CommanderUnits},
    {"_MachinegunnerUnits", &Wave::_MachinegunnerUnits},
    {"_MedicUnits", &Wave::_MedicUnits},
    {"_TankUnits", &Wave::_TankUnits},
    {"_AirplaneUnits", &Wave::_AirplaneUnits},
}};

}  // namespace

std::array<int, Wave::kKinds> Wave::Counts() const {
  std::array<int, kKinds> counts{};
  for (std::size_t i = 0; i < kFields.size(); ++i) counts[i] = this->*kFields[i].second;
  return counts;
}

Wave Wave::ScaledPast(int steps) const {
  Wave next = *this;
  for (const auto& [name, member] : kFields) {
    // A count of 3 two steps on gives (3 × 12 + 9) / 10 = 4, while 0 stays 0 because 9 / 10 is 0.
    const std::int64_t count = std::max(this->*member, 0);
    // count × (1 + steps / 10), rounded up, in whole numbers.
    const std::int64_t scaled = (count * (10 + std::int64_t{std::max(steps, 0)}) + 9) / 10;
    next.*member = static_cast<int>(std::min<std::int64_t>(scaled, INT_MAX));
  }
  return next;
}

std::string fl::FieldCodec<Wave>::Decode(const nlohmann::json& v, Wave& out, FieldContext& ctx) {
  if (!v.is_object()) return "expected an object of unit counts, got " + DescribeJson(v);
  for (const auto& [key, value] : v.items()) {
    const auto it = std::find_if(kFields.begin(), kFields.end(),
                                 [&key](const auto& f) { return key == f.first; });
    if (it == kFields.end()) return "unknown unit count \"" + key + "\"";
    // A key left out keeps the value already in out, and counts read before an error stay written.
    if (std::string err = FieldCodec<int>::Decode(value, out.*(it->second), ctx); !err.empty()) {
      return "\"" + key + "\": " + err;
    }
  }
  return "";
}
