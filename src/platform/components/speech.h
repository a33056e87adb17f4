#pragma once
// Spoken clips for the game's texts, made by the speech synthesizer and cached on disk in the
// user's data folder (speech-cache), so each text is synthesized once per voice.

#include <memory>
#include <string_view>

#include "platform/audio/clip.h"

namespace fl {

class Speech {
 public:
  // `language` is a game language code ("en", "fr", … "ru"); null (logged) on failure.
  static std::shared_ptr<const Clip> Say(std::string_view text, std::string_view language);
};

}  // namespace fl
