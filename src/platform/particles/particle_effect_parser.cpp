/*
 * Turns JSON into a ParticleEffect, or into one message naming the first bad field. The file
 * loader calls the text parser, which calls the object parser, and the file loader puts the path
 * in front of errors coming back. One Reader carries the error state through all the field blocks,
 * so once a check fails the later blocks are skipped and the half-filled effect is dropped.
 * Duration has to be read before bursts, because burst times are bounded by it.
 */
#include "platform/particles/particle_effect_parser.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

#include <cmath>
#include <set>
#include <sstream>

namespace fl {
namespace {

using nlohmann::json;

// Collects the first error; later checks become no-ops once one is recorded.
class Reader {
 public:
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // The error text doubles as the failure flag, which works because the joined message always
  // holds at least the colon. Keeping the first message means the reported field is the earliest
  // one in reading order.
  void Fail(const std::string& field, const std::string& problem) {
    if (!failed()) error_ = field + ": " + problem;
  }

  bool Number(const json& value, const std::string& field, float& out) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      Fail(field, "expected a number");
      return false;
    }
    out = value.get<float>();
    return true;
  }

  // Reads into a local so that `out` keeps its old value when the number is out of range. Both
  // ends are accepted, so a field that must be above 0 needs a further test by the caller.
  bool Bounded(const json& value, const std::string& field, float min, float max, float& out) {
    float v = 0.0f;
    if (!Number(value, field, v)) return false;
    if (v < min || v > max) {
      Fail(field, "expected a number from " + Text(min) + " to " + Text(max));
      return false;
    }
    out = v;
    return true;
  }

  bool Count(const json& value, const std::string& field, int min, int max, int& out) {
    // Compared as long long before narrowing, so 4294967297 is refused instead of wrapping to 1. A
    // value written as 3.0 is refused too, since the JSON library stores it as floating point.
    if (!value.is_number_integer() || value.get<long long>() < min ||
        value.get<long long>() > max) {
      Fail(field,
           "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
      return false;
    }
    out = value.get<int>();
    return true;
  }

  // A single number or [min, max].
  bool Range(const json& value, const std::string& field, float lowest, FloatRange& out) {
    FloatRange r;
    if (value.is_array()) {
      if (value.size() != 2) {
        Fail(field, "expected a number or [min, max]");
        return false;
      }
      if (!Number(value[0], field + "[0]", r.min) || !Number(value[1], field + "[1]", r.max)) {
        return false;
      }
    } else {
      if (!Number(value, field, r.min)) return false;
      // A plain 0.5 becomes the range 0.5 to 0.5, which passes the order check below.
      r.max = r.min;
    }
    if (r.min > r.max) {
      Fail(field, "min is greater than max");
      return false;
    }
    // Testing min alone covers both ends, because max is known by now to be no smaller.
    if (r.min < lowest) {
      Fail(field, "expected values of at least " + Text(lowest));
      return false;
    }
    out = r;
    return true;
  }

  // Writes `size` consecutive floats through `out`, so callers pass the address of the first
  // component of a glm vector with at least that many. A failure part way leaves the earlier
  // components written, which is harmless only because the whole effect is then discarded.
  bool Vector(const json& value, const std::string& field, int size, float* out) {
    if (!value.is_array() || static_cast<int>(value.size()) != size) {
      Fail(field, "expected an array of " + std::to_string(size) + " numbers");
      return false;
    }
    for (int i = 0; i < size; ++i) {
      if (!Number(value[static_cast<std::size_t>(i)], field + "[" + std::to_string(i) + "]",
                  out[i])) {
        return false;
      }
    }
    return true;
  }

  // A key list: objects with "t" (0 ... 1, not decreasing) and `valueName`.
  template <typename Key, typename ReadValue>
  bool Keys(const json& value, const std::string& field, const char* valueName, ReadValue readValue,
            std::vector<Key>& out) {
    // An empty list is an error here; leaving the field out is how an effect gets the constant
    // default curve.
    if (!value.is_array() || value.empty()) {
      Fail(field, std::string("expected a list of {\"t\", \"") + valueName + "\"} keys");
      return false;
    }
    std::vector<Key> keys;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string at = field + "[" + std::to_string(i) + "]";
      const json& item = value[i];
      // With both names known to be present, a size of 2 proves there is no extra or misspelt
      // member.
      if (!item.is_object() || !item.contains("t") || !item.contains(valueName) ||
          item.size() != 2) {
        Fail(at, std::string("expected {\"t\": ..., \"") + valueName + "\": ...}");
        return false;
      }
      Key key{};
      if (!Bounded(item["t"], at + ".t", 0.0f, 1.0f, key.t)) return false;
      // The lookup in At relies on this order. Equal t values pass and make a sudden step: at
      // exactly that t the earlier key applies, just after it the later one.
      if (!keys.empty() && key.t < keys.back().t) {
        Fail(at + ".t", "keys must be in order of t");
        return false;
      }
      // The callback must record its own error before returning false, since nothing is added
      // here.
      if (!readValue(item[valueName], at + "." + valueName, key)) return false;
      keys.push_back(key);
    }
    out = std::move(keys);
    return true;
  }

 private:
  // A stream prints 3600 as "3600", where std::to_string would give "3600.000000" in the message.
  static std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }

  std::string error_;
};

// Names are looked up here before any value is read, so a new field must be added to this set as
// well as to the parser, or files using it are rejected.
const std::set<std::string>& KnownFields() {
  static const std::set<std::string> fields = {
      "duration", "looping",   "bursts",       "rate",          "lifetime",       "speed",
      "spread",   "direction", "start_radius", "size",          "size_over_life", "color_over_life",
      "gravity",  "drag",      "space",        "max_particles", "shape",          "stretch"};
  return fields;
}

// Needs e.duration already read and checked. The loop appends to e.bursts as it goes, so a bad
// entry leaves the earlier ones behind in an effect that is then dropped.
void ReadBursts(Reader& r, const json& value, ParticleEffect& e) {
  if (!value.is_array()) return r.Fail("bursts", "expected a list of {\"time\", \"count\"}");
  for (std::size_t i = 0; i < value.size() && !r.failed(); ++i) {
    const std::string at = "bursts[" + std::to_string(i) + "]";
    const json& item = value[i];
    if (!item.is_object() || !item.contains("time") || !item.contains("count") ||
        item.size() != 2) {
      return r.Fail(at, "expected {\"time\": ..., \"count\": ...}");
    }
    ParticleBurst burst;
    if (!r.Bounded(item["time"], at + ".time", 0.0f, e.duration, burst.time)) return;
    if (!r.Count(item["count"], at + ".count", 0, kMaxParticlesLimit, burst.count)) return;
    e.bursts.push_back(burst);
  }
}

}  // namespace

ParticleEffectParse ParseParticleEffect(const json& data) {
  if (!data.is_object()) return {std::nullopt, "effect: expected an object of fields"};
  // Without this pass a misspelt optional field would go unnoticed and its default would apply.
  for (const auto& [name, value] : data.items()) {
    if (!KnownFields().contains(name)) return {std::nullopt, name + ": unknown field"};
  }
  Reader r;
  ParticleEffect e;
  // Also false once an error is recorded, which lets the blocks below run in sequence without each
  // returning early.
  auto has = [&](const char* field) { return !r.failed() && data.contains(field); };

  if (has("duration")) {
    r.Bounded(data["duration"], "duration", 0.0f, 3600.0f, e.duration);
    // Bounded lets 0 through, but the emitter takes a remainder by the duration, so 0 is refused
    // here.
    if (!r.failed() && e.duration <= 0.0f) r.Fail("duration", "expected a number above 0");
  }
  if (has("looping")) {
    if (data["looping"].is_boolean()) {
      e.looping = data["looping"].get<bool>();
    } else {
      r.Fail("looping", "expected true or false");
    }
  }
  if (has("bursts")) ReadBursts(r, data["bursts"], e);
  if (has("rate")) r.Bounded(data["rate"], "rate", 0.0f, 100000.0f, e.rate);
  if (has("lifetime")) {
    r.Range(data["lifetime"], "lifetime", 0.0f, e.lifetime);
    // Age is divided by lifetime during playback, so 0 must not pass. Checking min is enough
    // because max is at least as large.
    if (!r.failed() && e.lifetime.min <= 0.0f) r.Fail("lifetime", "expected values above 0");
  }
  // Negative speeds are allowed and send particles out against their cone direction.
  if (has("speed")) r.Range(data["speed"], "speed", -1000.0f, e.speed);
  if (has("spread")) r.Bounded(data["spread"], "spread", 0.0f, 180.0f, e.spread);
  if (has("direction")) {
    glm::vec3 d(0.0f);
    if (r.Vector(data["direction"], "direction", 3, &d.x)) {
      // A vector this short has no usable direction to normalize. Anything longer is scaled to
      // unit length, as the cone maths needs: [0, 3, 4] becomes [0, 0.6, 0.8].
      if (glm::length(d) > 1e-6f) {
        e.direction = glm::normalize(d);
      } else {
        r.Fail("direction", "expected a non-zero vector");
      }
    }
  }
  if (has("start_radius")) {
    r.Bounded(data["start_radius"], "start_radius", 0.0f, 1000.0f, e.startRadius);
  }
  if (has("size")) r.Range(data["size"], "size", 0.0f, e.size);
  if (has("size_over_life")) {
    std::vector<SizeCurve::Key> keys;
    auto value = [&r](const json& v, const std::string& field, SizeCurve::Key& key) {
      return r.Bounded(v, field, 0.0f, 1000.0f, key.value);
    };
    if (r.Keys(data["size_over_life"], "size_over_life", "value", value, keys)) {
      e.sizeOverLife = SizeCurve(std::move(keys));
    }
  }
  if (has("color_over_life")) {
    std::vector<ColorGradient::Key> keys;
    auto value = [&r](const json& v, const std::string& field, ColorGradient::Key& key) {
      if (!r.Vector(v, field, 4, &key.color.x)) return false;
      for (int i = 0; i < 4; ++i) {
        if (key.color[i] < 0.0f || key.color[i] > 1.0f) {
          r.Fail(field, "expected [r, g, b, a] from 0 to 1");
          return false;
        }
      }
      return true;
    };
    if (r.Keys(data["color_over_life"], "color_over_life", "color", value, keys)) {
      e.colorOverLife = ColorGradient(std::move(keys));
    }
  }
  if (has("gravity")) r.Vector(data["gravity"], "gravity", 3, &e.gravity.x);
  if (has("drag")) r.Bounded(data["drag"], "drag", 0.0f, 100.0f, e.drag);
  if (has("space")) {
    const json& space = data["space"];
    // A value of another type, such as a number, equals neither string and ends in the same error.
    if (space == "world") {
      e.space = ParticleSpace::kWorld;
    } else if (space == "local") {
      e.space = ParticleSpace::kLocal;
    } else {
      r.Fail("space", "expected \"world\" or \"local\"");
    }
  }
  if (has("shape")) {
    const json& shape = data["shape"];
    if (shape == "round") {
      e.shape = ParticleShape::kRound;
    } else if (shape == "streak") {
      e.shape = ParticleShape::kStreak;
    } else if (shape == "ring") {
      e.shape = ParticleShape::kGroundRing;
    } else if (shape == "crater") {
      e.shape = ParticleShape::kGroundCrater;
    } else {
      r.Fail("shape", "expected \"round\", \"streak\", \"ring\" or \"crater\"");
    }
  }
  if (has("stretch")) r.Bounded(data["stretch"], "stretch", 0.0f, 10.0f, e.stretch);
  if (has("max_particles")) {
    r.Count(data["max_particles"], "max_particles", 1, kMaxParticlesLimit, e.maxParticles);
  }
  if (r.failed()) return {std::nullopt, r.error()};
  return {std::move(e), {}};
}

ParticleEffectParse ParseParticleEffectText(std::string_view text) {
  std::string error;
  const std::optional<json> data = ParseJsonText(text, error);
  if (!data) return {std::nullopt, "effect: " + error};
  return ParseParticleEffect(*data);
}

ParticleEffectParse LoadParticleEffectFile(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = ReadDataFile(file, error);
  if (!text) return {std::nullopt, file.string() + ": " + error};
  ParticleEffectParse parse = ParseParticleEffectText(*text);
  // Prefixes add up from the outside in: path, then field, then problem.
  if (!parse.effect) parse.error = file.string() + ": " + parse.error;
  return parse;
}

}  // namespace fl
