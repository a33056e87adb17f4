#pragma once
// A synthesized sound described in data: layers of tones, noise and note sequences, each
// shaped by an envelope, a filter and a little drive, mixed and scaled to a peak level.

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/audio_result.h"

namespace fl {

enum class Waveform { kSine, kSquare, kSaw, kTriangle, kNoise };
enum class FilterKind { kNone, kLowPass, kHighPass };

// Times in seconds; the release follows the gate (the layer's duration or a note's length).
struct Envelope {
  float attack = 0.002f;
  float decay = 0.0f;
  float sustain = 1.0f;  // level in [0, 1]
  float release = 0.02f;
};

struct SynthFilter {
  FilterKind kind = FilterKind::kNone;
  float cutoff = 1000.0f;      // Hz at the start of the layer
  float cutoff_end = 1000.0f;  // Hz at the end of the gate (swept exponentially)
  float resonance = 0.707f;    // Q, > 0
};

struct SynthNote {
  float frequency = 0.0f;  // Hz; 0 = rest
  float beats = 1.0f;
};

struct SynthLayer {
  Waveform wave = Waveform::kSine;
  float start = 0.0f;
  float duration = 0.1f;  // gate of a single event; a note sequence computes its own
  float gain = 1.0f;
  float frequency = 440.0f;
  float frequency_end = 440.0f;  // pitch sweep over the gate, exponential
  Envelope envelope;
  SynthFilter filter;
  float drive = 0.0f;  // soft saturation amount, 0 = clean
  float tremolo_rate = 0.0f;
  float tremolo_depth = 0.0f;  // [0, 1]
  float tempo = 120.0f;        // beats per minute of `notes`
  std::vector<SynthNote> notes;
  std::uint32_t seed = 1;  // noise generator
};

struct SynthRecipe {
  int sample_rate = 44100;
  float peak = 0.8f;            // the mix is scaled so its loudest sample has this level
  float loop_crossfade = 0.0f;  // seconds of tail blended into the head, for seamless loops
  std::vector<SynthLayer> layers;
};

// Longest sound a recipe may describe, so data cannot request unbounded memory.
inline constexpr float kMaxRecipeSeconds = 60.0f;

// Reads a recipe; an error names the path of the bad field, e.g. "layers[1].envelope.attack".
AudioResult<SynthRecipe> ParseSynthRecipe(const nlohmann::json& json);

// Seconds from the start of the layer until its last sound has faded.
float LayerLength(const SynthLayer& layer);

// Note names like "A4", "C#5", "Eb3" to Hz (A4 = 440); "rest" gives 0; unknown gives < 0.
float NoteFrequency(std::string_view name);

}  // namespace fl
