#pragma once

#include "platform/core/type_table.h"

// Registers the behaviour types of the localized text and the per-language layout.
void RegisterLocalizationTypes(fl::TypeTable& table);
