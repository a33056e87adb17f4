#pragma once

#include "platform/core/type_table.h"

// Registers the behaviour types of the survival mode: waves, placement, buildings, hints and score.
void RegisterSurvivalTypes(fl::TypeTable& table);
