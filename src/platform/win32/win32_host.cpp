#include "platform/win32/win32_host.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>

namespace quillor::platform {
namespace {

// Longest single wait; a wait past it simply waits again.
constexpr Millis kMostWaitMs = 60'000;

long long Ticks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace

Win32Host::Win32Host() : sound_([this] { return Now(); }) {
  LARGE_INTEGER frequency;
  if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0) ticks_per_second_ = frequency.QuadPart;
  epoch_ = Ticks();
  // Waits of a few milliseconds must last that long, not a 15.6-ms tick.
  timeBeginPeriod(1);
  window_.on_session_end = [this] { link_.ReleaseHeldKeys(); };
}

Win32Host::~Win32Host() {
  link_.ReleaseHeldKeys();
  window_.Destroy();
  timeEndPeriod(1);
}

Millis Win32Host::Now() {
  long long elapsed = Ticks() - epoch_;
  return static_cast<Millis>(elapsed / ticks_per_second_ * 1000 + elapsed % ticks_per_second_ * 1000 / ticks_per_second_);
}

void Win32Host::WaitForInput(Millis deadline) {
  HANDLE quit = static_cast<HANDLE>(win32::ExitGuards::QuitEvent());
  DWORD handles = quit != nullptr ? 1 : 0;
  for (;;) {
    if (window_.HasEvents() || win32::ExitGuards::QuitPending()) return;
    Millis left = deadline - Now();
    if (left <= 0) return;
    // Wakes on any message, new or already seen but left in the queue;
    // messages that make no input (painting, activation) are handled here
    // and the wait goes on.
    DWORD woke = MsgWaitForMultipleObjectsEx(handles, quit != nullptr ? &quit : nullptr,
                                             static_cast<DWORD>(std::min(left, kMostWaitMs)), QS_ALLINPUT,
                                             MWMO_INPUTAVAILABLE);
    if (woke == WAIT_FAILED) return;
    if (woke == WAIT_OBJECT_0 + handles) window_.Pump();
  }
}

bool Win32Host::PollInput(InputEvent& out) {
  if (win32::ExitGuards::TakeQuitRequest()) {
    out = InputEvent{};
    out.kind = InputEvent::Kind::kQuit;
    return true;
  }
  return window_.Poll(out);
}

bool Win32Host::CreateMainWindow(const WindowDesign& design) { return window_.Create(design); }
void Win32Host::Present(const ui::Image& frame) { window_.Present(frame); }
bool Win32Host::SetWindowAlpha(std::uint8_t alpha) { return window_.SetAlpha(alpha); }
void Win32Host::MinimizeWindow() { window_.Minimize(); }
void Win32Host::MoveWindow(ScreenPoint top_left) { window_.Move(top_left); }
ScreenPoint Win32Host::WindowPosition() { return window_.Position(); }
void Win32Host::DestroyMainWindow() { window_.Destroy(); }

WindowHandle Win32Host::FindWindowA(std::string_view title) { return WindowHandle{link_.FindByTitle(title)}; }

bool Win32Host::BringWindowToTop(WindowHandle window) { return link_.Raise(window.value); }
bool Win32Host::IsWindow(WindowHandle window) { return link_.Exists(window.value); }
bool Win32Host::IsIconic(WindowHandle window) { return link_.Iconic(window.value); }
WindowHandle Win32Host::GetForegroundWindow() { return WindowHandle{link_.Foreground()}; }

void Win32Host::KeybdEvent(std::uint8_t virtual_key, bool key_up) { link_.KeyEvent(virtual_key, key_up); }

std::int16_t Win32Host::GetAsyncKeyState(int virtual_key) {
  return static_cast<std::int16_t>(link_.KeyState(virtual_key));
}

KeyPresses Win32Host::TakeKeyPresses(int virtual_key) { return link_.TakePresses(virtual_key); }
std::uint32_t Win32Host::GetPixel(int x, int y) { return link_.Pixel(x, y); }

bool Win32Host::PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) {
  return sound_.Play(std::move(wav));
}

}  // namespace quillor::platform
