#pragma once

#include "platform/core/type_table.h"

// Registers the behaviour types of the battle presentation: HUD, briefing, fades, tutorial
// and camera.
void RegisterBattleUiTypes(fl::TypeTable& table);
