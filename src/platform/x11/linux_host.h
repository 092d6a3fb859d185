// The host on Linux: the program's window and input through SDL2, the game
// link through its own X11 connection, sounds through an SDL audio device.
// SDL's video subsystem must be started (SDL_Init) before the window is
// created; the game link works without it.
#pragma once

#include <chrono>
#include <memory>

#include "platform/host.h"
#include "platform/x11/quit_signal.h"
#include "platform/x11/sdl_input.h"
#include "platform/x11/sdl_sound.h"
#include "platform/x11/sdl_window.h"
#include "platform/x11/x11_game_link.h"

namespace quillor::platform {

class LinuxHost : public Host {
 public:
  // `display_name`: the X display of the game link (nullptr: $DISPLAY).
  explicit LinuxHost(const char* display_name = nullptr);
  ~LinuxHost() override;
  LinuxHost(const LinuxHost&) = delete;
  LinuxHost& operator=(const LinuxHost&) = delete;

  // --- clock and input ---
  Millis Now() override;
  // Sleeps in one poll over SDL's and the game link's X connections until
  // input, the deadline or a quit signal; never spins, never reads an
  // empty socket. Sends the key events queued since the last wait.
  void WaitForInput(Millis deadline) override;
  // The same, and also ends once a key went down or up; a quit signal ends
  // it through a pipe, so an idle wait sleeps until its deadline.
  void WaitForInputOrKeys(Millis deadline, std::int64_t seen_key_activity) override;
  // SIGINT, SIGTERM, SIGHUP and SIGQUIT arrive here as kQuit.
  bool PollInput(InputEvent& out) override;

  // --- the program's own window ---
  bool CreateMainWindow(const WindowDesign& design) override;
  void Present(const ui::Image& frame) override;
  bool SetWindowAlpha(std::uint8_t alpha) override;
  void MinimizeWindow() override;
  void MoveWindow(ScreenPoint top_left) override;
  ScreenPoint WindowPosition() override;
  void DestroyMainWindow() override;

  // --- the game link ---
  WindowHandle FindWindowA(std::string_view title) override;
  bool BringWindowToTop(WindowHandle window) override;
  bool IsWindow(WindowHandle window) override;
  bool IsIconic(WindowHandle window) override;
  WindowHandle GetForegroundWindow() override;
  void KeybdEvent(std::uint8_t virtual_key, bool key_up) override;
  std::int16_t GetAsyncKeyState(int virtual_key) override;
  // Every press the server reported through XInput2.
  KeyPresses TakeKeyPresses(int virtual_key) override;
  std::int64_t KeyActivity() override;
  std::uint32_t GetPixel(int x, int y) override;

  // --- sound ---
  bool PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) override;

  bool game_link_connected() const { return link_.connected(); }
  bool sound_playing() { return sound_.Playing(); }

 private:
  bool SdlInputQueued();

  x11::QuitSignals signals_;
  std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
  x11::SdlWindow window_;
  x11::X11Clipboard clipboard_;
  x11::SdlInput input_{window_, clipboard_};
  x11::X11GameLink link_;
  x11::SdlSound sound_;
  bool sdl_readable_ = false;  // SDL's socket had data at the last poll
};

}  // namespace quillor::platform
