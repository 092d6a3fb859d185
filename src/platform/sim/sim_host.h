// The simulated host: a virtual clock that jumps to the next deadline when
// idle, scripted pointer and keyboard input at given virtual times, the
// simulated emulator's game window, a decoy window, scriptable screen
// pixels, a sound model and records of everything done to our own window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sim/sim_emulator.h"

namespace quillor::sim {

using platform::Millis;

class SimHost : public platform::Host {
 public:
  static constexpr int kScreenWidth = 1920;
  static constexpr int kScreenHeight = 1080;
  static constexpr std::uint64_t kGameWindow = 1;
  static constexpr std::uint64_t kDecoyWindow = 2;

  SimHost();

  // --- Host ---
  Millis Now() override { return now_; }
  void WaitForInput(Millis deadline) override;
  void WaitForInputOrKeys(Millis deadline, std::int64_t seen_key_activity) override;
  bool PollInput(platform::InputEvent& out) override;
  bool CreateMainWindow(const platform::WindowDesign& design) override;
  void Present(const ui::Image& frame) override;
  bool ShowsFrames() const override { return shows_frames_; }
  bool SetWindowAlpha(std::uint8_t alpha) override;
  void MinimizeWindow() override;
  void MoveWindow(platform::ScreenPoint top_left) override;
  platform::ScreenPoint WindowPosition() override { return window_pos_; }
  void DestroyMainWindow() override { window_destroyed_ = true; }
  platform::WindowHandle FindWindowA(std::string_view title) override;
  bool BringWindowToTop(platform::WindowHandle window) override;
  bool IsWindow(platform::WindowHandle window) override;
  bool IsIconic(platform::WindowHandle window) override;
  platform::WindowHandle GetForegroundWindow() override { return {focus_}; }
  void KeybdEvent(std::uint8_t virtual_key, bool key_up) override;
  std::int16_t GetAsyncKeyState(int virtual_key) override;
  platform::KeyPresses TakeKeyPresses(int virtual_key) override;
  std::int64_t KeyActivity() override;
  std::uint32_t GetPixel(int x, int y) override;
  bool PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) override;

  // --- scripting: everything happens at a virtual time ---
  // Runs `action` when the clock reaches `time` (inside whatever wait is
  // running then).
  void At(Millis time, std::function<void()> action);
  void Input(Millis time, platform::InputEvent event);
  // The program hangs for `length` ms from `time` (a slow load, a slow
  // paste): the world goes on, but no timer of ours ticks meanwhile.
  void Stall(Millis time, Millis length);
  void MouseMove(Millis time, int x, int y, int buttons = 0);
  void MouseDown(Millis time, int x, int y, int button = platform::kLeftButton, int shift = 0);
  void MouseUp(Millis time, int x, int y, int button = platform::kLeftButton, int shift = 0);
  // Press and release of the left button at one place.
  void Click(Millis time, int x, int y);
  void Type(Millis time, const std::string& text);
  // The user's own keys, system-wide, to whichever window has the focus.
  void UserKeyDown(Millis time, int virtual_key);
  void UserKeyUp(Millis time, int virtual_key);
  void UserTap(Millis time, int virtual_key, Millis hold = 80);

  // --- the world ---
  void OpenGame(Millis time);
  void CloseGame(Millis time);
  void FocusDecoy(Millis time);
  // The game minimized: it takes no key and the decoy gets the focus.
  void MinimizeGame(Millis time);
  void RestoreGame(Millis time);
  // Whether a raise gives the window the focus (and restores a minimized
  // game); a refused raise changes nothing, as a window manager that
  // keeps the focus where the user put it.
  void set_raise_obeyed(bool obeyed) { raise_obeyed_ = obeyed; }
  bool game_open() const { return game_open_; }
  bool game_minimized() const { return game_minimized_; }
  SimEmulator& emulator() { return emulator_; }
  std::uint64_t focus() const { return focus_; }
  void SetPixel(Millis time, int x, int y, std::uint32_t color);
  void set_sound_device(bool present) { sound_device_ = present; }
  void set_alpha_supported(bool supported) { alpha_supported_ = supported; }
  void set_shows_frames(bool shows) { shows_frames_ = shows; }
  // Whether the host tells key activity, as the Linux host does; without
  // it the program looks at the keys on every tick, as on Windows.
  void set_tells_key_activity(bool tells) { tells_key_activity_ = tells; }
  // GetAsyncKeyState answers the keys as they were `lag` ms ago, as the
  // asynchronous key state can trail a keyboard hook's record of them;
  // TakeKeyPresses keeps answering from the record itself.
  void set_async_state_lag(Millis lag) { async_lag_ = lag; }
  // The host calls that look at keys, for OnKeyCall.
  enum class KeyCall { kKeyActivity, kTakeKeyPresses, kGetAsyncKeyState };
  // Runs `action` after each such call has read its answer, so that a
  // test can move a key between two calls of the program's.
  void OnKeyCall(std::function<void(KeyCall call, int virtual_key)> action) { on_key_call_ = std::move(action); }
  // The user's key goes down or up at once, inside the current call.
  void UserKeyNow(int virtual_key, bool up) { KeyEvent(virtual_key, up, false); }
  // How often the program waited: its wake-ups.
  int waits() const { return waits_; }

  // --- records ---
  struct KeyRecord {
    Millis time;
    int key;
    bool up;
    bool injected;         // by us, not the user
    std::uint64_t window;  // receiving window: 0 none, kGameWindow, kDecoyWindow
  };
  const std::vector<KeyRecord>& key_log() const { return key_log_; }
  std::vector<KeyRecord> InjectedKeys() const;
  bool KeyDown(int virtual_key) const { return key_down_[static_cast<size_t>(virtual_key & 0xFF)]; }
  bool AnyInjectedKeyDown() const;

  struct SoundRecord {
    Millis time;
    size_t bytes;
    bool played;
    Millis until;  // end of play, when played
  };
  const std::vector<SoundRecord>& sounds() const { return sounds_; }
  struct AlphaRecord {
    Millis time;
    int alpha;
  };
  const std::vector<AlphaRecord>& alpha_log() const { return alpha_log_; }
  int minimize_count() const { return minimize_count_; }
  int raise_count() const { return raise_count_; }
  bool window_created() const { return window_created_; }
  bool window_destroyed() const { return window_destroyed_; }
  const platform::WindowDesign& window_design() const { return window_design_; }
  int frames_presented() const { return frames_presented_; }

 private:
  void Advance(Millis target);
  void KeyEvent(int key, bool up, bool injected);
  Millis NextWorldTime() const;

  Millis now_ = 0;
  std::uint64_t seq_ = 0;
  // Scheduled world changes and input, ordered by (time, sequence).
  std::multimap<std::pair<Millis, std::uint64_t>, std::function<void()>> world_;
  std::multimap<std::pair<Millis, std::uint64_t>, platform::InputEvent> input_;

  SimEmulator emulator_;
  bool game_open_ = false;
  bool game_minimized_ = false;
  bool raise_obeyed_ = true;
  std::uint64_t focus_ = 0;
  std::vector<bool> key_down_ = std::vector<bool>(256, false);
  // The asynchronous key state: every key change, applied `async_lag_` ms
  // late.
  struct AsyncChange {
    Millis time;
    int key;
    bool up;
  };
  void CatchUpAsyncState();
  void AfterKeyCall(KeyCall call, int virtual_key);
  Millis async_lag_ = 0;
  std::vector<AsyncChange> async_pending_;
  std::vector<bool> async_down_ = std::vector<bool>(256, false);
  std::vector<bool> pressed_since_ask_ = std::vector<bool>(256, false);
  std::function<void(KeyCall, int)> on_key_call_;
  std::vector<int> presses_since_count_ = std::vector<int>(256, 0);
  std::vector<bool> injected_down_ = std::vector<bool>(256, false);
  std::int64_t key_activity_ = 0;
  bool tells_key_activity_ = true;
  int waits_ = 0;
  std::map<std::pair<int, int>, std::uint32_t> pixels_;
  std::vector<KeyRecord> key_log_;

  bool sound_device_ = true;
  Millis sound_until_ = 0;
  std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> playing_;
  std::vector<SoundRecord> sounds_;

  bool alpha_supported_ = true;
  bool shows_frames_ = false;
  bool window_created_ = false;
  bool window_destroyed_ = false;
  platform::WindowDesign window_design_;
  platform::ScreenPoint window_pos_{};
  std::vector<AlphaRecord> alpha_log_;
  int minimize_count_ = 0;
  int raise_count_ = 0;
  int frames_presented_ = 0;
};

}  // namespace quillor::sim
