// The operating-system services the toolkit and the game link need.
// One implementation per OS (simulated, Linux/X11, later Win32); names
// follow the Win32 calls they stand for so a Win32 host maps one-to-one.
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
  // Pointer position in pixels relative to the window's top-left corner
  // (may lie outside the window while the pointer is captured).
  int x = 0;
  int y = 0;
  std::string text;  // kText: UTF-8 text typed or pasted
  EditKey edit_key = EditKey::kBackspace;
};

// An opaque handle of a top-level window of another program (HWND).
struct WindowHandle {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(WindowHandle, WindowHandle) = default;
};

struct WindowSpec {
  std::string title;
  int width = 0;   // pixels
  int height = 0;  // pixels
  const ui::Image* icon = nullptr;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// GetPixel's answer for a point that cannot be read.
inline constexpr std::uint32_t kInvalidColor = 0xFFFFFFFFu;

class Host {
 public:
  virtual ~Host() = default;

  // --- clock and input ---
  virtual Millis Now() = 0;
  // Blocks until input is pending or the clock reaches `deadline`.
  virtual void WaitForInput(Millis deadline) = 0;
  // Takes the next pending input event, if any.
  virtual bool PollInput(InputEvent& out) = 0;

  // --- the program's own window ---
  // Borderless, centred on the screen, with a task-bar entry.
  virtual bool CreateMainWindow(const WindowSpec& design) = 0;
  // Shows one frame of the window's content (COLORREF pixels).
  virtual void Present(const ui::Image& frame) = 0;
  // False when nobody looks at frames (the toolkit then draws on demand).
  virtual bool ShowsFrames() const { return true; }
  // Applies the whole-window alpha; false when the platform cannot.
  virtual bool SetWindowAlpha(std::uint8_t alpha) = 0;
  virtual void MinimizeWindow() = 0;
  virtual void MoveWindow(ScreenPoint top_left) = 0;
  virtual ScreenPoint WindowPosition() = 0;
  virtual void DestroyMainWindow() = 0;

  // --- the game link ---
  // Top-level window whose title is exactly `title` (FindWindowA).
  virtual WindowHandle FindWindowA(std::string_view title) = 0;
  // Raises the window and gives it the keyboard focus.
  virtual bool BringWindowToTop(WindowHandle window) = 0;
  virtual bool IsWindow(WindowHandle window) = 0;
  // Injects one key event system-wide (keybd_event, scan code 0).
  virtual void KeybdEvent(std::uint8_t virtual_key, bool key_up) = 0;
  // Non-zero when the key is down now (0x8000) or was pressed since the
  // previous ask (bit 0), as GetAsyncKeyState answers.
  virtual std::int16_t GetAsyncKeyState(int virtual_key) = 0;
  // Colour of a screen pixel, red in the low byte; kInvalidColor off screen.
  virtual std::uint32_t GetPixel(int x, int y) = 0;

  // --- sound ---
  // Plays a WAV image asynchronously. The request is dropped (false) while
  // a sound of ours still plays or when no device exists. The host keeps
  // the bytes alive for as long as it reads them.
  virtual bool PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) = 0;
};

}  // namespace quillor::platform
