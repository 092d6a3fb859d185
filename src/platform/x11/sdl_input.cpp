#include "platform/x11/sdl_input.h"

#include <optional>
#include <string>
#include <utility>

namespace quillor::platform::x11 {
namespace {

int ButtonBit(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    default: return 0;
  }
}

int ShiftState() {
  SDL_Keymod mod = SDL_GetModState();
  int shift = 0;
  if (mod & KMOD_SHIFT) shift |= kShiftMask;
  if (mod & KMOD_CTRL) shift |= kCtrlMask;
  if (mod & KMOD_ALT) shift |= kAltMask;
  return shift;
}

bool Edit(EditKey key, InputEvent& out) {
  out = InputEvent{};
  out.kind = InputEvent::Kind::kEditKey;
  out.edit_key = key;
  return true;
}

}  // namespace

bool SdlInput::Paste(InputEvent& out) {
  std::optional<std::string> text = clipboard_.Text([] { SDL_PumpEvents(); });
  if (!text) {
    // Not on X: SDL's own clipboard.
    char* sdl_text = SDL_HasClipboardText() ? SDL_GetClipboardText() : nullptr;
    if (sdl_text == nullptr) return false;
    text = sdl_text;
    SDL_free(sdl_text);
  }
  out = InputEvent{};
  out.kind = InputEvent::Kind::kText;
  out.text = std::move(*text);
  return !out.text.empty();
}

bool SdlInput::Mouse(InputEvent::Kind kind, int button, InputEvent& out) {
  out = InputEvent{};
  out.kind = kind;
  out.button = button;
  out.shift = ShiftState();
  // The pointer on the screen less the place we last gave the window: the
  // window's own position on the server lags behind a drag that moves it.
  ScreenPoint pointer = window_.PointerOnScreen();
  last_x_ = pointer.x;
  last_y_ = pointer.y;
  ScreenPoint origin = window_.Position();
  out.x = pointer.x - origin.x;
  out.y = pointer.y - origin.y;
  return true;
}

bool SdlInput::PointerMoved() const {
  if (buttons_ == 0 || !window_.exists()) return false;
  ScreenPoint pointer = window_.PointerOnScreen();
  return pointer.x != last_x_ || pointer.y != last_y_;
}

bool SdlInput::PollPointer(InputEvent& out) {
  return PointerMoved() && Mouse(InputEvent::Kind::kMouseMove, buttons_, out);
}

bool SdlInput::Key(const SDL_KeyboardEvent& key, InputEvent& out) {
  bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE: return Edit(EditKey::kBackspace, out);
    case SDLK_DELETE: return Edit(EditKey::kDelete, out);
    case SDLK_LEFT: return Edit(EditKey::kLeft, out);
    case SDLK_RIGHT: return Edit(EditKey::kRight, out);
    case SDLK_HOME: return Edit(EditKey::kHome, out);
    case SDLK_END: return Edit(EditKey::kEnd, out);
    case SDLK_v: return ctrl && Paste(out);
    case SDLK_INSERT: return shift && Paste(out);
    default: return false;
  }
}

bool SdlInput::WindowEvent(const SDL_WindowEvent& window, InputEvent& out) {
  switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      window_.Redraw();
      return false;
    case SDL_WINDOWEVENT_MOVED:
      // During a drag we know better where we put the window.
      if (buttons_ == 0) window_.NoteMoved({window.data1, window.data2});
      return false;
    case SDL_WINDOWEVENT_CLOSE:
      out = InputEvent{};
      out.kind = InputEvent::Kind::kQuit;
      return true;
    default:
      return false;
  }
}

bool SdlInput::Translate(const SDL_Event& event, InputEvent& out) {
  switch (event.type) {
    case SDL_QUIT:
      out = InputEvent{};
      out.kind = InputEvent::Kind::kQuit;
      return true;
    case SDL_WINDOWEVENT:
      return event.window.windowID == window_.id() && WindowEvent(event.window, out);
    case SDL_MOUSEBUTTONDOWN: {
      int bit = ButtonBit(event.button.button);
      if (bit == 0 || event.button.which == SDL_TOUCH_MOUSEID) return false;
      // Keep the moves and the release coming while the pointer is outside.
      if (buttons_ == 0) SDL_CaptureMouse(SDL_TRUE);
      buttons_ |= bit;
      return Mouse(InputEvent::Kind::kMouseDown, bit, out);
    }
    case SDL_MOUSEBUTTONUP: {
      int bit = ButtonBit(event.button.button);
      if (bit == 0 || event.button.which == SDL_TOUCH_MOUSEID) return false;
      buttons_ &= ~bit;
      if (buttons_ == 0) SDL_CaptureMouse(SDL_FALSE);
      return Mouse(InputEvent::Kind::kMouseUp, bit, out);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      return Mouse(InputEvent::Kind::kMouseMove, buttons_, out);
    case SDL_TEXTINPUT:
      out = InputEvent{};
      out.kind = InputEvent::Kind::kText;
      out.text = event.text.text;
      return !out.text.empty();
    case SDL_KEYDOWN:
      return Key(event.key, out);
    default:
      return false;
  }
}

}  // namespace quillor::platform::x11
