/*
 * Adds up frame times between PointerDown and PointerUp to measure the press, and opens the
 * configured link only if the sum stays below kLongestTap.
 */
#include "menus/PolicyRedirect.h"

#include "platform/core/time.h"
#include "platform/url/open_url.h"
#include "state/link_config.h"

namespace {

constexpr float kLongestTap = 0.5f;

}  // namespace

void PolicyRedirect::Register(fl::TypeTable& table) {
  table.Type<PolicyRedirect>("PolicyRedirect");
}

void PolicyRedirect::EveryFrame() {
  if (_IsPressed) _Timer += fl::Time::Delta();
}

void PolicyRedirect::PointerDown(const fl::PointerEvent&) {
  _IsPressed = true;
  _Timer = 0.0f;
}

void PolicyRedirect::PointerUp(const fl::PointerEvent&) {
  _IsPressed = false;
  // A press of exactly 0.5 seconds already counts as long.
  if (_Timer >= kLongestTap) return;
  if (const auto address = ConfiguredLink("privacy_policy")) fl::OpenUrl(*address);
}
