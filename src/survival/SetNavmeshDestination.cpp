/*
 * Gives a navigation agent its destination on the first frame, then sets its speed every frame.
 * The agent's own speed is stored at creation, before EveryFrame first overwrites it, and is put
 * back when the game runs on.
 */
#include "survival/SetNavmeshDestination.h"

#include "battle/GameController.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "platform/components/nav_agent.h"
#include "platform/core/scene_object.h"

void SetNavmeshDestination::Created() {
  _Nm = object().Get<fl::NavAgent>();
  if (_Nm) _Speed = _Nm->speed();
}

void SetNavmeshDestination::FirstFrame() {
  // With a battle present, the allied spawn replaces a _Target set beforehand.
  if (_SetTargetAllySpawn) {
    if (GameController* gc = GameController::_I.get()) _Target = gc->_AllySpawn;
  }
  // The position is read once, so a target that moves later is not followed.
  if (_Nm && _Target) _Nm->SetDestination(_Target->position());
}

void SetNavmeshDestination::EveryFrame() {
  if (!_Nm) return;
  // An unset _EnemyAI stops the agent too.
  if (!_EnemyAI) {
    _Nm->SetSpeed(0.0f);
    return;
  }
  _Nm->SetSpeed(gamecontrols::paused ? 0.0f : _Speed);
}

void SetNavmeshDestination::Register(fl::TypeTable& table) {
  table.Type<SetNavmeshDestination>("SetNavmeshDestination")
      .Field("_Target", &SetNavmeshDestination::_Target)
      .Field("_SetTargetAllySpawn", &SetNavmeshDestination::_SetTargetAllySpawn)
      .Field("_EnemyAI", &SetNavmeshDestination::_EnemyAI);
}
