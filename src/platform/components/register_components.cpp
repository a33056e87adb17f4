/*
 * Adds the scene component types to a type table and hooks the walkable ground check into the data
 * validator.
 */
#include "platform/components/register_components.h"

#include "platform/components/animator_component.h"
#include "platform/components/audio_source.h"
#include "platform/components/nav_agent.h"
#include "platform/components/nav_obstacle.h"
#include "platform/components/nav_settings.h"
#include "platform/components/nav_surface.h"
#include "platform/components/particle_effect_component.h"
#include "platform/components/vertex_animation.h"
#include "platform/components/walkable_ground.h"
#include "platform/data/validate.h"

namespace fl {

// The types go into whichever table is passed, so each table needs its own call. The ground rule
// belongs to no table: it sits in the initialiser of a function-local static, which runs on the
// first call only.
void RegisterComponentsComponents(TypeTable& table) {
  NavSettings::Register(table);
  NavSurface::Register(table);
  NavAgent::Register(table);
  NavObstacle::Register(table);
  AnimatorComponent::Register(table);
  VertexAnimation::Register(table);
  ParticleEffectComponent::Register(table);
  AudioSource::Register(table);
  // Registered once, however often the types are.
  static const bool ground_checked = (AddBuiltTreeRule(CheckWalkableGround), true);
  (void)ground_checked;
}

}  // namespace fl
