#include "platform/win32/win32_window.h"

#include <windows.h>
#include <windowsx.h>

#include <cstring>

#include "platform/win32/utf16.h"

namespace quillor::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuillorWindow";
// The icon of the program's resources (quillor.rc).
constexpr int kIconResource = 1;
// More is no text anybody pastes into a box for a number.
constexpr size_t kMaxPasteUnits = 1 << 16;

HWND Hwnd(void* window) { return static_cast<HWND>(window); }

// Called from the system's frames, which no exception may cross: one
// thrown while a message is handled (out of memory) leaves that message
// to DefWindowProcW.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self != nullptr && self->handle() == hwnd) {
    try {
      bool handled = false;
      LRESULT result = self->Handle(message, wparam, lparam, handled);
      if (handled) return result;
    } catch (...) {
    }
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

bool RegisterClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

// DIB pixels are 0x00RRGGBB, COLORREF values 0x00BBGGRR.
std::uint32_t DibPixel(ui::Color color) {
  return (color & 0xFFu) << 16 | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// A top-down 32-bit DIB section.
HBITMAP MakeDib(HDC dc, int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// An icon of the design's image, opaque, at the image's own size.
HICON IconFromImage(const ui::Image& image) {
  if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height) return nullptr;
  void* bits = nullptr;
  HBITMAP color = MakeDib(nullptr, image.width, image.height, &bits);
  HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, nullptr);
  HICON icon = nullptr;
  if (color != nullptr && mask != nullptr && bits != nullptr) {
    auto* out = static_cast<std::uint32_t*>(bits);
    for (size_t i = 0; i < image.pixels.size(); ++i) out[i] = 0xFF000000u | DibPixel(image.pixels[i]);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = color;
    info.hbmMask = mask;
    icon = CreateIconIndirect(&info);
  }
  if (color != nullptr) DeleteObject(color);
  if (mask != nullptr) DeleteObject(mask);
  return icon;
}

HICON ResourceIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, size,
                                       size, LR_DEFAULTCOLOR | LR_SHARED));
}

int ShiftState() {
  int shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftMask;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlMask;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
  return shift;
}

}  // namespace

bool Win32Window::Create(const WindowDesign& design) {
  if (window_ != nullptr || design.width <= 0 || design.height <= 0 || !RegisterClassOnce()) return false;
  int x = (GetSystemMetrics(SM_CXSCREEN) - design.width) / 2;
  int y = (GetSystemMetrics(SM_CYSCREEN) - design.height) / 2;
  // A popup with a task-bar entry, minimizable from there; layered for
  // the fades.
  HWND hwnd = CreateWindowExW(WS_EX_LAYERED | WS_EX_APPWINDOW, kClassName, Utf16(design.title).c_str(),
                              WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, x, y, design.width, design.height, nullptr,
                              nullptr, GetModuleHandleW(nullptr), this);
  if (hwnd == nullptr) return false;
  window_ = hwnd;
  position_ = {x, y};
  // A layered window shows nothing until its attributes are set.
  SetLayeredWindowAttributes(hwnd, 0, alpha_, LWA_ALPHA);

  HICON big = ResourceIcon(GetSystemMetrics(SM_CXICON));
  HICON small = ResourceIcon(GetSystemMetrics(SM_CXSMICON));
  if (big == nullptr && design.icon != nullptr) {
    big = IconFromImage(*design.icon);
    small = big;
    icon_ = big;
  }
  if (big != nullptr) SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  if (small != nullptr) SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  return true;
}

void Win32Window::Destroy() {
  if (window_ != nullptr) {
    if (buttons_ != 0) ReleaseCapture();
    HWND hwnd = Hwnd(window_);
    window_ = nullptr;  // no more events from the messages that follow
    DestroyWindow(hwnd);
  }
  if (dib_dc_ != nullptr) DeleteDC(static_cast<HDC>(dib_dc_));
  if (dib_ != nullptr) DeleteObject(static_cast<HBITMAP>(dib_));
  ReleaseIcons();
  dib_dc_ = dib_ = dib_bits_ = nullptr;
  dib_width_ = dib_height_ = 0;
  buttons_ = 0;
  shown_ = false;
  high_surrogate_ = 0;
}

void Win32Window::ReleaseIcons() {
  if (icon_ != nullptr) DestroyIcon(static_cast<HICON>(icon_));
  icon_ = nullptr;
}

void Win32Window::Present(const ui::Image& frame) {
  if (window_ == nullptr || frame.Empty()) return;
  if (frame.pixels.size() != static_cast<size_t>(frame.width) * frame.height) return;
  if (dib_ == nullptr || dib_width_ != frame.width || dib_height_ != frame.height) {
    if (dib_dc_ == nullptr) dib_dc_ = CreateCompatibleDC(nullptr);
    if (dib_dc_ == nullptr) return;
    void* bits = nullptr;
    HBITMAP dib = MakeDib(static_cast<HDC>(dib_dc_), frame.width, frame.height, &bits);
    if (dib == nullptr || bits == nullptr) return;
    SelectObject(static_cast<HDC>(dib_dc_), dib);
    if (dib_ != nullptr) DeleteObject(static_cast<HBITMAP>(dib_));
    dib_ = dib;
    dib_bits_ = bits;
    dib_width_ = frame.width;
    dib_height_ = frame.height;
  }
  GdiFlush();
  auto* out = static_cast<std::uint32_t*>(dib_bits_);
  for (size_t i = 0; i < frame.pixels.size(); ++i) out[i] = DibPixel(frame.pixels[i]);
  HWND hwnd = Hwnd(window_);
  if (!shown_) {
    shown_ = true;
    ShowWindow(hwnd, SW_SHOWNORMAL);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

void Win32Window::Paint() {
  HWND hwnd = Hwnd(window_);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  if (dc != nullptr && dib_dc_ != nullptr) {
    BitBlt(dc, 0, 0, dib_width_, dib_height_, static_cast<HDC>(dib_dc_), 0, 0, SRCCOPY);
  }
  EndPaint(hwnd, &paint);
}

bool Win32Window::SetAlpha(std::uint8_t alpha) {
  if (window_ == nullptr) return false;
  alpha_ = alpha;
  return SetLayeredWindowAttributes(Hwnd(window_), 0, alpha, LWA_ALPHA) != 0;
}

void Win32Window::Minimize() {
  if (window_ != nullptr) ShowWindow(Hwnd(window_), SW_MINIMIZE);
}

void Win32Window::Move(ScreenPoint top_left) {
  if (window_ == nullptr) return;
  position_ = top_left;
  SetWindowPos(Hwnd(window_), nullptr, top_left.x, top_left.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

bool DispatchOne() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (message.message != WM_QUIT) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace

void Win32Window::Pump() {
  while (DispatchOne()) {
  }
}

bool Win32Window::Poll(InputEvent& out) {
  while (events_.empty() && DispatchOne()) {
  }
  if (events_.empty()) return false;
  out = std::move(events_.front());
  events_.pop_front();
  return true;
}

void Win32Window::Push(InputEvent event) { events_.push_back(std::move(event)); }

void Win32Window::Mouse(InputEvent::Kind kind, int button, std::intptr_t lparam) {
  InputEvent event;
  event.kind = kind;
  event.button = button;
  event.shift = ShiftState();
  // Client coordinates; negative outside the window while captured.
  event.x = GET_X_LPARAM(lparam);
  event.y = GET_Y_LPARAM(lparam);
  last_x_ = event.x;
  last_y_ = event.y;
  Push(std::move(event));
}

bool Win32Window::Key(std::uintptr_t virtual_key) {
  auto edit = [this](EditKey key) {
    InputEvent event;
    event.kind = InputEvent::Kind::kEditKey;
    event.edit_key = key;
    Push(std::move(event));
    return true;
  };
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (virtual_key) {
    case VK_BACK: return edit(EditKey::kBackspace);
    case VK_DELETE: return edit(EditKey::kDelete);
    case VK_LEFT: return edit(EditKey::kLeft);
    case VK_RIGHT: return edit(EditKey::kRight);
    case VK_HOME: return edit(EditKey::kHome);
    case VK_END: return edit(EditKey::kEnd);
    case 'V':
      if (ctrl) Paste();
      return ctrl;
    case VK_INSERT:
      if (shift) Paste();
      return shift;
    default: return false;
  }
}

void Win32Window::Char(wchar_t unit) {
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    high_surrogate_ = unit;
    return;
  }
  std::wstring text;
  if (unit >= 0xDC00 && unit <= 0xDFFF) {
    if (high_surrogate_ == 0) return;
    text = {high_surrogate_, unit};
  } else if (unit >= 0x20 && unit != 0x7F) {
    text = {unit};
  }
  high_surrogate_ = 0;
  if (text.empty()) return;  // control characters: the edit keys are keys
  InputEvent event;
  event.kind = InputEvent::Kind::kText;
  event.text = Utf8(text);
  if (!event.text.empty()) Push(std::move(event));
}

void Win32Window::Paste() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(Hwnd(window_))) return;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data)); units != nullptr) {
      size_t most = std::min(kMaxPasteUnits, GlobalSize(data) / sizeof(wchar_t));
      text.assign(units, wcsnlen(units, most));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  InputEvent event;
  event.kind = InputEvent::Kind::kText;
  event.text = Utf8(text);
  if (!event.text.empty()) Push(std::move(event));
}

std::intptr_t Win32Window::Handle(unsigned message, std::uintptr_t wparam, std::intptr_t lparam, bool& handled) {
  handled = true;
  auto button_down = [&](int bit) {
    // Keep the moves and the release coming while the pointer is outside.
    if (buttons_ == 0) SetCapture(Hwnd(window_));
    buttons_ |= bit;
    Mouse(InputEvent::Kind::kMouseDown, bit, lparam);
    return 0;
  };
  auto button_up = [&](int bit) {
    if ((buttons_ & bit) == 0) return 0;
    buttons_ &= ~bit;
    if (buttons_ == 0) ReleaseCapture();
    Mouse(InputEvent::Kind::kMouseUp, bit, lparam);
    return 0;
  };
  switch (message) {
    case WM_LBUTTONDOWN: return button_down(kLeftButton);
    case WM_RBUTTONDOWN: return button_down(kRightButton);
    case WM_MBUTTONDOWN: return button_down(kMiddleButton);
    case WM_LBUTTONUP: return button_up(kLeftButton);
    case WM_RBUTTONUP: return button_up(kRightButton);
    case WM_MBUTTONUP: return button_up(kMiddleButton);
    case WM_MOUSEMOVE:
      Mouse(InputEvent::Kind::kMouseMove, buttons_, lparam);
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the pointer: the held buttons count as let go.
      if (reinterpret_cast<HWND>(lparam) != Hwnd(window_)) {
        for (int bit : {kLeftButton, kRightButton, kMiddleButton}) {
          if ((buttons_ & bit) == 0) continue;
          buttons_ &= ~bit;
          Mouse(InputEvent::Kind::kMouseUp, bit, MAKELPARAM(last_x_, last_y_));
        }
      }
      return 0;
    case WM_KEYDOWN:
      if (Key(wparam)) return 0;
      handled = false;
      return 0;
    case WM_CHAR:
      Char(static_cast<wchar_t>(wparam));
      return 0;
    case WM_MOVE:
      if (!IsIconic(Hwnd(window_))) {
        RECT rect;
        if (GetWindowRect(Hwnd(window_), &rect)) position_ = {rect.left, rect.top};
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE: {
      InputEvent event;
      event.kind = InputEvent::Kind::kQuit;
      Push(std::move(event));
      return 0;
    }
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam != 0) {
        if (on_session_end) on_session_end();
        InputEvent event;
        event.kind = InputEvent::Kind::kQuit;
        Push(std::move(event));
      }
      return 0;
    default:
      handled = false;
      return 0;
  }
}

}  // namespace quillor::platform::win32
