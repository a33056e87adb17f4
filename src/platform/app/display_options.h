#pragma once
// The window's command-line values: --window WxH and --screenshot FILE[@SECONDS].

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace fl {

struct ScreenshotRequest {
  std::filesystem::path file;
  double seconds = 0.0;  // simulated time the picture is taken at
};

// Null unless the text is WxH with both sides in 64 … 16384.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);
// Null for an empty file name or a time that is not a number >= 0.
std::optional<ScreenshotRequest> ParseScreenshot(std::string_view text);

}  // namespace fl
