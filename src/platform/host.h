// The operating-system services the toolkit and the game link need: the
// whole contract between the program and a host. One implementation per
// system (simulated, Linux/X11, Win32); names follow the Win32 calls they
// stand for, so a Win32 host maps one to one.
//
// Every host guarantees:
// - One program thread. Every call comes from the program's one thread and
//   input is only ever taken by PollInput; no callback of the program's
//   runs on another thread. A host may run threads or processes of its
//   own (a keyboard hook, a sound device's closer, a key watcher); they
//   touch only the host's own state, through atomics or locks, and every
//   callback the system makes into the host (window procedures, hooks,
//   enumerations) catches what it throws and answers a safe default.
// - The keys. F5 and F3 can be watched (GetAsyncKeyState, TakeKeyPresses)
//   and F5 and '1' to '6' can be typed (KeybdEvent); other codes may be
//   dropped. A key-up goes out only for a key we hold down.
// - A held key does not auto-repeat. While we hold a key the game sees one
//   press, however long the hold; the key's own repeat setting is back once
//   we let go.
// - No key left down. The host's destructor releases every key that went
//   down through KeybdEvent and has not come up, and so does a quit
//   (signal, session end, close of the window). A key is noted as held
//   before its key-down leaves and forgotten only once its key-up has
//   left; one that could not be sent is tried again. A watcher process of
//   the host's learns of every hold and lets go of what is still held
//   when the program dies without doing it (a kill, a crash), and at
//   start the keys an earlier run of the program left down are let go
//   of: only those, never a key another program or the user holds. The
//   program itself releases its keys at unload; the host is the last net
//   under it.
// - Keys only into the game. GetForegroundWindow names the window that
//   takes the keys typed now: the program's top-level window as
//   FindWindowA finds it, also when a window manager has framed it, and
//   none while another client grabs the keyboard. BringWindowToTop is
//   true only once that window has the focus.
// - Quit requests arrive as input. A close of our window, the end of the
//   session or a terminate signal becomes one InputEvent of kind kQuit;
//   the toolkit answers it by unloading the window. No host ends the
//   program by itself.
// - 1-ms timing. Now() is monotonic milliseconds and WaitForInput wakes
//   within about a millisecond of its deadline: the key scripts' 50-ms
//   waits and 10-ms timer ticks depend on it. Waiting never spins.
// - Key activity, where the system tells it. A host that learns of every
//   key going down or up counts them (KeyActivity) and ends a wait on one
//   (WaitForInputOrKeys), so timers that only look at keys may sleep.
// - COLORREF colours. Frames, icons and screen pixels are 0x00BBGGRR:
//   red in the low byte, then green, then blue.
// - Never a crash on an odd answer. A vanished, minimized or foreign
//   window, a missing display or sound device give the "nothing" answers
//   written below, never an exception.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/image.h"

namespace quillor::platform {

using Millis = std::int64_t;

// Mouse buttons as the toolkit reports them (bit mask).
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
// Shift state (bit mask).
enum ShiftState : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Editing keys for the text box; printable text arrives as kText.
enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd };

struct InputEvent {
  enum class Kind { kMouseDown, kMouseMove, kMouseUp, kText, kEditKey, kQuit };
  Kind kind = Kind::kMouseMove;
  int button = 0;  // kMouseDown/kMouseUp: the button that changed
  int shift = 0;
  // Pointer position in pixels relative to the window's top-left corner.
  // While a button is held the host captures the pointer: moves and the
  // release keep coming from outside the window.
  int x = 0;
  int y = 0;
  std::string text;  // kText: UTF-8 text typed, or pasted with Ctrl+V
  EditKey edit_key = EditKey::kBackspace;
};

// An opaque handle of a top-level window of another program (HWND).
struct WindowHandle {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(WindowHandle, WindowHandle) = default;
};

struct WindowDesign {
  std::string title;
  int width = 0;   // pixels
  int height = 0;  // pixels
  const ui::Image* icon = nullptr;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// What a key did since the previous look at it (Host::TakeKeyPresses).
struct KeyPresses {
  int count = 0;      // up-to-down changes since the previous take
  bool down = false;  // down at the moment of this take
};

// KeyActivity's answer from a host that cannot tell.
inline constexpr std::int64_t kNoKeyActivity = -1;

// GetPixel's answer for a point that cannot be read.
inline constexpr std::uint32_t kInvalidColor = 0xFFFFFFFFu;

class Host {
 public:
  // Releases every key still held down through KeybdEvent.
  virtual ~Host() = default;

  // --- clock and input ---
  // Monotonic milliseconds from an arbitrary start.
  virtual Millis Now() = 0;
  // Blocks until input is pending or the clock reaches `deadline`, with
  // 1-ms accuracy; returns at once for a deadline already past. It may
  // return early (the caller looks again), but never spins.
  virtual void WaitForInput(Millis deadline) = 0;
  // As WaitForInput, and also returns once KeyActivity() differs from
  // `seen_key_activity`. A host that cannot tell waits as WaitForInput.
  virtual void WaitForInputOrKeys(Millis deadline, std::int64_t seen_key_activity) {
    (void)seen_key_activity;
    WaitForInput(deadline);
  }
  // Takes the next pending input event, if any; never blocks. Pointer
  // events carry window pixels; a quit request is a kQuit event.
  virtual bool PollInput(InputEvent& out) = 0;

  // --- the program's own window ---
  // Borderless, centred on the screen, with a task-bar entry showing the
  // title and icon; false when no window can be made (the program then
  // runs without one).
  virtual bool CreateMainWindow(const WindowDesign& design) = 0;
  // Shows one frame of the window's whole content (COLORREF pixels, the
  // window's size).
  virtual void Present(const ui::Image& frame) = 0;
  // False when nobody looks at frames (the toolkit then draws on demand).
  virtual bool ShowsFrames() const { return true; }
  // Applies the whole-window alpha (0 clear .. 255 opaque); false when the
  // platform cannot.
  virtual bool SetWindowAlpha(std::uint8_t alpha) = 0;
  virtual void MinimizeWindow() = 0;
  // Moves the window's top-left corner to a screen pixel; any value is
  // taken, off-screen included.
  virtual void MoveWindow(ScreenPoint top_left) = 0;
  virtual ScreenPoint WindowPosition() = 0;
  // Takes the window off the screen; calls after it are harmless.
  virtual void DestroyMainWindow() = 0;

  // --- the game link ---
  // The top-level window of another program whose title is exactly
  // `title` (FindWindowA); a null handle when there is none.
  virtual WindowHandle FindWindowA(std::string_view title) = 0;
  // Raises the window, restores it when minimized and gives it the
  // keyboard focus, so the keys that follow reach it. Returns once it has
  // the focus or after a short moment (about 100 ms at most) in which it
  // did not get it: true only when it has the focus now; false when it is
  // gone, the system refused or the focus did not come. Never waits on the
  // window's own program (a hung game cannot hang us).
  virtual bool BringWindowToTop(WindowHandle window) = 0;
  // Whether the handle still names an existing window.
  virtual bool IsWindow(WindowHandle window) = 0;
  // True while the window exists but cannot be seen: minimized, or not
  // mapped on the screen. False for a window that does not exist.
  virtual bool IsIconic(WindowHandle window) = 0;
  // The top-level window that has the keyboard focus now, as FindWindowA
  // gives it (the program's own window, not a window manager's frame
  // around it); a null handle when no window of another program has it,
  // or while another client grabs the keyboard.
  virtual WindowHandle GetForegroundWindow() = 0;
  // Injects one key event system-wide, as keybd_event with scan code 0:
  // it goes to whichever window has the focus. Codes the host cannot
  // type are dropped. A host may hold the event back until its next
  // PollInput or WaitForInput, so the keys of a chord leave together.
  virtual void KeybdEvent(std::uint8_t virtual_key, bool key_up) = 0;
  // As GetAsyncKeyState: 0x8000 set while the key is down now, bit 0 set
  // when it went down since the previous ask of that key (a press shorter
  // than the gap between two asks still shows); 0 for an unknown code.
  // Keys of every program count, our own injected ones included. A host
  // may answer from what it learnt up to its last PollInput or
  // WaitForInput.
  virtual std::int16_t GetAsyncKeyState(int virtual_key) = 0;
  // Presses of the key (up to down; auto-repeat is no press) since the
  // previous take for that key, ours and the user's alike, and whether it
  // is down now: both from one record, read at one moment, so that a
  // press counted here is never seen again as a later key-down. This
  // default reads one GetAsyncKeyState and so tells only none from some;
  // a host that sees every press counts them all. Takes bit 0 of
  // GetAsyncKeyState where it reads that.
  virtual KeyPresses TakeKeyPresses(int virtual_key) {
    const auto state = static_cast<std::uint16_t>(GetAsyncKeyState(virtual_key));
    return {(state & 1) != 0 ? 1 : 0, (state & 0x8000) != 0};
  }
  // A count that grows with every key going down or up, any key of any
  // program, ours included (auto-repeat is no change), as far as the host
  // has learnt by now; kNoKeyActivity from a host that cannot tell.
  virtual std::int64_t KeyActivity() { return kNoKeyActivity; }
  // Colour of a screen pixel as GetPixel reads it from the screen's
  // device context: COLORREF, red in the low byte; kInvalidColor off the
  // screen or when it cannot be read.
  virtual std::uint32_t GetPixel(int x, int y) = 0;

  // --- sound ---
  // Plays a WAV image (RIFF, 8- or 16-bit PCM; see wav_image.h) and
  // returns at once. A request is dropped, returning false, while a sound
  // of ours still plays (it is never cut short), when no device exists,
  // or for bytes that are no playable WAV; silence is never an error. The
  // host keeps the bytes alive for as long as it reads them.
  virtual bool PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) = 0;
};

}  // namespace quillor::platform
