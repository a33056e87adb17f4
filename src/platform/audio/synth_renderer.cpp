/*
 * Renders a recipe into a one-channel clip. A layer is first built dry in its own buffer, with a
 * fresh oscillator and envelope per note event, then filtered, driven, modulated by tremolo and
 * added to the shared mix. The finished mix is folded into a loop and only then scaled, so the
 * peak is measured on the samples that remain. Oscillator and filter state lives in local objects
 * and noise starts from the layer's seed, so nothing carries over between renders. RenderedFrames
 * uses the same length helpers as the renderer and must keep doing so for the two to agree.
 */
#include "platform/audio/synth_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fl {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Band-limiting correction for the jumps of square and saw waves (polynomial BLEP).
float Blep(float phase, float step) {
  // Phase and step are in cycles, and the jump lies at the wrap from 1 to 0. The correction rises
  // from 0 to 1 in the last step before it and from -1 to 0 in the first step after it. A step of
  // 0 meets neither condition, so it never divides.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

class Oscillator {
 public:
  // A zero state would stay zero through all the shifts and exclusive ors of Noise, so it is
  // replaced by 1.
  Oscillator(Waveform wave, std::uint32_t seed) : wave_(wave), noise_state_(seed ? seed : 1) {}

  float Next(float frequency, float sample_rate) {
    // Half a cycle per sample is the highest pitch the rate can carry. The cap also means a single
    // subtraction brings the phase back below 1.
    const float step = std::min(frequency / sample_rate, 0.5f);
    const float p = phase_;
    phase_ += step;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    switch (wave_) {
      case Waveform::kSine:
        return std::sin(kTwoPi * p);
      case Waveform::kSquare: {
        float s = p < 0.5f ? 1.0f : -1.0f;
        s += Blep(p, step);
        // A square jumps up at phase 0 and down at 0.5. Shifting by half a cycle moves the second
        // jump to the wrap, where Blep can correct it with the opposite sign.
        float q = p + 0.5f;
        if (q >= 1.0f) q -= 1.0f;
        return s - Blep(q, step);
      }
      case Waveform::kSaw:
        return 2.0f * p - 1.0f - Blep(p, step);
      case Waveform::kTriangle:
        // Runs from 1 at phase 0 to -1 at 0.5 and back. It has no jumps, so it needs no Blep.
        return 4.0f * std::abs(p - 0.5f) - 1.0f;
      case Waveform::kNoise:
        return Noise();
    }
    return 0.0f;
  }

 private:
  // A xorshift generator; dividing by 2^31 and subtracting 1 maps the 32-bit state to about -1 to
  // 1.
  float Noise() {
    noise_state_ ^= noise_state_ << 13;
    noise_state_ ^= noise_state_ >> 17;
    noise_state_ ^= noise_state_ << 5;
    return static_cast<float>(noise_state_) / 2147483648.0f - 1.0f;
  }

  Waveform wave_;
  std::uint32_t noise_state_;
  float phase_ = 0.0f;
};

// State-variable filter: stays stable while its cutoff sweeps.
class SweptFilter {
 public:
  explicit SweptFilter(const SynthFilter& filter) : filter_(filter) {}

  // Call once per sample, in order, because ic1_ and ic2_ carry the filter's memory from one
  // sample to the next.
  float Process(float x, float cutoff, float sample_rate) {
    if (filter_.kind == FilterKind::kNone) return x;
    const float k = 1.0f / filter_.resonance;
    if (cutoff != cutoff_) {  // tan is costly; a fixed cutoff computes it once
      cutoff_ = cutoff;
      // The limit of 0.45 times the rate keeps the angle below pi/2, where tan blows up: at 44100
      // Hz a cutoff of 20000 is treated as 19845.
      g_ =
          std::tan(std::numbers::pi_v<float> * std::min(cutoff, 0.45f * sample_rate) / sample_rate);
      a1_ = 1.0f / (1.0f + g_ * (g_ + k));
    }
    const float v1 = a1_ * (ic1_ + g_ * (x - ic2_));
    const float v2 = ic2_ + g_ * v1;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    // v2 is the low-pass output and v1 the band-pass; the high-pass is what remains of the input
    // without them.
    return filter_.kind == FilterKind::kLowPass ? v2 : x - k * v1 - v2;
  }

 private:
  SynthFilter filter_;
  float cutoff_ = -1.0f;
  float g_ = 0.0f;
  float a1_ = 0.0f;
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

// The release fades from the level reached at the gate, not from the sustain level: with an attack
// of 0.1 s and a gate of 0.05 s it starts at 0.5, so there is no jump. A zero attack or decay
// skips its branch and so its division.
float Envelope(const fl::Envelope& e, float t, float gate) {
  auto held = [&](float time) {
    if (time < e.attack) return time / e.attack;
    if (time < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (time - e.attack) / e.decay;
    return e.sustain;
  };
  if (t < gate) return held(t);
  if (e.release <= 0.0f) return 0.0f;
  return held(gate) * std::max(0.0f, 1.0f - (t - gate) / e.release);
}

// Moves by equal ratios, so halfway from 440 to 880 is about 622 Hz. Both ends must be above zero.
// The clamp holds the end value during the release.
float Sweep(float from, float to, float fraction) {
  if (from == to) return from;
  return from * std::pow(to / from, std::clamp(fraction, 0.0f, 1.0f));
}

// Dividing by tanh(k) keeps an input of 1 at 1, while quieter samples are lifted: with drive 1,
// 0.5 becomes about 0.79.
float Drive(float x, float drive) {
  if (drive <= 0.0f) return x;
  const float k = 1.0f + drive;
  return std::tanh(k * x) / std::tanh(k);
}

struct NoteEvent {
  float start;
  float gate;
  float frequency_from;
  float frequency_to;
};

std::vector<NoteEvent> Events(const SynthLayer& layer) {
  if (layer.notes.empty()) {
    return {{0.0f, layer.duration, layer.frequency, layer.frequency_end}};
  }
  std::vector<NoteEvent> events;
  const float seconds_per_beat = 60.0f / layer.tempo;
  float at = 0.0f;
  for (const SynthNote& note : layer.notes) {
    const float length = note.beats * seconds_per_beat;
    // A rest adds no event but still moves the time on. Notes hold one pitch, so the layer's own
    // frequency sweep does not apply to them.
    if (note.frequency > 0.0f) events.push_back({at, length, note.frequency, note.frequency});
    at += length;
  }
  return events;
}

void RenderLayer(const SynthLayer& layer, float rate, std::vector<float>& mix) {
  const auto offset = static_cast<std::size_t>(layer.start * rate);
  const float length = LayerLength(layer);
  // For a note sequence this is the length of the whole sequence, so the filter sweeps once across
  // all notes rather than once per note.
  const float gate = length - layer.envelope.release;
  const auto frames = static_cast<std::size_t>(length * rate);
  std::vector<float> dry(frames, 0.0f);
  for (const NoteEvent& event : Events(layer)) {
    Oscillator oscillator(layer.wave, layer.seed);
    const auto first = static_cast<std::size_t>(event.start * rate);
    // Includes the release, so a note's tail overlaps the next note; that is why samples are added
    // to `dry` and not assigned.
    const auto count = static_cast<std::size_t>((event.gate + layer.envelope.release) * rate);
    for (std::size_t i = 0; i < count && first + i < frames; ++i) {
      const float t = static_cast<float>(i) / rate;
      const float frequency = Sweep(event.frequency_from, event.frequency_to, t / event.gate);
      dry[first + i] += oscillator.Next(frequency, rate) * Envelope(layer.envelope, t, event.gate);
    }
  }
  SweptFilter filter(layer.filter);
  constexpr std::size_t kCutoffStep = 32;  // a sweeping cutoff moves in steps this many samples
  float cutoff = layer.filter.cutoff;
  for (std::size_t i = 0; i < frames && offset + i < mix.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    if (i % kCutoffStep == 0)
      cutoff = Sweep(layer.filter.cutoff, layer.filter.cutoff_end, t / gate);
    float x = Drive(filter.Process(dry[i], cutoff, rate), layer.drive);
    if (layer.tremolo_depth > 0.0f) {
      // The wobble runs from 0 to 1, so the tremolo only lowers the level: a depth of 0.5 scales
      // samples by 0.5 to 1.
      const float wobble = 0.5f + 0.5f * std::sin(kTwoPi * layer.tremolo_rate * t);
      x *= 1.0f - layer.tremolo_depth * wobble;
    }
    mix[offset + i] += x * layer.gain;
  }
}

// Blends the tail over the head and drops the tail, so the clip loops without a click.
void CrossfadeLoop(std::vector<float>& mix, std::size_t fade) {
  if (fade == 0) return;
  // Needs a fade of at most half the mix, which LoopFadeFrames ensures, so head and tail do not
  // overlap. The new first sample comes mostly from mix[kept], the one that followed the new last
  // sample, which makes the loop continuous.
  const std::size_t kept = mix.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
    // The squares of the sine and cosine gains add up to 1, which keeps the loudness even while
    // unrelated sounds cross.
    const float in = std::sin(0.5f * std::numbers::pi_v<float> * x);
    const float out = std::cos(0.5f * std::numbers::pi_v<float> * x);
    mix[i] = mix[i] * in + mix[kept + i] * out;
  }
  mix.resize(kept);
}

void ScaleToPeak(std::vector<float>& mix, float peak) {
  float loudest = 0.0f;
  for (float s : mix) loudest = std::max(loudest, std::abs(s));
  // A silent mix is left as it is, since scaling would divide by zero.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : mix) s *= scale;
}

// Frames of the mix before the loop's tail is folded into its head.
std::size_t MixFrames(const SynthRecipe& recipe) {
  float seconds = 0.0f;
  for (const SynthLayer& layer : recipe.layers) {
    seconds = std::max(seconds, layer.start + LayerLength(layer));
  }
  // The extra frame keeps the mix from being empty, however short the recipe.
  return static_cast<std::size_t>(seconds * static_cast<float>(recipe.sample_rate)) + 1;
}

std::size_t LoopFadeFrames(const SynthRecipe& recipe, std::size_t mix_frames) {
  const auto fade =
      static_cast<std::size_t>(recipe.loop_crossfade * static_cast<float>(recipe.sample_rate));
  return std::min(fade, mix_frames / 2);
}

}  // namespace

Clip RenderSynthRecipe(const SynthRecipe& recipe) {
  const auto rate = static_cast<float>(recipe.sample_rate);
  std::vector<float> mix(MixFrames(recipe), 0.0f);
  for (const SynthLayer& layer : recipe.layers) RenderLayer(layer, rate, mix);
  CrossfadeLoop(mix, LoopFadeFrames(recipe, mix.size()));
  ScaleToPeak(mix, recipe.peak);
  return Clip(1, recipe.sample_rate, std::move(mix));
}

std::size_t RenderedFrames(const SynthRecipe& recipe) {
  const std::size_t mix = MixFrames(recipe);
  return mix - LoopFadeFrames(recipe, mix);
}

}  // namespace fl
