#include "platform/audio/speech_voices.h"

#include <array>
#include <utility>

namespace fl {

std::optional<std::string_view> SpeechVoiceFor(std::string_view language) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kVoices{{
      {"en", "en"},
      {"fr", "fr"},
      {"de", "de"},
      {"pl", "pl"},
      {"es", "es"},
      {"it", "it"},
      {"ja", "ja"},
      {"cs", "cs"},
      {"ko", "ko"},
      // Mandarin; the plain "cmn" voice reads its own pinyin as English ("qian two jin four").
      {"zh", "cmn-latn-pinyin"},
      {"hi", "hi"},
      {"ar", "ar"},
      {"tr", "tr"},
      {"ru", "ru"},
  }};
  for (const auto& [code, voice] : kVoices) {
    if (code == language) return voice;
  }
  return std::nullopt;
}

}  // namespace fl
