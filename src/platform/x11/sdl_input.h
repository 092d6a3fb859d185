// Turns SDL events of our window into the toolkit's input events.
#pragma once

#include <SDL.h>

#include "platform/host.h"
#include "platform/x11/sdl_window.h"
#include "platform/x11/x11_clipboard.h"

namespace quillor::platform::x11 {

class SdlInput {
 public:
  SdlInput(SdlWindow& window, X11Clipboard& clipboard) : window_(window), clipboard_(clipboard) {}

  // True when `event` is input for the toolkit (written to `out`); other
  // events are handled here (exposure, moves by the window manager) or
  // dropped.
  bool Translate(const SDL_Event& event, InputEvent& out);
  int buttons_held() const { return buttons_; }
  // While a button is held: a move when the pointer is somewhere else on
  // the screen than at the last event. SDL drops a motion that leaves the
  // pointer where it was in the window, as one does after the window
  // followed the pointer in a drag.
  bool PollPointer(InputEvent& out);
  bool PointerMoved() const;

 private:
  bool Mouse(InputEvent::Kind kind, int button, InputEvent& out);
  bool Key(const SDL_KeyboardEvent& key, InputEvent& out);
  bool WindowEvent(const SDL_WindowEvent& window, InputEvent& out);
  bool Paste(InputEvent& out);

  SdlWindow& window_;
  X11Clipboard& clipboard_;
  int buttons_ = 0;
  int last_x_ = 0;  // the pointer on the screen at the last mouse event
  int last_y_ = 0;
};

}  // namespace quillor::platform::x11
