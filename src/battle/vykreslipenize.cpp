/*
 * Sets the starting money and rewrites its label only when a change was flagged.
 */
#include "battle/vykreslipenize.h"

#include <string>

#include "platform/ui/ui_label.h"

void vykreslipenize::FirstFrame() {
  // Both statics outlive a scene, so each battle sets them anew.
  penize = 500;
  _UpdateMoney = true;
}

void vykreslipenize::EveryFrame() {
  if (!_UpdateMoney) return;
  if (penizetext) penizetext->text = std::to_string(penize);
  _UpdateMoney = false;
}

void vykreslipenize::Register(fl::TypeTable& table) {
  table.Type<vykreslipenize>("vykreslipenize").Field("penizetext", &vykreslipenize::penizetext);
}
