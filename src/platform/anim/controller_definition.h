#pragma once
// What an animator controller is made of: parameters, and layers of states joined by transitions.

#include <optional>
#include <string>
#include <vector>

namespace fl {

enum class ParameterKind { kBool, kInt, kFloat, kTrigger };

struct ParameterDefinition {
  std::string name;
  ParameterKind kind = ParameterKind::kBool;
  float default_value = 0.0f;  // bools and triggers: 0 or 1; ints: a whole number
};

enum class ConditionTest { kEquals, kGreater, kLess, kTriggerSet };

struct TransitionCondition {
  int parameter = 0;  // index into ControllerDefinition::parameters
  ConditionTest test = ConditionTest::kEquals;
  float value = 0.0f;
};

struct StateDefinition {
  std::string name;
  std::string clip;  // empty: the state animates nothing
  float speed = 1.0f;
};

struct TransitionDefinition {
  std::optional<int> from;  // state index; empty = from any state (never into the state it is in)
  int to = 0;
  std::vector<TransitionCondition> conditions;  // all must hold
  std::optional<float> exit_time;  // normalized time of the source state the transition waits for
  float blend = 0.0f;              // crossfade seconds
};

struct LayerDefinition {
  std::string name;
  float weight = 1.0f;
  int default_state = 0;
  std::vector<StateDefinition> states;
  std::vector<TransitionDefinition> transitions;  // the first that holds is taken
};

struct ControllerDefinition {
  std::string name;
  std::vector<ParameterDefinition> parameters;
  std::vector<LayerDefinition> layers;

  std::optional<int> FindParameter(std::string_view name) const;
};

}  // namespace fl
