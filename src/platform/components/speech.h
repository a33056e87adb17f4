#pragma once
// Spoken clips for the game's texts, made by the speech synthesizer and cached on disk in the
// user's data folder (speech-cache), so each text is synthesized once per voice.

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"

namespace fl {

class Speech {
 public:
  // `language` is a game language code ("en", "fr", … "ru"); null (logged) on failure.
  static std::shared_ptr<const Clip> Say(std::string_view text, std::string_view language);
};

// A text being spoken on a worker thread while frames go on: Take gives what Say would have.
// Dropped untaken, it stops the synthesis.
class PendingSpeech {
 public:
  PendingSpeech() = default;
  PendingSpeech(PendingSpeech&&) = default;
  PendingSpeech& operator=(PendingSpeech&& other);
  ~PendingSpeech() { Cancel(); }
  static PendingSpeech Start(std::string text, std::string language);

  bool Started() const { return spoken_.valid(); }
  // Waits for the clip; null (logged) on failure. Once only.
  std::shared_ptr<const Clip> Take();

  struct Spoken {
    std::shared_ptr<const Clip> clip;
    std::vector<std::string> warnings;  // logged by the thread that takes the clip
  };

 private:
  void Cancel();

  std::shared_ptr<std::atomic<bool>> cancelled_;
  std::future<Spoken> spoken_;
};

}  // namespace fl
