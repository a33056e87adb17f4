#include "platform/components/speech.h"

#include <filesystem>

#include "platform/audio/speech_synthesizer.h"
#include "platform/core/log.h"

namespace fl {

std::shared_ptr<const Clip> Speech::Say(std::string_view text, std::string_view language) {
  // The cache follows the user data folder of the moment: clips kept for another folder
  // would leave this one empty.
  static std::filesystem::path folder;
  static std::unique_ptr<SpeechSynthesizer> synthesizer;
  const std::filesystem::path wanted = log::UserDataFolder() / "speech-cache";
  if (!synthesizer || wanted != folder) {
    folder = wanted;
    synthesizer = std::make_unique<SpeechSynthesizer>(folder);
  }
  auto spoken = synthesizer->Speak(text, language);
  if (!spoken) {
    log::Warning("speech ({}): {}", language, spoken.Error());
    return nullptr;
  }
  if (!synthesizer->ReadsAll(text, language)) {
    log::Warning("speech ({}): the voice names characters it cannot read in \"{}\"", language,
                 text);
  }
  return spoken.Value();
}

}  // namespace fl
