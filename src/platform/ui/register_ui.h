#pragma once
// The interface toolkit's components, for scene data.

namespace fl {

class TypeTable;

void RegisterUiComponents(TypeTable& table);

}  // namespace fl
