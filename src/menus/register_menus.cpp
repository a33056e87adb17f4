#include "menus/register_menus.h"

void RegisterMenusTypes([[maybe_unused]] fl::TypeTable& table) {}
