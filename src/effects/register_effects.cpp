/*
 * Hands one type table to the static Register of each effect behaviour in turn; RegisterGameTypes
 * calls this as its last step.
 */
#include "effects/register_effects.h"

#include "effects/ActivateByFraction.h"
#include "effects/ActivateImageByFraction.h"
#include "effects/Ddolscript.h"
#include "effects/DisableEvent.h"
#include "effects/GoSoundPitch.h"
#include "effects/MenuAirPropeller.h"
#include "effects/MenuGrassLookAt.h"
#include "effects/MoveObject.h"
#include "effects/RandomPitchSound.h"
#include "effects/RotateObject.h"
#include "effects/RotateScript.h"
#include "effects/SceneAwake.h"
#include "effects/TerrainChangeTexture.h"
#include "effects/TextFadingScript.h"
#include "effects/menucamera.h"

// These Register functions are plain statics that run only when called, so a new effect behaviour
// needs both its include above and a line here before the table knows its name and fields.
void RegisterEffectsTypes(fl::TypeTable& table) {
  ActivateByFraction::Register(table);
  ActivateImageByFraction::Register(table);
  Ddolscript::Register(table);
  DisableEvent::Register(table);
  GoSoundPitch::Register(table);
  MenuAirPropeller::Register(table);
  menucamera::Register(table);
  MenuGrassLookAt::Register(table);
  MoveObject::Register(table);
  RandomPitchSound::Register(table);
  RotateObject::Register(table);
  RotateScript::Register(table);
  SceneAwake::Register(table);
  TerrainChangeTexture::Register(table);
  TextFadingScript::Register(table);
}
