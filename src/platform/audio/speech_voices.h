#pragma once
// The espeak-ng voice that speaks each of the game's language codes.

#include <optional>
#include <string_view>

namespace fl {

// "en", "fr", "de", "pl", "es", "it", "ja", "cs", "ko", "zh", "hi", "ar", "tr", "ru";
// nothing for any other code.
std::optional<std::string_view> SpeechVoiceFor(std::string_view language);

}  // namespace fl
