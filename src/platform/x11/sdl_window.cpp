#include "platform/x11/sdl_window.h"

#include <SDL_syswm.h>

namespace quillor::platform::x11 {
namespace {

// Reports of our own moves arrive within this time after the move.
constexpr Uint64 kOwnMoveSettleMs = 250;

// COLORREF values in memory: the 32-bit value 0x00BBGGRR.
constexpr Uint32 kColorRefFormat = SDL_PIXELFORMAT_XBGR8888;

void SetIcon(SDL_Window* window, const ui::Image& icon) {
  if (icon.Empty() || icon.pixels.size() != static_cast<size_t>(icon.width) * icon.height) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, kColorRefFormat);
  if (surface == nullptr) return;
  for (int y = 0; y < icon.height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < icon.width; ++x) row[x] = icon.At(x, y);
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

bool SdlWindow::Create(const WindowDesign& design) {
  if (window_ != nullptr || design.width <= 0 || design.height <= 0) return false;
  // Let a compositor blend the window, or the alpha would show nowhere.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Our frames are drawn in software; put them on the window the same way
  // rather than through an OpenGL context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that gives the window the focus is a click all the same.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL keeps the screen saver off by waking every 30 s; a companion
  // window has no reason to.
  SDL_EnableScreenSaver();
  window_ = SDL_CreateWindow(design.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, design.width,
                             design.height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    Destroy();
    return false;
  }
  id_ = SDL_GetWindowID(window_);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    x_display_ = info.info.x11.display;
  }
  if (design.icon != nullptr) SetIcon(window_, *design.icon);
  SDL_GetWindowPosition(window_, &position_.x, &position_.y);
  SDL_StartTextInput();
  return true;
}

void SdlWindow::Destroy() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  x_display_ = nullptr;
  id_ = 0;
  texture_width_ = texture_height_ = 0;
  shown_ = false;
}

bool SdlWindow::EnsureTexture(int width, int height) {
  if (texture_ != nullptr && texture_width_ == width && texture_height_ == height) return true;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, kColorRefFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  texture_width_ = texture_ != nullptr ? width : 0;
  texture_height_ = texture_ != nullptr ? height : 0;
  return texture_ != nullptr;
}

void SdlWindow::Show() {
  SDL_ShowWindow(window_);
  shown_ = true;
  // Some platforms take the opacity only from a shown window.
  SDL_SetWindowOpacity(window_, static_cast<float>(alpha_) / 255.0f);
  SDL_GetWindowPosition(window_, &position_.x, &position_.y);
}

void SdlWindow::Present(const ui::Image& frame) {
  if (window_ == nullptr || frame.Empty()) return;
  if (frame.pixels.size() != static_cast<size_t>(frame.width) * frame.height) return;
  if (!EnsureTexture(frame.width, frame.height)) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < frame.height; ++y) {
    SDL_memcpy(static_cast<Uint8*>(pixels) + static_cast<size_t>(y) * pitch, &frame.pixels[static_cast<size_t>(y) * frame.width],
               static_cast<size_t>(frame.width) * 4);
  }
  SDL_UnlockTexture(texture_);
  if (!shown_) Show();
  Redraw();
}

void SdlWindow::Redraw() {
  if (window_ == nullptr || texture_ == nullptr || !shown_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect place{0, 0, texture_width_, texture_height_};
  SDL_RenderCopy(renderer_, texture_, nullptr, &place);
  SDL_RenderPresent(renderer_);
}

bool SdlWindow::SetAlpha(std::uint8_t alpha) {
  if (window_ == nullptr) return false;
  alpha_ = alpha;
  return SDL_SetWindowOpacity(window_, static_cast<float>(alpha) / 255.0f) == 0;
}

void SdlWindow::Minimize() {
  if (window_ != nullptr) SDL_MinimizeWindow(window_);
}

void SdlWindow::NoteMoved(ScreenPoint top_left) {
  if (last_move_ticks_ != 0 && SDL_GetTicks64() - last_move_ticks_ < kOwnMoveSettleMs) return;
  position_ = top_left;
}

ScreenPoint SdlWindow::PointerOnScreen() const {
  ScreenPoint at;
  if (x_display_ != nullptr) {
    // SDL's global mouse state is a cache that XInput2 raw motion keeps
    // fresh, and those events do not always come (another client's grab).
    auto* display = static_cast<Display*>(x_display_);
    Window root = 0;
    Window child = 0;
    int win_x = 0;
    int win_y = 0;
    unsigned int mask = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &at.x, &at.y, &win_x, &win_y, &mask)) {
      return at;
    }
  }
  SDL_GetGlobalMouseState(&at.x, &at.y);
  return at;
}

int SdlWindow::x_socket() const {
  return x_display_ != nullptr ? ConnectionNumber(static_cast<Display*>(x_display_)) : -1;
}

bool SdlWindow::XEventsQueued() const {
  // Xlib's own queue length: only this thread uses the connection.
  return x_display_ != nullptr && XQLength(static_cast<Display*>(x_display_)) > 0;
}

void SdlWindow::Move(ScreenPoint top_left) {
  if (window_ == nullptr) return;
  position_ = top_left;
  last_move_ticks_ = SDL_GetTicks64();
  SDL_SetWindowPosition(window_, top_left.x, top_left.y);
}

}  // namespace quillor::platform::x11
