/*
 * Lays the keys of a JSON object over a copy of base settings for the offline advertising service.
 * The parser hands values to small readers that check their kind before storing them, and the
 * failure and outcome keys go through the name lookups, which other code can call too. The first
 * unknown key or bad value stops the loop with a message, so the result is a complete set of
 * settings or nothing.
 */
#include "platform/ads/offline_ad_settings.h"

#include <array>

namespace fl {
namespace {

// Matches `name` exactly against what NameOf gives for each listed value, so an enumerator missing
// from `all` can't be chosen by name.
template <typename E, std::size_t N>
std::optional<E> Named(std::string_view name, const std::array<E, N>& all) {
  for (E e : all) {
    if (NameOf(e) == name) return e;
  }
  return std::nullopt;
}

// Null is a good value here: it clears a choice inherited from the base. An unknown name empties
// `out` as well, and the false result is what marks it as an error.
template <typename E>
bool ReadKind(const nlohmann::json& value, std::optional<E> (*named)(std::string_view),
              std::optional<E>& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_string()) return false;
  out = named(value.get<std::string>());
  return out.has_value();
}

// Both ends are allowed: 0 and 600 pass, while 600.5 fails and leaves `out` as it was.
bool ReadSeconds(const nlohmann::json& value, float& out) {
  if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 600.0) {
    return false;
  }
  out = value.get<float>();
  return true;
}

}  // namespace

std::optional<AdInitializationError> AdInitializationErrorNamed(std::string_view name) {
  return Named(name, std::array{AdInitializationError::kInternalError,
                                AdInitializationError::kInvalidArgument,
                                AdInitializationError::kNoConnection});
}

std::optional<AdShowError> AdShowErrorNamed(std::string_view name) {
  return Named(name, std::array{AdShowError::kNotInitialized, AdShowError::kNotReady,
                                AdShowError::kAlreadyShowing, AdShowError::kPlayerError});
}

std::optional<AdCompletion> AdCompletionNamed(std::string_view name) {
  return Named(name, std::array{AdCompletion::kSkipped, AdCompletion::kCompleted,
                                AdCompletion::kUndetermined});
}

std::optional<OfflineAdSettings> ParseOfflineAdSettings(const nlohmann::json& json,
                                                        const OfflineAdSettings& base,
                                                        std::string& error) {
  if (!json.is_object()) {
    error = "expected an object of offline advertising settings";
    return std::nullopt;
  }
  // `error` is written on failure only, so tell success by the result and not by an empty `error`.
  OfflineAdSettings s = base;
  for (const auto& [key, value] : json.items()) {
    bool ok = false;
    if (key == "about") {
      ok = true;
    } else if (key == "fill") {
      ok = value.is_boolean();
      if (ok) s.fill = value.get<bool>();
    } else if (key == "initialization_failure") {
      ok = ReadKind(value, &AdInitializationErrorNamed, s.initialization_failure);
    } else if (key == "show_failure") {
      ok = ReadKind(value, &AdShowErrorNamed, s.show_failure);
    } else if (key == "outcome") {
      ok = ReadKind(value, &AdCompletionNamed, s.outcome);
    } else if (key == "initialize_seconds") {
      ok = ReadSeconds(value, s.initialize_seconds);
    } else if (key == "load_seconds") {
      ok = ReadSeconds(value, s.load_seconds);
    } else if (key == "show_start_seconds") {
      ok = ReadSeconds(value, s.show_start_seconds);
    } else if (key == "countdown_seconds") {
      ok = ReadSeconds(value, s.countdown_seconds);
    } else {
      error = "unknown key \"" + key + "\"";
      return std::nullopt;
    }
    if (!ok) {
      error = "bad value " + value.dump() + " for \"" + key + "\"";
      return std::nullopt;
    }
  }
  return s;
}

}  // namespace fl
