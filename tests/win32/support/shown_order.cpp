#include "win32/support/shown_order.h"

#include <windows.h>

#include <string>

#include "platform/virtual_key_codes.h"
#include "win32/support/program_session.h"

namespace quillor::testing {

std::vector<std::uint32_t> ProgramOnScreen() {
  HWND window = FindWindowA(nullptr, "Quillor 1.1");
  RECT rect{};
  if (window == nullptr || !GetWindowRect(window, &rect)) return {};
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return {};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  std::vector<std::uint32_t> pixels;
  if (bitmap != nullptr) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    // The screen's own pixel format: enough to tell two pictures apart.
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const LONG bytes = static_cast<LONG>(pixels.size() * sizeof pixels[0]);
    if (!BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY) ||
        GetBitmapBits(bitmap, bytes, pixels.data()) <= 0) {
      pixels.clear();
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

bool FocusGame(const FakeGame& game) {
  auto window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(game.window()));
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  if (!FocusUnderPointer(rect.left + 10, rect.top + 10)) return false;
  SetForegroundWindow(window);
  return Eventually([&] { return GetForegroundWindow() == window; });
}

bool TapF5(int count) {
  // Runs of xdotool that end well within RunUnix's wait.
  constexpr int kTapsPerRun = 40;
  for (int done = 0; done < count; done += kTapsPerRun) {
    std::string arguments;
    for (int tap = done; tap < count && tap < done + kTapsPerRun; ++tap) {
      arguments += " keydown F5 sleep 0.06 keyup F5 sleep 0.06";
    }
    if (Xdotool(arguments.substr(1)) != 0) return false;
  }
  return true;
}

int F5Presses(const std::vector<KeyMessage>& keys) {
  int presses = 0;
  for (const KeyMessage& key : keys) presses += key.kind == 'D' && key.virtual_key == platform::kVkF5 ? 1 : 0;
  return presses;
}

}  // namespace quillor::testing
