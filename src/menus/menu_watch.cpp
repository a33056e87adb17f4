/*
 * Each observation replaces the stored name, so leaving the menu empties it and Report then adds
 * nothing.
 */
#include "menus/menu_watch.h"

#include "platform/core/world.h"
#include "state/levelcontrol.h"

void MenuWatch::Observe(const fl::World& world) {
  const levelcontrol* menu = world.FindBehaviour<levelcontrol>();
  screen_ = menu ? menu->ActiveScreenName() : "";
}

void MenuWatch::Report(nlohmann::json& report) const {
  if (!screen_.empty()) report["menu_screen"] = screen_;
}
