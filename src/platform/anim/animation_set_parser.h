#pragma once
// Reads animation data files. The format, all fields optional unless marked:
//
// {
//   "clips": {
//     "<clip>": {
//       "length": 1.0,                       // seconds, > 0 (required)
//       "loop": false,
//       "additive": false,                   // keys offset the incoming pose instead of setting it
//       "parts": {                           // curves per part; keys [time, [x, y, z]], ascending
//         "<part>": {"position": [[0, [0, 1, 0]], …],   // metres
//                    "rotation": [[0, [0, 90, 0]], …],  // Euler degrees, applied z, x, y
//                    "scale":    [[0, [1, 1, 1]], …]}
//       },
//       "events": [{"time": 0.5, "operation": "<name>"}]  // time within 0 … length
//     }
//   },
//   "controllers": {
//     "<controller>": {
//       "parameters": {"<name>": {"type": "bool" | "int" | "float" | "trigger", "default": 0}},
//       "layers": [{
//         "name": "<layer>", "weight": 1.0, "default": "<state>",   // default: the first state
//         "states": {"<state>": {"clip": "<clip of this file>", "speed": 1.0}},
//         "transitions": [{
//           "from": "<state>" | "any", "to": "<state>",             // both required
//           "when": [{"parameter": "<name>", "equals" | "greater" | "less": <value>}],
//                                          // a trigger takes no test; bool: equals only
//           "exit_time": 1.0,              // normalized time of the source state to wait for
//           "blend": 0.25                  // crossfade seconds
//         }]
//       }]
//     },
//     "<variant>": {                         // the same controller playing other clips
//       "like": "<controller>",              // a plain controller of this file
//       "clips": {"<clip it plays>": "<clip to play instead>"}
//     }
//   }
// }
//
// A part named "root" stands for the animated object itself.
// Errors name the path of the field, e.g. `clips.walk.parts.LegL.rotation[2]: …`.

#include "platform/anim/animation_set.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

class AnimationSetParser {
 public:
  // Empty result on error; error() then says what and where.
  std::optional<AnimationSet> Parse(const nlohmann::json& root);
  // Reads and parses a file; errors start with the file's path.
  std::optional<AnimationSet> Load(const std::filesystem::path& file);

  const std::string& error() const { return error_; }

 private:
  using Json = nlohmann::json;

  bool Fail(const std::string& path, std::string_view message);
  bool ExpectObject(const Json& value, const std::string& path,
                    std::initializer_list<std::string_view> allowed_keys);
  bool ReadNumber(const Json& value, const std::string& path, float& out);
  bool ReadString(const Json& value, const std::string& path, std::string& out);
  bool ReadVector(const Json& value, const std::string& path, glm::vec3& out);

  bool ParseClip(const Json& value, const std::string& path, AnimationClip& clip);
  bool ParseKeys(const Json& value, const std::string& path, float length,
                 std::vector<VectorKey>& keys);
  bool ParseTrack(const Json& value, const std::string& path, float length, PartTrack& track);
  bool ParseEvents(const Json& value, const std::string& path, AnimationClip& clip);
  bool ParseController(const Json& value, const std::string& path, const AnimationSet& set,
                       ControllerDefinition& controller);
  bool ParseVariant(const Json& value, const std::string& path, const Json& controllers,
                    const AnimationSet& set, ControllerDefinition& controller);
  bool ParseParameter(const Json& value, const std::string& path, ParameterDefinition& parameter);
  bool ParseLayer(const Json& value, const std::string& path, const AnimationSet& set,
                  const ControllerDefinition& controller, LayerDefinition& layer);
  bool ParseTransition(const Json& value, const std::string& path,
                       const ControllerDefinition& controller, LayerDefinition& layer);
  bool ParseCondition(const Json& value, const std::string& path,
                      const ControllerDefinition& controller, TransitionCondition& condition);
  std::optional<int> FindState(const LayerDefinition& layer, std::string_view name) const;

  std::string error_;
};

}  // namespace fl
