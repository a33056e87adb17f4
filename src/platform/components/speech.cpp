#include "platform/components/speech.h"

#include "platform/audio/speech_synthesizer.h"
#include "platform/core/log.h"

namespace fl {

std::shared_ptr<const Clip> Speech::Say(std::string_view text, std::string_view language) {
  static SpeechSynthesizer synthesizer(log::UserDataFolder() / "speech-cache");
  auto spoken = synthesizer.Speak(text, language);
  if (!spoken) {
    log::Warning("speech ({}): {}", language, spoken.Error());
    return nullptr;
  }
  return spoken.Value();
}

}  // namespace fl
