#include "survival/register_survival.h"

void RegisterSurvivalTypes([[maybe_unused]] fl::TypeTable& table) {}
