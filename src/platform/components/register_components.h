#pragma once
// Registers the engine's scene components (navigation, animation, particles, audio) so data
// files can use them.

namespace fl {

class TypeTable;

void RegisterComponentsComponents(TypeTable& table);

}  // namespace fl
