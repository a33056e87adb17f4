/*
 * Translates one SDL event at a time into calls on InputState, keeping no state of its own.
 * Positions are flipped from SDL's top-left origin on the way, and events with no case are
 * dropped.
 */
#include "platform/app/sdl_input.h"

namespace fl {
namespace {

// In a window 720 high, y = 100 from the top becomes 620 from the bottom.
glm::vec2 FromTop(float x, float y, glm::ivec2 size) {
  return {x, static_cast<float>(size.y) - y};
}

// SDL gives finger positions as fractions of the window, so they are scaled to pixels before the
// flip: 0.25 of 720 is 180, which becomes 540.
glm::vec2 Finger(const SDL_TouchFingerEvent& f, glm::ivec2 size) {
  return FromTop(f.x * static_cast<float>(size.x), f.y * static_cast<float>(size.y), size);
}

}  // namespace

void FeedInputEvent(const SDL_Event& event, glm::ivec2 size, InputState& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Without this test one touch would count twice, as a finger and as a mouse.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      input.OnMouseMove(FromTop(float(event.motion.x), float(event.motion.y), size));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      // Ctrl is read from the keyboard state when the event is fed, not from the event itself.
      input.OnMouseDown(FromTop(float(event.button.x), float(event.button.y), size),
                        (SDL_GetModState() & KMOD_CTRL) != 0);
      break;
    case SDL_MOUSEBUTTONUP:
      // The same filter as for the press, so releasing another button does not end a left-button
      // press.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      input.OnMouseUp(FromTop(float(event.button.x), float(event.button.y), size));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      input.OnMouseWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      input.OnFingerDown(event.tfinger.fingerId, Finger(event.tfinger, size));
      break;
    case SDL_FINGERMOTION:
      input.OnFingerMove(event.tfinger.fingerId, Finger(event.tfinger, size));
      break;
    case SDL_FINGERUP:
      input.OnFingerUp(event.tfinger.fingerId, Finger(event.tfinger, size));
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats, which are skipped so that one press gives one OnKeyDown.
      if (!event.key.repeat) input.OnKeyDown(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.OnKeyUp(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_WINDOWEVENT:
      // The release of a finger may never reach a window that has lost focus, so touches are ended
      // here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
      break;
    default:
      break;
  }
}

}  // namespace fl
