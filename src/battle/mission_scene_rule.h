#pragma once
// The validator's check of a campaign mission scene (build index 2 and above): the objects
// the battle finds by name or tag at the start must be there.

#include <string>

#include "platform/data/load_error.h"
#include "platform/data/prepared_tree.h"

void CheckMissionScene(const std::string& scene, const fl::PreparedTree& tree,
                       fl::LoadErrors& errors);
