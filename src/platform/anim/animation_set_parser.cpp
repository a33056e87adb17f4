/*
 * Turns the JSON of an animation data file into an AnimationSet, checking it field by field and
 * stopping at the first error. Clips are read first, then plain controllers, then variants,
 * because later entries refer to earlier ones by name: a state must name a known clip, and a
 * variant copies a finished controller. Names of states and parameters are resolved to indices
 * along the way, so a layer's states are read before its transitions and a controller's parameters
 * before its layers. The reading methods return false on failure, with the reason and the path of
 * the field left in the shared error_, and the half-filled set is then dropped.
 */
#include "platform/anim/animation_set_parser.h"
#include "platform/core/json_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

// An empty path stands for the root and adds no dot: Child("", "clips") gives "clips", and
// Child("clips", "walk") gives "clips.walk".
std::string Child(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

// The index counts from 0, so "rotation[2]" is the third entry.
std::string Item(const std::string& path, std::size_t index) {
  return fmt::format("{}[{}]", path, index);
}

// What ReadNumber and ReadVector accept, read without naming a path: the path is only spelled
// out, by those two, for a value they refuse.
bool FiniteNumber(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  // A number that is finite in JSON can still be too large for a float: 1e300 becomes infinity
  // here and is refused. out is overwritten even then.
  out = value.get<float>();
  return std::isfinite(out);
}

// Must refuse exactly what ReadVector refuses. ParseKeys calls this first and returns ReadVector's
// result on a refusal, so if ReadVector accepted the value after all, ParseKeys would report
// success with the remaining keys unread.
bool FiniteVector(const nlohmann::json& value, glm::vec3& out) {
  if (!value.is_array() || value.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!FiniteNumber(value[static_cast<std::size_t>(i)], out[i])) return false;
  }
  return true;
}

// The match is exact and case-sensitive; any other word gives no kind, which ParseParameter turns
// into an error.
std::optional<ParameterKind> KindNamed(std::string_view name) {
  if (name == "bool") return ParameterKind::kBool;
  if (name == "int") return ParameterKind::kInt;
  if (name == "float") return ParameterKind::kFloat;
  if (name == "trigger") return ParameterKind::kTrigger;
  return std::nullopt;
}

}  // namespace

// Clears the error of an earlier call, so one parser can be used for several inputs. The set is
// built locally and handed out only when every entry has been read.
std::optional<AnimationSet> AnimationSetParser::Parse(const Json& root) {
  error_.clear();
  AnimationSet set;
  if (!ExpectObject(root, "", {"clips", "controllers"})) return std::nullopt;
  if (root.contains("clips")) {
    const Json& clips = root["clips"];
    // The empty key list lets any key through, since the keys here are clip names chosen by the
    // data.
    if (!ExpectObject(clips, "clips", {})) return std::nullopt;
    for (const auto& [name, value] : clips.items()) {
      // The entry is created before it is parsed. That is harmless on failure, because the whole
      // set is then discarded.
      AnimationClip& clip = set.clips[name];
      clip.name = name;
      if (!ParseClip(value, Child("clips", name), clip)) return std::nullopt;
    }
  }
  if (root.contains("controllers")) {
    const Json& controllers = root["controllers"];
    if (!ExpectObject(controllers, "controllers", {})) return std::nullopt;
    // Variants copy a plain controller, so every plain one is read first.
    for (const bool variants : {false, true}) {
      for (const auto& [name, value] : controllers.items()) {
        // An entry that is not an object counts as plain, so the first pass hands it to
        // ParseController, which reports "expected an object".
        if ((value.is_object() && value.contains("like")) != variants) continue;
        ControllerDefinition controller;
        controller.name = name;
        const std::string path = Child("controllers", name);
        // A variant also gets the raw controllers object, because the finished definitions in set
        // no longer show which of them were variants.
        const bool parsed = variants ? ParseVariant(value, path, controllers, set, controller)
                                     : ParseController(value, path, set, controller);
        if (!parsed) return std::nullopt;
        // Stored only once parsed in full, so a variant looking up its base finds complete
        // definitions only.
        set.controllers[name] = std::move(controller);
      }
    }
  }
  return set;
}

// A reading failure passes on the message ReadJsonFile left in error_. Only errors from Parse get
// the file's path put in front here, as in "file: clips.walk.length: missing".
std::optional<AnimationSet> AnimationSetParser::Load(const std::filesystem::path& file) {
  const std::optional<Json> root = ReadJsonFile(file, error_);
  if (!root) return std::nullopt;
  std::optional<AnimationSet> set = Parse(*root);
  if (!set) error_ = fmt::format("{}: {}", file.string(), error_);
  return set;
}

// The result is false in both cases, so a caller can record the error and leave in one statement
// with return Fail(...). An empty path, meaning the root, leaves the message without a prefix.
bool AnimationSetParser::Fail(const std::string& path, std::string_view message) {
  error_ = path.empty() ? std::string(message) : fmt::format("{}: {}", path, message);
  return false;
}

// Refusing unknown keys makes a misspelt optional field such as "lop" an error instead of silently
// leaving the default in place.
bool AnimationSetParser::ExpectObject(const Json& value, const std::string& path,
                                      std::initializer_list<std::string_view> allowed_keys) {
  if (!value.is_object()) return Fail(path, "expected an object");
  // An empty list means the keys are free names, not that none are allowed; the caller then checks
  // the values behind them.
  if (allowed_keys.size() == 0) return true;
  for (const auto& [key, unused] : value.items()) {
    if (std::find(allowed_keys.begin(), allowed_keys.end(), key) == allowed_keys.end()) {
      return Fail(Child(path, key), "unknown field");
    }
  }
  return true;
}

// out is assigned before the finite check, so it may hold infinity after a failure; callers give
// up on false and do not use it. Where the field is optional, they call this only if the key is
// present, which keeps the default.
bool AnimationSetParser::ReadNumber(const Json& value, const std::string& path, float& out) {
  if (!value.is_number()) return Fail(path, "expected a number");
  out = value.get<float>();
  if (!std::isfinite(out)) return Fail(path, "expected a finite number");
  return true;
}

bool AnimationSetParser::ReadString(const Json& value, const std::string& path, std::string& out) {
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    return Fail(path, "expected a non-empty string");
  }
  out = value.get<std::string>();
  return true;
}

// Components are read one at a time, so an error names the exact one: a bad y adds "[1]" to the
// path. Earlier components have been written by then.
bool AnimationSetParser::ReadVector(const Json& value, const std::string& path, glm::vec3& out) {
  if (!value.is_array() || value.size() != 3) return Fail(path, "expected [x, y, z]");
  for (std::size_t i = 0; i < 3; ++i) {
    if (!ReadNumber(value[i], Item(path, i), out[static_cast<int>(i)])) return false;
  }
  return true;
}

// The length is read before parts and events because their times are checked against it. Fields
// that are absent keep the values AnimationClip starts with.
bool AnimationSetParser::ParseClip(const Json& value, const std::string& path,
                                   AnimationClip& clip) {
  if (!ExpectObject(value, path, {"length", "loop", "additive", "parts", "events"})) return false;
  if (!value.contains("length")) return Fail(Child(path, "length"), "missing");
  if (!ReadNumber(value["length"], Child(path, "length"), clip.length)) return false;
  // Zero is refused as well, which keeps the promise in AnimationClip that length is above 0.
  if (clip.length <= 0.0f) return Fail(Child(path, "length"), "must be above 0");
  if (value.contains("loop")) {
    if (!value["loop"].is_boolean()) return Fail(Child(path, "loop"), "expected true or false");
    clip.looping = value["loop"].get<bool>();
  }
  if (value.contains("additive")) {
    if (!value["additive"].is_boolean()) {
      return Fail(Child(path, "additive"), "expected true or false");
    }
    clip.additive = value["additive"].get<bool>();
  }
  if (value.contains("parts")) {
    const std::string parts_path = Child(path, "parts");
    if (!ExpectObject(value["parts"], parts_path, {})) return false;
    for (const auto& [part, curves] : value["parts"].items()) {
      // The reference into clip.tracks stays valid because nothing is added to that vector until
      // ParseTrack has returned.
      PartTrack& track = clip.tracks.emplace_back();
      track.part = part;
      if (!ParseTrack(curves, Child(parts_path, part), clip.length, track)) return false;
    }
  }
  return !value.contains("events") || ParseEvents(value["events"], Child(path, "events"), clip);
}

// Appends to keys, which must be empty on entry: the order check relies on keys[i - 1] being the
// entry before value[i]. With length 1, the times 0, 0.5, 1 pass, while 0, 0.5, 0.5 fail at index
// 2.
bool AnimationSetParser::ParseKeys(const Json& value, const std::string& path, float length,
                                   std::vector<VectorKey>& keys) {
  // An empty list is an error, so a channel without keys can only come from leaving the channel
  // out.
  if (!value.is_array() || value.empty()) return Fail(path, "expected a list of [time, [x, y, z]]");
  for (std::size_t i = 0; i < value.size(); ++i) {
    const Json& key = value[i];
    if (!key.is_array() || key.size() != 2)
      return Fail(Item(path, i), "expected [time, [x, y, z]]");
    VectorKey& out = keys.emplace_back();
    // The path is built only on a refusal, which spares formatting a string for every key of a
    // long curve. ReadNumber applies the same checks again, so it returns false here and fills in
    // the error.
    if (!FiniteNumber(key[0], out.time)) return ReadNumber(key[0], Item(path, i), out.time);
    if (out.time < 0.0f || out.time > length) {
      return Fail(Item(path, i), fmt::format("time {} is outside 0 … {}", out.time, length));
    }
    // Equal times are refused too, so the gap between neighbouring keys is above zero and can be
    // divided by.
    if (i > 0 && out.time <= keys[i - 1].time) {
      return Fail(Item(path, i), "times must be ascending");
    }
    if (!FiniteVector(key[1], out.value)) return ReadVector(key[1], Item(path, i), out.value);
  }
  return true;
}

bool AnimationSetParser::ParseTrack(const Json& value, const std::string& path, float length,
                                    PartTrack& track) {
  if (!ExpectObject(value, path, {"position", "rotation", "scale"})) return false;
  if (value.contains("position") &&
      !ParseKeys(value["position"], Child(path, "position"), length, track.position)) {
    return false;
  }
  if (value.contains("scale") &&
      !ParseKeys(value["scale"], Child(path, "scale"), length, track.scale)) {
    return false;
  }
  if (value.contains("rotation")) {
    // Rotations share the [time, [x, y, z]] shape, so they go through ParseKeys with the same time
    // checks and are then converted from Euler degrees to quaternions one by one, keeping times
    // and order.
    std::vector<VectorKey> euler;
    if (!ParseKeys(value["rotation"], Child(path, "rotation"), length, euler)) return false;
    for (const VectorKey& key : euler) {
      track.rotation.push_back({key.time, RotationFromEulerDegrees(key.value)});
    }
  }
  return true;
}

// Unlike curve keys, events may be listed in any order and may share a time; the sort at the end
// sets the order that AnimationClip promises.
bool AnimationSetParser::ParseEvents(const Json& value, const std::string& path,
                                     AnimationClip& clip) {
  if (!value.is_array()) return Fail(path, "expected a list");
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string event_path = Item(path, i);
    if (!ExpectObject(value[i], event_path, {"time", "operation"})) return false;
    ClipEvent& event = clip.events.emplace_back();
    if (!value[i].contains("time")) return Fail(Child(event_path, "time"), "missing");
    if (!ReadNumber(value[i]["time"], Child(event_path, "time"), event.time)) return false;
    // Both ends count as inside, so an event may sit exactly at 0 or at the clip's length.
    if (event.time < 0.0f || event.time > clip.length) {
      return Fail(Child(event_path, "time"), fmt::format("outside 0 … {}", clip.length));
    }
    if (!value[i].contains("operation")) return Fail(Child(event_path, "operation"), "missing");
    if (!ReadString(value[i]["operation"], Child(event_path, "operation"), event.operation)) {
      return false;
    }
  }
  // The stable sort keeps file order among equal times: a at 0.5, b at 0.2, c at 0.5 becomes b, a,
  // c.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return true;
}

// Parameters come first because the conditions inside the layers look them up in this controller
// and store their index. Adding or reordering parameters after the layers are read would make
// those indices point at the wrong ones.
bool AnimationSetParser::ParseController(const Json& value, const std::string& path,
                                         const AnimationSet& set,
                                         ControllerDefinition& controller) {
  if (!ExpectObject(value, path, {"parameters", "layers"})) return false;
  if (value.contains("parameters")) {
    const std::string parameters_path = Child(path, "parameters");
    if (!ExpectObject(value["parameters"], parameters_path, {})) return false;
    for (const auto& [name, definition] : value["parameters"].items()) {
      ParameterDefinition& parameter = controller.parameters.emplace_back();
      parameter.name = name;
      if (!ParseParameter(definition, Child(parameters_path, name), parameter)) return false;
    }
  }
  const std::string layers_path = Child(path, "layers");
  if (!value.contains("layers")) return Fail(layers_path, "missing");
  const Json& layers = value["layers"];
  // At least one layer is required, and ParseLayer requires at least one state in it.
  if (!layers.is_array() || layers.empty()) return Fail(layers_path, "expected a list of layers");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    LayerDefinition& layer = controller.layers.emplace_back();
    if (!ParseLayer(layers[i], Item(layers_path, i), set, controller, layer)) return false;
  }
  return true;
}

// Copies the finished base controller, then renames clips in the copy's states. Parameters,
// transitions and state indices carry over unchanged, so they need no second check.
bool AnimationSetParser::ParseVariant(const Json& value, const std::string& path,
                                      const Json& controllers, const AnimationSet& set,
                                      ControllerDefinition& controller) {
  if (!ExpectObject(value, path, {"like", "clips"})) return false;
  std::string base_name;
  if (!ReadString(value["like"], Child(path, "like"), base_name)) return false;
  const auto base = set.controllers.find(base_name);
  // Variants read earlier in this pass are already in set, so finding the name there is not
  // enough. If b is like a and a is itself a variant, b is refused whether or not a was read
  // first.
  const bool base_is_variant = controllers.contains(base_name) &&
                               controllers[base_name].is_object() &&
                               controllers[base_name].contains("like");
  if (base == set.controllers.end() || base_is_variant) {
    return Fail(Child(path, "like"),
                fmt::format("no plain controller named \"{}\" (a variant copies one that is not "
                            "itself a variant)",
                            base_name));
  }
  // The assignment below overwrites the whole definition, including the name Parse gave it, so
  // that name is kept aside and put back.
  const std::string name = controller.name;
  controller = base->second;
  controller.name = name;
  if (!value.contains("clips")) return true;
  const std::string clips_path = Child(path, "clips");
  if (!ExpectObject(value["clips"], clips_path, {})) return false;
  for (const auto& [played, replacement] : value["clips"].items()) {
    const std::string clip_path = Child(clips_path, played);
    std::string clip;
    if (!ReadString(replacement, clip_path, clip)) return false;
    if (!set.clips.contains(clip))
      return Fail(clip_path, fmt::format("no clip named \"{}\"", clip));
    // Tracks whether any state in any layer matched. A key that matches none is an error, so a
    // misspelt clip name does not go unnoticed.
    bool replaced = false;
    for (LayerDefinition& layer : controller.layers) {
      for (StateDefinition& state : layer.states) {
        if (state.clip != played) continue;
        state.clip = clip;
        replaced = true;
      }
    }
    if (!replaced) {
      return Fail(clip_path, fmt::format("\"{}\" plays no clip named \"{}\"", base_name, played));
    }
  }
  return true;
}

// Every kind keeps its default as a float: true becomes 1, false 0, and the integer 3 becomes 3.0.
// Without "default" the value ParameterDefinition starts with stays.
bool AnimationSetParser::ParseParameter(const Json& value, const std::string& path,
                                        ParameterDefinition& parameter) {
  if (!ExpectObject(value, path, {"type", "default"})) return false;
  std::string type;
  if (!value.contains("type")) return Fail(Child(path, "type"), "missing");
  if (!ReadString(value["type"], Child(path, "type"), type)) return false;
  const std::optional<ParameterKind> kind = KindNamed(type);
  if (!kind) return Fail(Child(path, "type"), "expected bool, int, float or trigger");
  parameter.kind = *kind;
  if (!value.contains("default")) return true;
  const Json& fallback = value["default"];
  const std::string default_path = Child(path, "default");
  switch (parameter.kind) {
    case ParameterKind::kBool:
    case ParameterKind::kTrigger:
      if (!fallback.is_boolean()) return Fail(default_path, "expected true or false");
      parameter.default_value = fallback.get<bool>() ? 1.0f : 0.0f;
      return true;
    case ParameterKind::kInt:
      // The test looks at how the number is written: 2 passes, 2.0 is refused.
      if (!fallback.is_number_integer()) return Fail(default_path, "expected an integer");
      parameter.default_value = static_cast<float>(fallback.get<int>());
      return true;
    case ParameterKind::kFloat:
      return ReadNumber(fallback, default_path, parameter.default_value);
  }
  return true;
}

// Reads the states first, since "default" and the transitions refer to them by name and are stored
// as indices into layer.states.
bool AnimationSetParser::ParseLayer(const Json& value, const std::string& path,
                                    const AnimationSet& set, const ControllerDefinition& controller,
                                    LayerDefinition& layer) {
  if (!ExpectObject(value, path, {"name", "weight", "default", "states", "transitions"})) {
    return false;
  }
  if (value.contains("name") && !ReadString(value["name"], Child(path, "name"), layer.name)) {
    return false;
  }
  if (value.contains("weight") &&
      !ReadNumber(value["weight"], Child(path, "weight"), layer.weight)) {
    return false;
  }
  const std::string states_path = Child(path, "states");
  if (!value.contains("states")) return Fail(states_path, "missing");
  if (!ExpectObject(value["states"], states_path, {})) return false;
  if (value["states"].empty()) return Fail(states_path, "needs at least one state");
  // The JSON library's objects iterate in key order, not file order: with "walk" written before
  // "idle", idle still gets index 0.
  for (const auto& [name, definition] : value["states"].items()) {
    const std::string state_path = Child(states_path, name);
    StateDefinition& state = layer.states.emplace_back();
    state.name = name;
    if (!ExpectObject(definition, state_path, {"clip", "speed"})) return false;
    // A state may have no clip; state.clip then keeps its initial value and there is no name to
    // look up.
    if (definition.contains("clip")) {
      if (!ReadString(definition["clip"], Child(state_path, "clip"), state.clip)) return false;
      if (!set.clips.contains(state.clip)) {
        return Fail(Child(state_path, "clip"), fmt::format("no clip named \"{}\"", state.clip));
      }
    }
    if (definition.contains("speed") &&
        !ReadNumber(definition["speed"], Child(state_path, "speed"), state.speed)) {
      return false;
    }
    // A speed of 0 is allowed; only negative speeds are refused.
    if (state.speed < 0.0f) return Fail(Child(state_path, "speed"), "must not be negative");
  }
  if (value.contains("default")) {
    std::string name;
    if (!ReadString(value["default"], Child(path, "default"), name)) return false;
    const std::optional<int> state = FindState(layer, name);
    if (!state) return Fail(Child(path, "default"), fmt::format("no state named \"{}\"", name));
    layer.default_state = *state;
  }
  if (!value.contains("transitions")) return true;
  const std::string transitions_path = Child(path, "transitions");
  const Json& transitions = value["transitions"];
  if (!transitions.is_array()) return Fail(transitions_path, "expected a list");
  // Transitions are a list, so unlike states they keep the order in which the file gives them.
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    if (!ParseTransition(transitions[i], Item(transitions_path, i), controller, layer)) {
      return false;
    }
  }
  return true;
}

// Builds the transition in a local and appends it only when it is complete. The layer's states
// must already be there, because both ends are looked up by name.
bool AnimationSetParser::ParseTransition(const Json& value, const std::string& path,
                                         const ControllerDefinition& controller,
                                         LayerDefinition& layer) {
  if (!ExpectObject(value, path, {"from", "to", "when", "exit_time", "blend"})) return false;
  TransitionDefinition transition;
  std::string from;
  std::string to;
  if (!value.contains("from")) return Fail(Child(path, "from"), "missing");
  if (!ReadString(value["from"], Child(path, "from"), from)) return false;
  if (!value.contains("to")) return Fail(Child(path, "to"), "missing");
  if (!ReadString(value["to"], Child(path, "to"), to)) return false;
  // "any" leaves transition.from empty, meaning no particular source state. The word is taken
  // before the lookup, so a state that is itself called "any" cannot be singled out as a source.
  if (from != "any") {
    transition.from = FindState(layer, from);
    if (!transition.from)
      return Fail(Child(path, "from"), fmt::format("no state named \"{}\"", from));
  }
  // The target has no wildcard: "any" here is looked up like any other state name.
  const std::optional<int> target = FindState(layer, to);
  if (!target) return Fail(Child(path, "to"), fmt::format("no state named \"{}\"", to));
  transition.to = *target;
  // Without the key, exit_time stays unset, which differs from an explicit 0. There is no upper
  // limit, so 1.5 is accepted.
  if (value.contains("exit_time")) {
    float exit_time = 0.0f;
    if (!ReadNumber(value["exit_time"], Child(path, "exit_time"), exit_time)) return false;
    if (exit_time < 0.0f) return Fail(Child(path, "exit_time"), "must not be negative");
    transition.exit_time = exit_time;
  }
  if (value.contains("blend")) {
    if (!ReadNumber(value["blend"], Child(path, "blend"), transition.blend)) return false;
    if (transition.blend < 0.0f) return Fail(Child(path, "blend"), "must not be negative");
  }
  // A missing or empty "when" gives a transition without conditions, which is not an error even if
  // there is no exit_time either.
  if (value.contains("when")) {
    const std::string when_path = Child(path, "when");
    const Json& when = value["when"];
    if (!when.is_array()) return Fail(when_path, "expected a list of conditions");
    for (std::size_t i = 0; i < when.size(); ++i) {
      TransitionCondition& condition = transition.conditions.emplace_back();
      if (!ParseCondition(when[i], Item(when_path, i), controller, condition)) return false;
    }
  }
  layer.transitions.push_back(std::move(transition));
  return true;
}

// The parameter's kind decides which tests are allowed and how the operand is read, so the
// parameter is looked up first. Operands become floats in the same way as defaults in
// ParseParameter, which keeps the two comparable.
bool AnimationSetParser::ParseCondition(const Json& value, const std::string& path,
                                        const ControllerDefinition& controller,
                                        TransitionCondition& condition) {
  if (!ExpectObject(value, path, {"parameter", "equals", "greater", "less"})) return false;
  std::string name;
  if (!value.contains("parameter")) return Fail(Child(path, "parameter"), "missing");
  if (!ReadString(value["parameter"], Child(path, "parameter"), name)) return false;
  const std::optional<int> index = controller.FindParameter(name);
  if (!index) {
    return Fail(Child(path, "parameter"), fmt::format("no parameter named \"{}\"", name));
  }
  condition.parameter = *index;
  const ParameterKind kind = controller.parameters[static_cast<std::size_t>(*index)].kind;
  // Counts the tests present, so {"greater": 1, "less": 5} gives 2 and is refused below, as is a
  // condition with none.
  const int tests = static_cast<int>(value.contains("equals")) +
                    static_cast<int>(value.contains("greater")) +
                    static_cast<int>(value.contains("less"));
  if (kind == ParameterKind::kTrigger) {
    if (tests != 0) return Fail(path, "a trigger takes no equals, greater or less");
    condition.test = ConditionTest::kTriggerSet;
    return true;
  }
  if (tests != 1) return Fail(path, "needs exactly one of equals, greater, less");
  // Exactly one test is present at this point, so if it is neither equals nor greater it must be
  // less. The same word then serves as the key of the operand and as the end of the error path.
  const char* test = "less";
  condition.test = ConditionTest::kLess;
  if (value.contains("equals")) {
    test = "equals";
    condition.test = ConditionTest::kEquals;
  } else if (value.contains("greater")) {
    test = "greater";
    condition.test = ConditionTest::kGreater;
  }
  const std::string test_path = Child(path, test);
  const Json& operand = value[test];
  switch (kind) {
    case ParameterKind::kBool:
      if (condition.test != ConditionTest::kEquals) return Fail(test_path, "a bool takes equals");
      if (!operand.is_boolean()) return Fail(test_path, "expected true or false");
      condition.value = operand.get<bool>() ? 1.0f : 0.0f;
      return true;
    case ParameterKind::kInt:
      if (!operand.is_number_integer()) return Fail(test_path, "expected an integer");
      condition.value = static_cast<float>(operand.get<int>());
      return true;
    case ParameterKind::kFloat:
      // Rounding makes exact equality of floats unreliable, so a float condition takes a threshold
      // instead.
      if (condition.test == ConditionTest::kEquals) {
        return Fail(test_path, "a float takes greater or less");
      }
      return ReadNumber(operand, test_path, condition.value);
    // Triggers have already returned above; the case is here so that the switch names each kind.
    case ParameterKind::kTrigger:
      break;
  }
  return true;
}

// Returns the position in layer.states, which is what transitions and default_state store. State
// names are keys of one JSON object and so unique, which means the first match is the only one.
// Removing or reordering states later would break the stored indices.
std::optional<int> AnimationSetParser::FindState(const LayerDefinition& layer,
                                                 std::string_view name) const {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace fl
