/*
 * Holds the parts of the field codecs that need no template: error text for JSON values, the
 * shared reference reader and the asset codec.
 */
#include "platform/core/field_codec.h"

namespace fl {

std::string DescribeJson(const nlohmann::json& v) {
  std::string text = v.dump();
  // Long values are cut to 37 characters plus three dots, 40 in all.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string ReadReference(const nlohmann::json& v, std::string_view key, std::string& text) {
  const std::string want = "expected {\"" + std::string(key) + "\": \"...\"}, got ";
  // Exactly one key is allowed, so an extra one beside the right one is an error.
  if (!v.is_object() || v.size() != 1 || !v.contains(key) || !v[std::string(key)].is_string()) {
    return want + DescribeJson(v);
  }
  text = v[std::string(key)].get<std::string>();
  if (text.empty()) return want + DescribeJson(v);
  return "";
}

std::string FieldCodec<AssetRef>::Decode(const nlohmann::json& v, AssetRef& out,
                                         FieldContext& ctx) {
  if (v.is_null()) {
    out = {};
    return "";
  }
  std::string text;
  if (std::string err = ReadReference(v, "asset", text); !err.empty()) return err;
  const auto slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
    return "expected an asset as \"kind/name\", got \"" + text + "\"";
  }
  // Splits at the first slash: "a/b/c" gives kind "a" and name "b/c".
  out.kind = text.substr(0, slash);
  out.name = text.substr(slash + 1);
  // Captures a copy, so the check does not depend on `out` still being there.
  ctx.Defer([asset = out](LoadScope& scope) { return scope.CheckAsset(asset); });
  return "";
}

}  // namespace fl
