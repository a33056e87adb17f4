/*
 * Turns an input script in JSON into an InputScript, refusing fields and values it does not
 * recognise instead of skipping them. Load reads the file and hands the root to Parse, which
 * checks the top-level fields and then passes the events one by one to ParseEvent; that picks the
 * action from a table and fills the event through the Read helpers. The first failure ends the
 * parse: it is noted in error_, which the methods share, and travels back up as false, null or an
 * empty result.
 */
#include "platform/input/input_script_parser.h"
#include "platform/core/json_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace fl {
namespace {

// One row of the table that drives event parsing: the name used in JSON, the action it maps to,
// and the fields the event may carry. The list says what is allowed, not what is required; the
// switch in ParseEvent decides that.
struct ActionFields {
  const char* type;
  ScriptedAction action;
  std::vector<const char*> fields;  // besides "time" and "type"
};

// A new event type needs a row here, a case in ParseEvent, one in InputScriptPlayer::Start and one
// in EventToJson. The array size is spelled out, so it has to grow with the rows.
const std::array<ActionFields, 11>& Actions() {
  static const std::array<ActionFields, 11> actions = {{
      {"touch_down", ScriptedAction::kTouchDown, {"id", "position", "target"}},
      {"touch_move", ScriptedAction::kTouchMove, {"id", "position"}},
      {"touch_up", ScriptedAction::kTouchUp, {"id", "position", "target"}},
      {"pointer_move", ScriptedAction::kPointerMove, {"position"}},
      {"click", ScriptedAction::kClick, {"position", "target", "ctrl"}},
      {"mouse_down", ScriptedAction::kMouseDown, {"position", "ctrl"}},
      {"mouse_up", ScriptedAction::kMouseUp, {"position"}},
      {"key_down", ScriptedAction::kKeyDown, {"key"}},
      {"key_up", ScriptedAction::kKeyUp, {"key"}},
      {"wheel", ScriptedAction::kWheel, {"amount"}},
      {"drag", ScriptedAction::kDrag, {"from", "to", "duration", "id", "ctrl"}},
  }};
  return actions;
}

std::string Child(const std::string& path, std::string_view key) {
  return fmt::format("{}.{}", path, key);
}

}  // namespace

// Clears the last error first, so one parser can be used again after a failure. Only "events" is
// required; without "units" or "screen" the script keeps its defaults for them.
std::optional<InputScript> InputScriptParser::Parse(const Json& root) {
  error_.clear();
  if (!root.is_object()) {
    Fail("", "expected an object with \"events\"");
    return std::nullopt;
  }
  // Refusing unknown keys makes a misspelt "unit" an error; otherwise the script would run in the
  // default units without a word.
  for (const auto& [key, unused] : root.items()) {
    if (key != "units" && key != "events" && key != "screen") {
      Fail(key, "unknown field");
      return std::nullopt;
    }
  }
  InputScript script;
  if (root.contains("units")) {
    const Json& units = root["units"];
    // Comparing JSON with a string literal is simply false for a number or a list, so a value of
    // the wrong type ends in the error below and needs no type check.
    if (units == "screen") {
      script.units = ScriptUnits::kScreen;
    } else if (units != "pixels") {
      Fail("units", "expected \"pixels\" or \"screen\"");
      return std::nullopt;
    }
  }
  if (root.contains("screen")) {
    const Json& screen = root["screen"];
    // The order matters: the elements are looked at only once the value is known to be a list of
    // two, and read as int only once they are known to be integers.
    if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() ||
        !screen[1].is_number_integer() || screen[0].get<int>() <= 0 || screen[1].get<int>() <= 0) {
      Fail("screen", "expected [width, height] in whole pixels");
      return std::nullopt;
    }
    script.screen = glm::ivec2(screen[0].get<int>(), screen[1].get<int>());
  }
  if (!root.contains("events") || !root["events"].is_array()) {
    Fail("events", "expected a list of events");
    return std::nullopt;
  }
  const Json& events = root["events"];
  for (std::size_t i = 0; i < events.size(); ++i) {
    // The event is added to the script before it is parsed and filled in place. A failure leaves
    // it half filled, which does no harm because the whole script is dropped.
    if (!ParseEvent(events[i], fmt::format("events[{}]", i), script.events.emplace_back())) {
      return std::nullopt;
    }
  }
  return script;
}

// Only errors from Parse get the file name put in front here; when reading fails, the message
// ReadJsonFile left in error_ is kept as it is.
std::optional<InputScript> InputScriptParser::Load(const std::filesystem::path& file) {
  const std::optional<Json> root = ReadJsonFile(file, error_);
  if (!root) return std::nullopt;
  std::optional<InputScript> script = Parse(*root);
  if (!script) error_ = fmt::format("{}: {}", file.string(), error_);
  return script;
}

// Returns false so that a caller can note the error and give up in one statement, `return
// Fail(...)`. An empty path stands for the root, whose message gets no prefix.
bool InputScriptParser::Fail(const std::string& path, std::string_view message) {
  error_ = path.empty() ? std::string(message) : fmt::format("{}: {}", path, message);
  return false;
}

bool InputScriptParser::ParseEvent(const Json& value, const std::string& path,
                                   ScriptedEvent& event) {
  if (!value.is_object()) return Fail(path, "expected an object");
  const Json* type = Field(value, path, "type");
  if (!type) return false;
  const auto& actions = Actions();
  const auto found = std::find_if(actions.begin(), actions.end(),
                                  [&](const ActionFields& a) { return *type == a.type; });
  if (found == actions.end()) return Fail(Child(path, "type"), "unknown event type");
  event.action = found->action;
  // Checking the names before any value is read lets the code below rely on them: a "wheel" event
  // with an "id" stops here with `events[0].id: not a field of a wheel event`.
  for (const auto& item : value.items()) {
    const std::string& key = item.key();
    if (key == "time" || key == "type") continue;
    if (std::none_of(found->fields.begin(), found->fields.end(),
                     [&](const char* field) { return key == field; })) {
      return Fail(Child(path, key), fmt::format("not a field of a {} event", found->type));
    }
  }
  if (!ReadTime(value, path, "time", event.time)) return false;

  switch (event.action) {
    case ScriptedAction::kTouchDown:
    case ScriptedAction::kTouchMove:
    case ScriptedAction::kTouchUp: {
      const Json* id = Field(value, path, "id");
      if (!id) return false;
      if (!id->is_number_integer() || id->get<std::int64_t>() < 0) {
        return Fail(Child(path, "id"), "expected a whole number, 0 or above");
      }
      event.finger = id->get<std::int64_t>();
      // ReadPlace serves touch_move as well: its table row has no "target", so such an event has
      // already been refused and only "position" is left to read.
      return ReadPlace(value, path, event);
    }
    case ScriptedAction::kPointerMove:
    case ScriptedAction::kMouseDown:
    case ScriptedAction::kMouseUp:
      if (!ReadPosition(value, path, "position", event.position)) return false;
      break;
    case ScriptedAction::kClick:
      if (!ReadPlace(value, path, event)) return false;
      break;
    case ScriptedAction::kKeyDown:
    case ScriptedAction::kKeyUp: {
      const Json* key = Field(value, path, "key");
      if (!key) return false;
      // get_ref throws on a value that is not a string, so is_string has to come first.
      if (!key->is_string() || key->get_ref<const std::string&>().empty()) {
        return Fail(Child(path, "key"), "expected a key name");
      }
      event.key = key->get<std::string>();
      return true;
    }
    case ScriptedAction::kWheel: {
      const Json* amount = Field(value, path, "amount");
      if (!amount) return false;
      if (!amount->is_number()) return Fail(Child(path, "amount"), "expected a number");
      event.amount = amount->get<float>();
      return true;
    }
    case ScriptedAction::kDrag:
      // The start of a drag goes into the event's ordinary position, which lets the player place
      // its press like that of other events.
      if (!ReadPosition(value, path, "from", event.position) ||
          !ReadPosition(value, path, "to", event.to) ||
          !ReadTime(value, path, "duration", event.duration)) {
        return false;
      }
      // The id decides what kind of drag this is: with one a finger drags, without one the mouse
      // does. Finger 0 is therefore not the same as no id.
      if (value.contains("id")) {
        const Json& id = value["id"];
        if (!id.is_number_integer() || id.get<std::int64_t>() < 0) {
          return Fail(Child(path, "id"), "expected a whole number, 0 or above");
        }
        event.finger = id.get<std::int64_t>();
      }
      break;
  }
  // Reached only by the cases that break. Pointer moves and mouse_up come here too, but the table
  // has already refused "ctrl" for them.
  if (value.contains("ctrl")) {
    if (!value["ctrl"].is_boolean()) return Fail(Child(path, "ctrl"), "expected true or false");
    // Touch events have returned by now, so a finger can be set here only by a drag.
    if (event.finger) return Fail(Child(path, "ctrl"), "only a mouse drag takes ctrl");
    event.ctrl = value["ctrl"].get<bool>();
  }
  return true;
}

// Looks up a required field. The pointer leads into `object` and is good only while that lives. A
// field set to null counts as present and is left to the caller's type check.
const nlohmann::json* InputScriptParser::Field(const Json& object, const std::string& path,
                                               const char* key) {
  // Indexing a const object with a missing key is undefined in nlohmann::json, so the key must be
  // tested first.
  if (!object.contains(key)) {
    Fail(Child(path, key), "missing");
    return nullptr;
  }
  return &object[key];
}

bool InputScriptParser::ReadTime(const Json& object, const std::string& path, const char* key,
                                 double& out) {
  const Json* value = Field(object, path, key);
  if (!value) return false;
  // NaN would pass the `< 0.0` test, and a Json built in code can hold it, hence isfinite. It
  // would also break the ordering the player sorts by.
  if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < 0.0) {
    return Fail(Child(path, key), "expected seconds, 0 or above");
  }
  out = value->get<double>();
  return true;
}

bool InputScriptParser::ReadPlace(const Json& object, const std::string& path,
                                  ScriptedEvent& event) {
  // With neither field given, ReadPosition reports "position" as missing.
  if (!object.contains("target")) return ReadPosition(object, path, "position", event.position);
  if (object.contains("position")) {
    return Fail(Child(path, "target"), "give a position or a target, not both");
  }
  const Json& target = object["target"];
  if (!target.is_string() || target.get_ref<const std::string&>().empty()) {
    return Fail(Child(path, "target"), "expected an element's scene path");
  }
  event.target = target.get<std::string>();
  return true;
}

// Whole numbers and fractions are both taken, and there is no range check: negative or off-screen
// points pass. `out` is written only on success.
bool InputScriptParser::ReadPosition(const Json& object, const std::string& path, const char* key,
                                     glm::vec2& out) {
  const Json* value = Field(object, path, key);
  if (!value) return false;
  if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
      !(*value)[1].is_number()) {
    return Fail(Child(path, key), "expected [x, y]");
  }
  out = glm::vec2((*value)[0].get<float>(), (*value)[1].get<float>());
  return true;
}

}  // namespace fl
