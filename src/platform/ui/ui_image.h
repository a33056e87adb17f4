#pragma once
// A picture or a solid colour filling its rectangle, optionally only in part: a horizontal
// fill grows from the left edge, a radial fill sweeps clockwise from the top.

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/references.h"

namespace fl {

class TypeTable;

enum class FillMethod { kNone, kHorizontal, kRadial };

template <>
struct FieldCodec<FillMethod> {
  static constexpr std::string_view kExpected = "\"none\", \"horizontal\" or \"radial\"";
  static std::string Decode(const nlohmann::json& v, FillMethod& out, FieldContext&);
};

class UiImage : public Behaviour {
 public:
  static void Register(TypeTable& table);

  AssetRef picture;  // empty: a solid colour
  Vec4 color{1.0f};
  FillMethod fillMethod = FillMethod::kNone;
  float fillAmount = 1.0f;  // [Limit: 0 … 1]
  bool raycastTarget = true;
};

}  // namespace fl
