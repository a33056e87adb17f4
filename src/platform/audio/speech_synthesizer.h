#pragma once
// Spoken clips from text with espeak-ng, kept in memory and, when a cache folder is given,
// on disk as WAV files named by a hash of voice and text. espeak-ng has one global state and
// is not thread-safe: one synthesis at a time, whichever thread (Speech holds the lock).

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_result.h"
#include "platform/audio/clip.h"

namespace fl {

class SpeechSynthesizer {
 public:
  // An empty folder keeps clips in memory only.
  explicit SpeechSynthesizer(std::filesystem::path cache_folder = {});

  // `language` is one of the codes of SpeechVoiceFor; `text` is UTF-8. Setting `cancelled`
  // stops the synthesis early with a failure, and nothing is kept.
  AudioResult<std::shared_ptr<const Clip>> Speak(std::string_view text, std::string_view language,
                                                 const std::atomic<bool>* cancelled = nullptr);

  // False when the language's voice hands part of `text` to another voice, which then names
  // the characters instead of reading them (a kanji as "Chinese letter").
  bool ReadsAll(std::string_view text, std::string_view language);

  // The cache file a text would be kept in (for tests and tools).
  std::filesystem::path CacheFile(std::string_view text, std::string_view voice) const;

 private:
  std::filesystem::path cache_folder_;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> spoken_;
};

}  // namespace fl
