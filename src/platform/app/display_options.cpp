/*
 * Parses two command-line texts strictly: a value is returned when the whole text fits the form,
 * and an empty optional otherwise, so the caller does the reporting.
 */
#include "platform/app/display_options.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fl {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not part of the number, so the end check turns
  // away "12a".
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  // Splits at the first x; "1280x720x2" leaves "720x2" as the height, which WholeNumber refuses.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return {};
  const auto w = WholeNumber(text.substr(0, x));
  const auto h = WholeNumber(text.substr(x + 1));
  if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) return {};
  return glm::ivec2(*w, *h);
}

std::optional<ScreenshotRequest> ParseScreenshot(std::string_view text) {
  ScreenshotRequest request;
  const std::size_t at = text.rfind('@');
  std::string_view file = text.substr(0, at);
  if (at != std::string_view::npos) {
    const std::string time(text.substr(at + 1));
    std::size_t used = 0;
    try {
      request.seconds = std::stod(time, &used);
    } catch (const std::exception&) {
      return {};
    }
    // stod accepts "nan", "inf" and trailing text such as "2s", so each is ruled out here.
    if (used != time.size() || !std::isfinite(request.seconds) || request.seconds < 0.0) return {};
  }
  if (file.empty()) return {};
  request.file = std::filesystem::path(file);
  return request;
}

}  // namespace fl
