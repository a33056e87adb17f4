#pragma once

#include "platform/core/type_table.h"

// Registers the behaviour types of the game state.
void RegisterStateTypes(fl::TypeTable& table);
