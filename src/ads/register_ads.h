#pragma once

#include "platform/core/type_table.h"

// Registers the behaviour types of the advertising client.
void RegisterAdsTypes(fl::TypeTable& table);
