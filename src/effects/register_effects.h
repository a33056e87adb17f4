#pragma once

#include "platform/core/type_table.h"

// Registers the ambient and decorative behaviour types.
void RegisterEffectsTypes(fl::TypeTable& table);
