#include "effects/register_effects.h"

void RegisterEffectsTypes([[maybe_unused]] fl::TypeTable& table) {}
