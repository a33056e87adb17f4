#include "state/register_state.h"

#include "state/initscript.h"
#include "state/levelcontrol.h"

// The holders (SavedValues, MenuScript, SaveGame) carry only static fields and operations,
// so scenes never attach them and they need no entry here.
void RegisterStateTypes(fl::TypeTable& table) {
  initscript::Register(table);
  levelcontrol::Register(table);
}
