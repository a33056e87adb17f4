/*
 * Registers the drop-absorbing behaviour by name, with no fields to set.
 */
#include "menus/BarracksUnitDrop.h"

void BarracksUnitDrop::Register(fl::TypeTable& table) {
  table.Type<BarracksUnitDrop>("BarracksUnitDrop");
}
