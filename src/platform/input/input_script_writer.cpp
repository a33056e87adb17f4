/*
 * Turns an InputScript into JSON that InputScriptParser accepts, and saves it as text. EventToJson
 * has to stay in step with the parser's table of fields, because the parser refuses any field it
 * does not list for a type. WriteInputScript builds the whole JSON value first and lays out only
 * the outer object by hand, dumping the events one at a time.
 */
#include "platform/input/input_script_writer.h"

#include <fmt/format.h>

#include <fstream>

namespace fl {
namespace {

// The floats are stored as doubles, which loses nothing, so they read back as the same floats.
nlohmann::json Position(glm::vec2 p) {
  return nlohmann::json::array({p.x, p.y});
}

nlohmann::json EventToJson(const ScriptedEvent& e) {
  nlohmann::json out = {{"time", e.time}};
  // Writes exactly one of the two fields, since the parser refuses an event that has both.
  const auto place = [&] {
    if (e.target.empty()) {
      out["position"] = Position(e.position);
    } else {
      out["target"] = e.target;
    }
  };
  switch (e.action) {
    case ScriptedAction::kTouchDown:
    case ScriptedAction::kTouchMove:
    case ScriptedAction::kTouchUp:
      out["type"] = e.action == ScriptedAction::kTouchDown   ? "touch_down"
                    : e.action == ScriptedAction::kTouchMove ? "touch_move"
                                                             : "touch_up";
      // The parser requires an id on touch events, so a missing finger is written as 0, the same
      // finger the player would use.
      out["id"] = e.finger.value_or(0);
      if (e.action == ScriptedAction::kTouchMove) {
        // The parser takes no target on a touch_move, so the position is written whatever the
        // event holds.
        out["position"] = Position(e.position);
      } else {
        place();
      }
      break;
    case ScriptedAction::kPointerMove:
      out["type"] = "pointer_move";
      out["position"] = Position(e.position);
      break;
    case ScriptedAction::kClick:
      out["type"] = "click";
      place();
      if (e.ctrl) out["ctrl"] = true;
      break;
    case ScriptedAction::kMouseDown:
      out["type"] = "mouse_down";
      out["position"] = Position(e.position);
      if (e.ctrl) out["ctrl"] = true;
      break;
    case ScriptedAction::kMouseUp:
      out["type"] = "mouse_up";
      out["position"] = Position(e.position);
      break;
    case ScriptedAction::kKeyDown:
    case ScriptedAction::kKeyUp:
      out["type"] = e.action == ScriptedAction::kKeyDown ? "key_down" : "key_up";
      out["key"] = e.key;
      break;
    case ScriptedAction::kWheel:
      out["type"] = "wheel";
      out["amount"] = e.amount;
      break;
    case ScriptedAction::kDrag:
      out["type"] = "drag";
      out["from"] = Position(e.position);
      out["to"] = Position(e.to);
      out["duration"] = e.duration;
      // Written only when set, because the mere presence of an id turns a mouse drag into a finger
      // drag.
      if (e.finger) out["id"] = *e.finger;
      if (e.ctrl) out["ctrl"] = true;
      break;
  }
  return out;
}

}  // namespace

nlohmann::json InputScriptToJson(const InputScript& script) {
  nlohmann::json events = nlohmann::json::array();
  for (const ScriptedEvent& e : script.events) events.push_back(EventToJson(e));
  nlohmann::json out = {{"units", script.units == ScriptUnits::kScreen ? "screen" : "pixels"},
                        {"events", std::move(events)}};
  if (script.screen) out["screen"] = {script.screen->x, script.screen->y};
  return out;
}

std::string WriteInputScript(const std::filesystem::path& file, const InputScript& script) {
  // One event a line, so a recording reads (and diffs) as a timeline.
  const nlohmann::json json = InputScriptToJson(script);
  std::ofstream out(file);
  out << "{\"units\": " << json["units"].dump();
  if (json.contains("screen")) out << ", \"screen\": " << json["screen"].dump();
  out << ", \"events\": [";
  // The first event gets only a line break and later ones a comma before it, so there is no
  // trailing comma. An empty script still gives a valid empty list.
  const char* separator = "\n  ";
  for (const nlohmann::json& event : json["events"]) {
    out << separator << event.dump();
    separator = ",\n  ";
  }
  out << "\n]}\n";
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, is seen by the
  // check below. A file that could not be opened is caught there too.
  out.close();
  if (!out) return fmt::format("{}: cannot be written", file.string());
  return "";
}

}  // namespace fl
