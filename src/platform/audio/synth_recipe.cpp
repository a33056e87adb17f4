/*
 * Parses a JSON recipe into a SynthRecipe, range-checking numbers and stopping at the first error.
 * ParseSynthRecipe owns a single error string that the root reader and the nested readers share by
 * reference, so a failure deep in a layer also halts the readers above it. Absent fields keep the
 * value their target already holds, which is why some defaults are set between two reads.
 * RejectUnknown must come after the other reads on its object, because it treats any key not yet
 * looked up as a mistake. NoteFrequency and LayerLength are the pure calculations behind note
 * names and the length limit.
 */
#include "platform/audio/synth_recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

namespace fl {
namespace {

using Json = nlohmann::json;

// The root has an empty path, so its fields are named without a leading dot: "peak", but
// "layers[1].gain".
std::string Join(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

// Reads the fields of one JSON object, remembering the first error with its path.
class FieldReader {
 public:
  // Keeps references to the JSON object and the error string, so both must outlive the reader.
  FieldReader(const Json& object, std::string path, std::string& error)
      : object_(object), path_(std::move(path)), error_(error) {
    if (!object.is_object()) Fail(path_.empty() ? "recipe" : path_, "expected an object");
  }

  bool Good() const { return error_.empty(); }
  const std::string& Path() const { return path_; }

  // Marks the key as known even when it is absent. Returns null after any error, which turns the
  // remaining reads into no-ops without checks at the call sites.
  const Json* Find(const char* key) {
    if (!Good()) return nullptr;
    used_.insert(key);
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

  void Number(const char* key, float& out, float min, float max) {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_number() || value->get<double>() < min || value->get<double>() > max) {
      Fail(Join(path_, key), "expected a number in [" + Format(min) + ", " + Format(max) + "]");
      return;
    }
    out = value->get<float>();
  }

  template <typename E, std::size_t N>
  void Choice(const char* key, E& out, const std::array<std::pair<const char*, E>, N>& options) {
    // An absent key leaves `out` alone. A value that is not a string matches nothing and ends in
    // the same error as a wrong name, by which time `names` lists all the options.
    const Json* value = Find(key);
    if (!value) return;
    std::string names;
    for (const auto& [name, option] : options) {
      if (value->is_string() && value->get<std::string>() == name) {
        out = option;
        return;
      }
      names += names.empty() ? name : std::string(", ") + name;
    }
    Fail(Join(path_, key), "expected one of " + names);
  }

  // Unknown keys are reported, so a misspelt field does not pass silently.
  void RejectUnknown() {
    if (!Good() || !object_.is_object()) return;
    for (const auto& [key, value] : object_.items()) {
      if (!used_.contains(key)) {
        Fail(Join(path_, key), "unknown field");
        return;
      }
    }
  }

  // Keeps only the first error; later ones are often just consequences of it.
  void Fail(const std::string& where, const std::string& what) {
    if (Good()) error_ = where + ": " + what;
  }

 private:
  // Trims the six decimals of std::to_string: "20000.000000" becomes "20000." and then "20000".
  // The erase stops at the dot, so zeros of the whole part survive.
  static std::string Format(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }

  const Json& object_;
  std::string path_;
  std::string& error_;
  std::set<std::string> used_;
};

constexpr std::array<std::pair<const char*, Waveform>, 5> kWaveforms{{
    {"sine", Waveform::kSine},
    {"square", Waveform::kSquare},
    {"saw", Waveform::kSaw},
    {"triangle", Waveform::kTriangle},
    {"noise", Waveform::kNoise},
}};

// kNone is not offered: a layer goes unfiltered by leaving out its "filter" object.
constexpr std::array<std::pair<const char*, FilterKind>, 2> kFilters{{
    {"lowpass", FilterKind::kLowPass},
    {"highpass", FilterKind::kHighPass},
}};

constexpr float kMaxHz = 20000.0f;

void ReadEnvelope(FieldReader& parent, Envelope& out, std::string& error) {
  const Json* json = parent.Find("envelope");
  if (!json) return;
  FieldReader r(*json, Join(parent.Path(), "envelope"), error);
  r.Number("attack", out.attack, 0.0f, kMaxRecipeSeconds);
  r.Number("decay", out.decay, 0.0f, kMaxRecipeSeconds);
  r.Number("sustain", out.sustain, 0.0f, 1.0f);
  r.Number("release", out.release, 0.0f, kMaxRecipeSeconds);
  r.RejectUnknown();
}

void ReadFilter(FieldReader& parent, SynthFilter& out, std::string& error) {
  const Json* json = parent.Find("filter");
  if (!json) return;
  FieldReader r(*json, Join(parent.Path(), "filter"), error);
  // The type is required because the default kind, kNone, would silently ignore the other filter
  // settings.
  if (json->is_object() && !json->contains("type")) r.Fail(Join(r.Path(), "type"), "missing");
  r.Choice("type", out.kind, kFilters);
  r.Number("cutoff", out.cutoff, 10.0f, kMaxHz);
  // Must sit between the two reads: a recipe with only "cutoff": 500 then stays at 500 Hz instead
  // of sweeping to the struct's default of 1000.
  out.cutoff_end = out.cutoff;
  r.Number("cutoff_end", out.cutoff_end, 10.0f, kMaxHz);
  r.Number("resonance", out.resonance, 0.1f, 20.0f);
  r.RejectUnknown();
}

void ReadNotes(FieldReader& parent, std::vector<SynthNote>& out, std::string& error) {
  const Json* json = parent.Find("notes");
  if (!json) return;
  const std::string path = Join(parent.Path(), "notes");
  if (!json->is_array() || json->empty()) {
    parent.Fail(path, "expected a non-empty list of [note, beats]");
    return;
  }
  for (std::size_t i = 0; i < json->size() && error.empty(); ++i) {
    const Json& entry = (*json)[i];
    const std::string at = Index(path, i);
    if (!entry.is_array() || entry.size() != 2) {
      parent.Fail(at, "expected [note, beats]");
      return;
    }
    SynthNote note;
    if (entry[0].is_string()) {
      note.frequency = NoteFrequency(entry[0].get<std::string>());
    } else if (entry[0].is_number()) {
      note.frequency = entry[0].get<float>();
    } else {
      // A value of the wrong type gets the same negative marker that NoteFrequency returns for an
      // unknown name, so one range check handles both. Zero passes as a rest.
      note.frequency = -1.0f;
    }
    if (!(note.frequency >= 0.0f && note.frequency <= kMaxHz)) {
      parent.Fail(Index(at, 0), "expected a note name like \"C#5\", \"rest\" or a frequency");
      return;
    }
    if (!entry[1].is_number() || !(entry[1].get<float>() > 0.0f) || entry[1].get<float>() > 64.0f) {
      parent.Fail(Index(at, 1), "expected beats in (0, 64]");
      return;
    }
    note.beats = entry[1].get<float>();
    out.push_back(note);
  }
}

SynthLayer ReadLayer(const Json& json, const std::string& path, std::size_t index,
                     std::string& error) {
  SynthLayer layer;
  // Layers without a seed of their own get 1, 2, 3 and so on, so two noise layers do not produce
  // identical samples.
  layer.seed = static_cast<std::uint32_t>(index + 1);
  FieldReader r(json, path, error);
  r.Choice("wave", layer.wave, kWaveforms);
  r.Number("start", layer.start, 0.0f, kMaxRecipeSeconds);
  r.Number("duration", layer.duration, 0.001f, kMaxRecipeSeconds);
  r.Number("gain", layer.gain, 0.0f, 4.0f);
  r.Number("frequency", layer.frequency, 1.0f, kMaxHz);
  // As with the filter cutoff, the pitch stays constant unless an end frequency is given.
  layer.frequency_end = layer.frequency;
  r.Number("frequency_end", layer.frequency_end, 1.0f, kMaxHz);
  ReadEnvelope(r, layer.envelope, error);
  ReadFilter(r, layer.filter, error);
  r.Number("drive", layer.drive, 0.0f, 20.0f);
  r.Number("tremolo_rate", layer.tremolo_rate, 0.0f, 200.0f);
  r.Number("tremolo_depth", layer.tremolo_depth, 0.0f, 1.0f);
  r.Number("tempo", layer.tempo, 20.0f, 2000.0f);
  ReadNotes(r, layer.notes, error);
  // Number reads floats only. Whole numbers up to 1e6 fit a float exactly, and a fraction is cut
  // off, so 2.7 becomes 2.
  float seed = static_cast<float>(layer.seed);
  r.Number("seed", seed, 1.0f, 1e6f);
  layer.seed = static_cast<std::uint32_t>(seed);
  r.RejectUnknown();
  // Fields within their own limits can still add up to too much: a duration of 60 with the default
  // release of 0.02 lasts 60.02 s and is refused. This needs the notes, tempo and envelope to be
  // read already.
  if (r.Good() && layer.start + LayerLength(layer) > kMaxRecipeSeconds) {
    r.Fail(path, "lasts longer than " + std::to_string(static_cast<int>(kMaxRecipeSeconds)) + " s");
  }
  return layer;
}

}  // namespace

float NoteFrequency(std::string_view name) {
  if (name == "rest") return 0.0f;
  // Octave numbers change at C, so C to G lie below the A that shares their number.
  static constexpr std::array<int, 7> kSemitonesFromA{0, 2, -9, -7, -5, -4, -2};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1.0f;
  // "C#5" starts at -9 for C, the sharp makes it -8, and one octave above 4 adds 12, giving 4
  // semitones above A4, or about 554.4 Hz.
  int semitone = kSemitonesFromA[static_cast<std::size_t>(name[0] - 'A')];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // Exactly one octave digit must remain. The length is tested first, so "A#" is rejected without
  // reading past its end.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -1.0f;
  const int octave = name[at] - '0';
  const int from_a4 = semitone + (octave - 4) * 12;
  return 440.0f * std::pow(2.0f, static_cast<float>(from_a4) / 12.0f);
}

// With notes, their total length, rests included, replaces `duration`: 4 beats at tempo 120 make a
// gate of 2 s. The tempo must not be zero; the parser enforces at least 20.
float LayerLength(const SynthLayer& layer) {
  float gate = layer.duration;
  if (!layer.notes.empty()) {
    float beats = 0.0f;
    for (const SynthNote& note : layer.notes) beats += note.beats;
    gate = beats * 60.0f / layer.tempo;
  }
  return gate + layer.envelope.release;
}

AudioResult<SynthRecipe> ParseSynthRecipe(const nlohmann::json& json) {
  std::string error;
  SynthRecipe recipe;
  FieldReader r(json, "", error);
  float rate = static_cast<float>(recipe.sample_rate);
  r.Number("sample_rate", rate, 8000.0f, 96000.0f);
  recipe.sample_rate = static_cast<int>(rate);
  r.Number("peak", recipe.peak, 0.01f, 1.0f);
  r.Number("loop_crossfade", recipe.loop_crossfade, 0.0f, 5.0f);
  // The lookup only marks the key as known; its value is not checked.
  r.Find("description");  // free text for the sound designer
  const Json* layers = r.Find("layers");
  if (r.Good() && (!layers || !layers->is_array() || layers->empty())) {
    r.Fail("layers", "expected a non-empty list of layers");
  }
  // Good() also guards the pointer: if `layers` is null, an error has been recorded by now and the
  // loop body never runs.
  for (std::size_t i = 0; r.Good() && i < layers->size(); ++i) {
    recipe.layers.push_back(ReadLayer((*layers)[i], Index("layers", i), i, error));
  }
  r.RejectUnknown();
  if (!error.empty()) return AudioResult<SynthRecipe>::Failure(error);
  return recipe;
}

}  // namespace fl
