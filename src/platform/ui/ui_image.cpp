/*
 * Lets scene data fill in an image: it decodes the fill method from its name and registers the
 * fields.
 */
#include "platform/ui/ui_image.h"

#include "platform/core/type_table.h"

namespace fl {

// Returns an empty string on a match. Anything else, a non-string value included, gives a message
// and leaves out unchanged.
std::string FieldCodec<FillMethod>::Decode(const nlohmann::json& v, FillMethod& out,
                                           FieldContext&) {
  if (v == "none") {
    out = FillMethod::kNone;
  } else if (v == "horizontal") {
    out = FillMethod::kHorizontal;
  } else if (v == "radial") {
    out = FillMethod::kRadial;
  } else {
    return "expected " + std::string(kExpected) + ", got " + DescribeJson(v);
  }
  return "";
}

void UiImage::Register(TypeTable& table) {
  table.Type<UiImage>("UiImage")
      .Field("picture", &UiImage::picture)
      .Field("color", &UiImage::color)
      .Field("fillMethod", &UiImage::fillMethod)
      .Field("fillAmount", &UiImage::fillAmount)
      .Field("raycastTarget", &UiImage::raycastTarget);
}

}  // namespace fl
