#pragma once
// Text in its rectangle, shaped in the program-wide language (UiText). The game sets text,
// color and fontSize at run time; the next frame shapes and draws the new values.

#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/ui/label_shaper.h"

namespace fl {

class TypeTable;

enum class VerticalAlign { kTop, kMiddle, kBottom };

template <>
struct FieldCodec<HorizontalAlign> {
  static constexpr std::string_view kExpected = "\"left\", \"centre\" or \"right\"";
  static std::string Decode(const nlohmann::json& v, HorizontalAlign& out, FieldContext&);
};

template <>
struct FieldCodec<VerticalAlign> {
  static constexpr std::string_view kExpected = "\"top\", \"middle\" or \"bottom\"";
  static std::string Decode(const nlohmann::json& v, VerticalAlign& out, FieldContext&);
};

class UiLabel : public Behaviour {
 public:
  static void Register(TypeTable& table);

  std::string text;
  Vec4 color{1.0f};
  int fontSize = 32;  // [Units: reference pixels]
  bool bold = false;
  HorizontalAlign alignment = HorizontalAlign::kLeftAligned;
  VerticalAlign verticalAlignment = VerticalAlign::kMiddle;
  bool wrap = true;      // break lines at the rectangle's width
  bool overflow = true;  // false: what lies outside the rectangle is cut off
  bool raycastTarget = false;
  // Shapes the label in this language (0 … 13) whatever the program's language is, for text
  // written in one language only, such as a language's own name; -1 follows the program.
  int language = -1;
};

}  // namespace fl
