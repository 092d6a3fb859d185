// A stand-in for the emulator's game window on Windows: a plain window with
// the game's title (or another), a place, a size and one colour. It writes
// every key message it receives to a log file, one line each:
//   D|d|U <virtual key> <microseconds>   (d: a key-down that repeats)
// after a first line "R <window handle>" once it is on the screen. "hung":
// it minimizes its window, then stops taking its messages, as a game that
// hangs.
//   fake_game.exe LOG X Y WIDTH HEIGHT RRGGBB [TITLE [hung]]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/game_window.h"

namespace {

FILE* g_log = nullptr;
COLORREF g_color = 0;
LARGE_INTEGER g_frequency;

long long Micros() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart / g_frequency.QuadPart * 1'000'000 + now.QuadPart % g_frequency.QuadPart * 1'000'000 / g_frequency.QuadPart;
}

void Record(char kind, WPARAM key) {
  std::fprintf(g_log, "%c %u %lld\n", kind, static_cast<unsigned>(key), Micros());
  std::fflush(g_log);
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      Record((lparam & (1 << 30)) != 0 ? 'd' : 'D', wparam);
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      Record('U', wparam);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH brush = CreateSolidBrush(g_color);
      FillRect(dc, &paint.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) return 2;
  QueryPerformanceFrequency(&g_frequency);
  g_log = std::fopen(argv[1], "w");
  if (g_log == nullptr) return 3;
  unsigned long rgb = std::strtoul(argv[6], nullptr, 16);
  g_color = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  std::string title = argc > 7 ? argv[7] : quillor::platform::kGameWindowTitle;

  WNDCLASSA window_class{};
  window_class.lpfnWndProc = Proc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = "FakeGame";
  RegisterClassA(&window_class);
  HWND window = CreateWindowExA(0, "FakeGame", title.c_str(), WS_POPUP | WS_MINIMIZEBOX | WS_SYSMENU, std::atoi(argv[2]),
                                std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), nullptr, nullptr,
                                window_class.hInstance, nullptr);
  if (window == nullptr) return 4;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  std::fprintf(g_log, "R %llu\n", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)));
  std::fflush(g_log);
  if (argc > 8 && std::string(argv[8]) == "hung") {
    ShowWindow(window, SW_MINIMIZE);
    std::fprintf(g_log, "H\n");
    std::fflush(g_log);
    Sleep(INFINITE);
  }
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  std::fclose(g_log);
  return 0;
}
