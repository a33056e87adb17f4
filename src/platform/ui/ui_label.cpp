/*
 * Lets scene data fill in a label: it registers the fields and decodes the two alignments from
 * their names. Both Decode methods only supply a table of names, and DecodeChoice does the
 * matching and words the error.
 */
#include "platform/ui/ui_label.h"

#include <array>
#include <utility>

#include "platform/core/type_table.h"

namespace fl {
namespace {

// Compares the value with each name in turn, matching case exactly. A match sets out and returns
// an empty string; otherwise out keeps its old value and the message shows what was expected and
// what came.
template <typename E, std::size_t N>
std::string DecodeChoice(const nlohmann::json& v, E& out,
                         const std::array<std::pair<const char*, E>, N>& choices,
                         std::string_view expected) {
  for (const auto& [name, value] : choices) {
    if (v == name) {
      out = value;
      return "";
    }
  }
  return "expected " + std::string(expected) + ", got " + DescribeJson(v);
}

}  // namespace

std::string FieldCodec<HorizontalAlign>::Decode(const nlohmann::json& v, HorizontalAlign& out,
                                                FieldContext&) {
  // These names must agree with kExpected in the header, which is only the text of the error
  // message.
  static constexpr std::array<std::pair<const char*, HorizontalAlign>, 3> kChoices{
      {{"left", HorizontalAlign::kLeftAligned},
       {"centre", HorizontalAlign::kCentred},
       {"right", HorizontalAlign::kRightAligned}}};
  return DecodeChoice(v, out, kChoices, kExpected);
}

std::string FieldCodec<VerticalAlign>::Decode(const nlohmann::json& v, VerticalAlign& out,
                                              FieldContext&) {
  static constexpr std::array<std::pair<const char*, VerticalAlign>, 3> kChoices{
      {{"top", VerticalAlign::kTop},
       {"middle", VerticalAlign::kMiddle},
       {"bottom", VerticalAlign::kBottom}}};
  return DecodeChoice(v, out, kChoices, kExpected);
}

void UiLabel::Register(TypeTable& table) {
  table.Type<UiLabel>("UiLabel")
      .Field("text", &UiLabel::text)
      .Field("color", &UiLabel::color)
      .Field("fontSize", &UiLabel::fontSize)
      .Field("bold", &UiLabel::bold)
      .Field("alignment", &UiLabel::alignment)
      .Field("verticalAlignment", &UiLabel::verticalAlignment)
      .Field("wrap", &UiLabel::wrap)
      .Field("overflow", &UiLabel::overflow)
      .Field("raycastTarget", &UiLabel::raycastTarget)
      .Field("language", &UiLabel::language);
}

}  // namespace fl
