/*
 * Turns text into clips, either at once through Say or on a worker thread through PendingSpeech.
 * Both end in Synthesize, which takes one request at a time and returns its warnings with the
 * clip, so that Logged can write them on the thread that asked.
 */
#include "platform/components/speech.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>

#include "platform/audio/speech_synthesizer.h"
#include "platform/core/log.h"

namespace fl {
namespace {

// espeak-ng keeps its state in globals: one synthesis at a time, whichever thread asks.
PendingSpeech::Spoken Synthesize(std::string_view text, std::string_view language,
                                 const std::atomic<bool>* cancelled = nullptr) {
  static std::mutex speaking;
  const std::lock_guard lock(speaking);
  // The cache follows the user data folder of the moment: clips kept for another folder
  // would leave this one empty.
  static std::filesystem::path folder;
  static std::unique_ptr<SpeechSynthesizer> synthesizer;
  const std::filesystem::path wanted = log::UserDataFolder() / "speech-cache";
  if (!synthesizer || wanted != folder) {
    folder = wanted;
    synthesizer = std::make_unique<SpeechSynthesizer>(folder);
  }
  PendingSpeech::Spoken spoken;
  auto made = synthesizer->Speak(text, language, cancelled);
  if (!made) {
    spoken.warnings.push_back(fmt::format("speech ({}): {}", language, made.Error()));
    return spoken;
  }
  // Unreadable characters only add a warning; the clip is still returned.
  if (!synthesizer->ReadsAll(text, language)) {
    spoken.warnings.push_back(fmt::format(
        "speech ({}): the voice names characters it cannot read in \"{}\"", language, text));
  }
  spoken.clip = made.Value();
  return spoken;
}

std::shared_ptr<const Clip> Logged(const PendingSpeech::Spoken& spoken) {
  for (const std::string& warning : spoken.warnings) log::Warning("{}", warning);
  return spoken.clip;
}

}  // namespace

std::shared_ptr<const Clip> Speech::Say(std::string_view text, std::string_view language) {
  return Logged(Synthesize(text, language));
}

PendingSpeech PendingSpeech::Start(std::string text, std::string language) {
  PendingSpeech pending;
  // Shared with the worker's lambda, so the flag outlives this object being moved or assigned
  // over.
  pending.cancelled_ = std::make_shared<std::atomic<bool>>(false);
  pending.spoken_ = std::async(
      std::launch::async,
      [text = std::move(text), language = std::move(language), cancelled = pending.cancelled_] {
        return Synthesize(text, language, cancelled.get());
      });
  return pending;
}

PendingSpeech& PendingSpeech::operator=(PendingSpeech&& other) {
  // Must come before the futures are swapped over: letting go of an unfinished std::async future
  // waits for its task, and the flag lets that task stop early.
  Cancel();
  cancelled_ = std::move(other.cancelled_);
  spoken_ = std::move(other.spoken_);
  return *this;
}

void PendingSpeech::Cancel() {
  // After Take the future is no longer valid, so a finished request is left alone.
  if (cancelled_ && spoken_.valid()) cancelled_->store(true);
}

std::shared_ptr<const Clip> PendingSpeech::Take() {
  if (!spoken_.valid()) return nullptr;
  // get() blocks until the worker is done and empties the future, so a second Take returns null.
  return Logged(spoken_.get());
}

}  // namespace fl
