#include "platform/x11/linux_host.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <thread>

namespace quillor::platform {
namespace {

// A wait sleeps at most this long at a time while a sound's device is
// open (to close it soon after the sound) or when quit signals cannot
// wake it; otherwise as long as it likes.
constexpr Millis kCheckMs = 100;
constexpr Millis kLongestSleepMs = 60000;
// While a button is held the pointer is looked at this often.
constexpr Millis kDragCheckMs = 10;

}  // namespace

LinuxHost::LinuxHost(const char* display_name) : clipboard_(display_name), link_(display_name) {}

LinuxHost::~LinuxHost() {
  link_.ReleaseHeldKeys();
  window_.Destroy();
}

Millis LinuxHost::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - epoch_).count();
}

bool LinuxHost::SdlInputQueued() {
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
  // Events another call of ours read from SDL's connection wait in Xlib.
  return window_.XEventsQueued();
}

void LinuxHost::WaitForInput(Millis deadline) { WaitForInputOrKeys(deadline, kNoKeyActivity); }

void LinuxHost::WaitForInputOrKeys(Millis deadline, std::int64_t seen_key_activity) {
  // The key events queued since the last wait leave together.
  link_.Flush();
  const auto keys_moved = [&] {
    return seen_key_activity != kNoKeyActivity && link_.KeyActivity() != seen_key_activity;
  };
  bool events = SDL_WasInit(SDL_INIT_EVENTS) != 0;
  const int sdl_socket = events ? window_.x_socket() : -1;
  // Only the pointer query of a drag reads SDL's connection in the loop
  // below: otherwise what SDL or Xlib already holds is asked once, and
  // then only the socket tells.
  if (sdl_socket >= 0 && SdlInputQueued()) return;
  for (;;) {
    sound_.CloseWhenDone();
    if (x11::QuitSignals::Pending() || keys_moved()) return;
    if (sdl_socket >= 0 ? (sdl_readable_ || (input_.buttons_held() != 0 && SdlInputQueued()))
                        : (events && SDL_PollEvent(nullptr) == 1)) {
      return;
    }
    if (input_.PointerMoved()) return;
    Millis left = deadline - Now();
    if (left <= 0) return;
    const bool signals_wake = x11::QuitSignals::wake_fd() >= 0 && !(events && sdl_socket < 0);
    Millis most = signals_wake && !sound_.device_open() ? kLongestSleepMs : kCheckMs;
    if (input_.buttons_held() != 0) most = kDragCheckMs;
    int slice = static_cast<int>(std::min(left, most));
    if (events && sdl_socket < 0) {
      // No X connection of SDL's to watch (no window yet).
      if (SDL_WaitEventTimeout(nullptr, slice) == 1) return;
      continue;
    }
    // One sleep over both connections, SDL's (our window's input) and the
    // game link's (the game window and the keys), and the quit signals.
    pollfd sockets[3] = {{link_.fd(), POLLIN, 0}, {sdl_socket, POLLIN, 0}, {x11::QuitSignals::wake_fd(), POLLIN, 0}};
    int ready = poll(sockets, 3, slice);
    if (ready > 0) {
      if ((sockets[0].revents & POLLIN) != 0) link_.ReadEvents();
      if ((sockets[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) sdl_readable_ = true;
      // A byte whose request was taken would wake every poll to come.
      if ((sockets[2].revents & POLLIN) != 0) x11::QuitSignals::DrainWake();
    }
  }
}

bool LinuxHost::PollInput(InputEvent& out) {
  // A pump starts here: the key events a script sent before its wait
  // leave now, together, before any other handler runs.
  link_.Flush();
  if (x11::QuitSignals::TakeRequest()) {
    out = InputEvent{};
    out.kind = InputEvent::Kind::kQuit;
    return true;
  }
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
  // SDL reads its connection on every poll; ask it only when there is
  // something to read or already read.
  if (window_.x_socket() < 0 || sdl_readable_ || SdlInputQueued()) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
      if (input_.Translate(event, out)) return true;
    }
    sdl_readable_ = false;
  }
  return input_.PollPointer(out);
}

bool LinuxHost::CreateMainWindow(const WindowDesign& design) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return window_.Create(design);
}

void LinuxHost::Present(const ui::Image& frame) {
  // Keys sent in this pump leave before the drawing, not after it.
  link_.Flush();
  window_.Present(frame);
}
bool LinuxHost::SetWindowAlpha(std::uint8_t alpha) { return window_.SetAlpha(alpha); }
void LinuxHost::MinimizeWindow() { window_.Minimize(); }
void LinuxHost::MoveWindow(ScreenPoint top_left) { window_.Move(top_left); }
ScreenPoint LinuxHost::WindowPosition() { return window_.Position(); }
void LinuxHost::DestroyMainWindow() { window_.Destroy(); }

WindowHandle LinuxHost::FindWindowA(std::string_view title) { return WindowHandle{link_.FindWindow(title)}; }

bool LinuxHost::BringWindowToTop(WindowHandle window) {
  return link_.RaiseWindow(static_cast<x11::XWindow>(window.value));
}

bool LinuxHost::IsWindow(WindowHandle window) { return link_.WindowExists(static_cast<x11::XWindow>(window.value)); }

bool LinuxHost::IsIconic(WindowHandle window) {
  return link_.WindowIconic(static_cast<x11::XWindow>(window.value));
}

WindowHandle LinuxHost::GetForegroundWindow() {
  return WindowHandle{link_.FocusedWindow()};
}

void LinuxHost::KeybdEvent(std::uint8_t virtual_key, bool key_up) { link_.KeyEvent(virtual_key, key_up); }

std::int16_t LinuxHost::GetAsyncKeyState(int virtual_key) {
  return static_cast<std::int16_t>(link_.KeyState(virtual_key));
}

KeyPresses LinuxHost::TakeKeyPresses(int virtual_key) {
  if (!link_.counts_presses()) return Host::TakeKeyPresses(virtual_key);
  return link_.TakeKeyPresses(virtual_key);
}

std::int64_t LinuxHost::KeyActivity() {
  const std::int64_t activity = link_.KeyActivity();
  return activity < 0 ? kNoKeyActivity : activity;
}

std::uint32_t LinuxHost::GetPixel(int x, int y) { return link_.Pixel(x, y); }

bool LinuxHost::PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) {
  return sound_.Play(std::move(wav));
}

}  // namespace quillor::platform
