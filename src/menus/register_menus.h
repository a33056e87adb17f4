#pragma once

#include "platform/core/type_table.h"

// Registers the behaviour types of the main menu and its screens: missions, settings, barracks,
// shop, unit information and the survival barracks.
void RegisterMenusTypes(fl::TypeTable& table);
