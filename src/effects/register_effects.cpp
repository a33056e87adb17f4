#include "effects/register_effects.h"

#include "effects/TextFadingScript.h"

void RegisterEffectsTypes(fl::TypeTable& table) {
  TextFadingScript::Register(table);
}
