/*
 * Turns text into mono clips with espeak-ng, trying the cheapest way first: clips in memory, then
 * WAV files in the cache folder, then synthesis. Both caches depend on the voice and the text, not
 * on the language asked for. Synthesis runs synchronously while a callback gathers the samples and
 * polls the cancel flag. The chosen voice is engine-wide state, so each method that uses the
 * engine selects its own first.
 */
#include "platform/audio/speech_synthesizer.h"

#include <espeak-ng/speak_lib.h>
#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "platform/audio/speech_voices.h"
#include "platform/audio/wav_file.h"
#include "platform/core/log.h"

namespace fl {
namespace {

// Raised whenever synthesis settings change, so old cache files are not reused.
constexpr std::string_view kCacheVersion = "speech-1";

// Lives on the stack of Speak for one synthesis call; the flag is borrowed and may be null.
struct Collecting {
  std::vector<std::int16_t> samples;
  const std::atomic<bool>* cancelled = nullptr;
};

// Returning 1 makes espeak-ng stop.
int CollectSamples(short* samples, int count, espeak_EVENT* events) {
  if (!events || !events->user_data) return 0;
  auto* out = static_cast<Collecting*>(events->user_data);
  // Polled once per callback, so a cancel takes effect between chunks of audio.
  if (out->cancelled && out->cancelled->load()) return 1;
  if (samples && count > 0) out->samples.insert(out->samples.end(), samples, samples + count);
  return 0;
}

// espeak-ng is initialised once for the whole program; 0 = it could not start.
int EspeakSampleRate() {
  // The static initialiser runs once even when threads arrive together, and a failure sticks:
  // later calls get 0 without another attempt.
  static const int rate = [] {
    const int r =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (r <= 0) {
      log::Error("speech: espeak-ng could not start");
      return 0;
    }
    espeak_SetSynthCallback(CollectSamples);
    return r;
  }();
  return rate;
}

// Taking the running hash as an argument lets calls be chained, as if their inputs were one
// string.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The newline keeps the two apart: without it "en" + "abc" and "ena" + "bc" would be the same key.
std::string Key(std::string_view voice, std::string_view text) {
  std::string key(voice);
  key += '\n';
  key += text;
  return key;
}

}  // namespace

SpeechSynthesizer::SpeechSynthesizer(std::filesystem::path cache_folder)
    : cache_folder_(std::move(cache_folder)) {}

std::filesystem::path SpeechSynthesizer::CacheFile(std::string_view text,
                                                   std::string_view voice) const {
  // The version is hashed first and seeds the rest, so raising it leads to other file names and
  // old files are left unread.
  const std::uint64_t hash = Fnv1a(Key(voice, text), Fnv1a(kCacheVersion));
  return cache_folder_ / fmt::format("{:016x}.wav", hash);
}

bool SpeechSynthesizer::ReadsAll(std::string_view text, std::string_view language) {
  const auto voice = SpeechVoiceFor(language);
  // Failures also answer false, so false does not prove that the text holds foreign words.
  if (!voice || EspeakSampleRate() == 0) return false;
  if (espeak_SetVoiceByName(std::string(*voice).c_str()) != EE_OK) return false;
  const std::string terminated(text);
  const void* rest = terminated.c_str();
  // The phonemes mark a switch of voice as "(en)" … "(ja)"; the voice's own phonemes never
  // hold a parenthesis.
  while (rest) {
    // Each call converts one stretch of text and moves the pointer on, setting it to null at the
    // end, which ends the loop. The pointer runs through the terminated copy, which must outlive
    // it.
    const char* phonemes = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
    if (phonemes && std::string_view(phonemes).find('(') != std::string_view::npos) return false;
  }
  return true;
}

AudioResult<std::shared_ptr<const Clip>> SpeechSynthesizer::Speak(
    std::string_view text, std::string_view language, const std::atomic<bool>* cancelled) {
  using Result = AudioResult<std::shared_ptr<const Clip>>;
  const auto voice = SpeechVoiceFor(language);
  if (!voice)
    return Result::Failure("speech: no voice for language \"" + std::string(language) + "\"");
  const std::string key = Key(*voice, text);
  if (const auto it = spoken_.find(key); it != spoken_.end()) return it->second;

  // An empty folder path turns the disk cache off; clips are still kept in memory.
  const std::filesystem::path file =
      cache_folder_.empty() ? std::filesystem::path{} : CacheFile(text, *voice);
  if (!file.empty()) {
    // With an error code the check does not throw on a file system error but reports the file as
    // absent.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
      auto cached = LoadWav(file);
      if (cached) {
        auto clip = std::make_shared<const Clip>(std::move(cached.Value()));
        spoken_.emplace(key, clip);
        return std::shared_ptr<const Clip>(clip);
      }
      // Falls through to synthesis, which then saves to the same path.
      log::Warning("speech: ignoring bad cache file: {}", cached.Error());
    }
  }

  const int rate = EspeakSampleRate();
  if (rate == 0) return Result::Failure("speech: espeak-ng is not available");
  if (espeak_SetVoiceByName(std::string(*voice).c_str()) != EE_OK) {
    return Result::Failure("speech: espeak-ng has no voice \"" + std::string(*voice) + "\"");
  }
  Collecting collected;
  collected.cancelled = cancelled;
  const std::string terminated(text);
  // The size includes the terminating zero. The collector travels as user data, and in synchronous
  // mode all its samples have arrived when this call returns.
  if (espeak_Synth(terminated.c_str(), terminated.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                   nullptr, &collected) != EE_OK) {
    return Result::Failure("speech: espeak-ng failed to speak");
  }
  // Must come before both caches are filled: a cancelled run may hold only part of the speech,
  // which would then be replayed as the whole.
  if (cancelled && cancelled->load()) return Result::Failure("speech: cancelled");
  auto clip = std::make_shared<const Clip>(Clip::FromPcm16(1, rate, collected.samples));
  if (!file.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(cache_folder_, ec);
    // A failed save is only logged, since the clip in memory is already complete.
    auto saved = SaveWav(file, *clip, WavEncoding::kPcm16);
    if (!saved) log::Warning("speech: cannot cache: {}", saved.Error());
  }
  spoken_.emplace(key, clip);
  return std::shared_ptr<const Clip>(clip);
}

}  // namespace fl
