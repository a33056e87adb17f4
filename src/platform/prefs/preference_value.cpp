/*
 * Converts preference values to text and back, with the variant's index serving as the type.
 * TypeName and ValueText write what ParseTypeName and ParseValueText read, so a change to one side
 * needs the same change to the other or saved entries stop loading.
 */
#include "platform/prefs/preference_value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace fl {
namespace {

// Accepts text only when from_chars uses all of it: "12" gives 12, while "12x", " 12" and "" fail.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

PreferenceType TypeOf(const PreferenceValue& value) {
  // Index 1, a float, becomes kFloat; reordering either list alone would mislabel values.
  return static_cast<PreferenceType>(value.index());
}

std::string_view TypeName(PreferenceType type) {
  switch (type) {
    case PreferenceType::kInt:
      return "int";
    case PreferenceType::kFloat:
      return "float";
    case PreferenceType::kString:
      return "string";
  }
  return "";
}

std::optional<PreferenceType> ParseTypeName(std::string_view name) {
  for (PreferenceType type :
       {PreferenceType::kInt, PreferenceType::kFloat, PreferenceType::kString}) {
    // Comparing with TypeName keeps each spelling in one place, but a new type must also join the
    // list above.
    if (TypeName(type) == name) return type;
  }
  return std::nullopt;
}

std::string ValueText(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

std::optional<PreferenceValue> ParseValueText(PreferenceType type, std::string_view text) {
  switch (type) {
    case PreferenceType::kInt:
      if (auto number = ParseWhole<std::int32_t>(text)) return *number;
      return std::nullopt;
    case PreferenceType::kFloat:
      // from_chars accepts "inf" and "nan", hence the extra test.
      if (auto number = ParseWhole<float>(text); number && std::isfinite(*number)) return *number;
      return std::nullopt;
    case PreferenceType::kString:
      return std::string(text);
  }
  return std::nullopt;
}

}  // namespace fl
