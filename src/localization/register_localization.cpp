/*
 * Hands the type table to the six localization behaviours in turn; a new one needs its include and
 * a call here to become known to the table.
 */
#include "localization/register_localization.h"

#include "localization/FontsSetup.h"
#include "localization/LocalizationMenu.h"
#include "localization/LocalizationScaleChanger.h"
#include "localization/LocalizationText.h"
#include "localization/TextBackgroundScript.h"
#include "localization/UiOffset.h"

void RegisterLocalizationTypes(fl::TypeTable& table) {
  FontsSetup::Register(table);
  LocalizationText::Register(table);
  LocalizationMenu::Register(table);
  LocalizationScaleChanger::Register(table);
  UiOffset::Register(table);
  TextBackgroundScript::Register(table);
}
