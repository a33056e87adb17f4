#pragma once
// One typed value of the preference store and its text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fl {

enum class PreferenceType { kInt, kFloat, kString };

// Index order matches PreferenceType.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

struct PreferenceEntry {
  std::string key;
  PreferenceType type;
  std::string text;  // the value as ValueText writes it

  bool operator==(const PreferenceEntry&) const = default;
};

PreferenceType TypeOf(const PreferenceValue& value);

// "int", "float" or "string".
std::string_view TypeName(PreferenceType type);
std::optional<PreferenceType> ParseTypeName(std::string_view name);

// Decimal for ints, the shortest text that reads back exactly for floats, strings as they are.
std::string ValueText(const PreferenceValue& value);

// Reverse of ValueText. Fails on trailing junk, values out of range for the type, and
// non-finite floats (the store only holds finite ones).
std::optional<PreferenceValue> ParseValueText(PreferenceType type, std::string_view text);

}  // namespace fl
