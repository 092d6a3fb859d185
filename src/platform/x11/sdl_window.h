// The program's own window: borderless, centred, shown on its first frame.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/host.h"
#include "platform/ui/image.h"

namespace quillor::platform::x11 {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow() { Destroy(); }
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Needs SDL's video subsystem; false when the window cannot be made.
  bool Create(const WindowDesign& design);
  void Destroy();
  bool exists() const { return window_ != nullptr; }
  std::uint32_t id() const { return id_; }

  void Present(const ui::Image& frame);
  // Draws the last frame again (after the window was exposed).
  void Redraw();
  bool SetAlpha(std::uint8_t alpha);
  void Minimize();
  void Move(ScreenPoint top_left);
  // Where we last put the window. A move reported by the server (one the
  // window manager made) is taken through NoteMoved, except shortly after
  // a move of ours, whose reports may still be on their way.
  ScreenPoint Position() const { return position_; }
  void NoteMoved(ScreenPoint top_left);
  // Where the pointer is on the screen right now, asked of the X server.
  ScreenPoint PointerOnScreen() const;
  // The socket of SDL's X connection, -1 without a window on X.
  int x_socket() const;
  // Events of SDL's X connection already read and waiting in Xlib.
  bool XEventsQueued() const;

 private:
  bool EnsureTexture(int width, int height);
  void Show();

  SDL_Window* window_ = nullptr;
  void* x_display_ = nullptr;  // SDL's own X connection, when on X
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint32_t id_ = 0;
  int texture_width_ = 0;
  int texture_height_ = 0;
  bool shown_ = false;
  std::uint8_t alpha_ = 255;
  ScreenPoint position_;
  Uint64 last_move_ticks_ = 0;
};

}  // namespace quillor::platform::x11
