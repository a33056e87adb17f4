#pragma once

namespace fl {
class TypeTable;
}

// Registers every battle behaviour and the mission scene rule of the validator.
void RegisterBattleTypes(fl::TypeTable& table);
