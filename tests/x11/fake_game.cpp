#include "x11/fake_game.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/game_window.h"

namespace quillor::testing {
namespace {

unsigned long PixelOf(Visual* visual, const FakeWindowLook& design) {
  auto place = [](unsigned long mask, std::uint8_t value) {
    int shift = 0;
    while (mask != 0 && ((mask >> shift) & 1) == 0) ++shift;
    return (static_cast<unsigned long>(value) << shift) & mask;
  };
  return place(visual->red_mask, design.red) | place(visual->green_mask, design.green) |
         place(visual->blue_mask, design.blue);
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FakeWindowLook StandInGame() { return {std::string(platform::kGameWindowTitle), 40, 50, 320, 240, 0x12, 0x34, 0x56}; }

FakeWindowLook Decoy(bool grab_keyboard, int x, int y) {
  FakeWindowLook decoy{"Untitled - Editor", x, y, 200, 100, 0xF0, 0xF0, 0xF0};
  decoy.take_focus = true;
  decoy.grab_keyboard = grab_keyboard;
  return decoy;
}

void RunFakeWindow(const FakeWindowLook& design, int to_parent) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) _exit(2);
  int screen = DefaultScreen(display);
  Window window = XCreateSimpleWindow(display, RootWindow(display, screen), design.x, design.y,
                                      static_cast<unsigned>(design.width), static_cast<unsigned>(design.height), 0, 0,
                                      PixelOf(DefaultVisual(display, screen), design));
  XStoreName(display, window, design.title.c_str());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(design.title.data()), static_cast<int>(design.title.size()));
  XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
  XMapWindow(display, window);
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != MapNotify);
  if (design.take_focus) XSetInputFocus(display, window, RevertToParent, CurrentTime);
  for (int i = 0; design.grab_keyboard && i < 100; ++i) {
    if (XGrabKeyboard(display, window, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess) break;
    usleep(10000);
  }
  XSync(display, False);
  std::uint64_t id = window;
  if (!WriteAll(to_parent, &id, sizeof id)) _exit(3);
  for (;;) {
    XNextEvent(display, &event);
    if (event.type != KeyPress) continue;
    std::uint32_t keysym = static_cast<std::uint32_t>(XLookupKeysym(&event.xkey, 0));
    if (!WriteAll(to_parent, &keysym, sizeof keysym)) _exit(0);
  }
}

namespace {

bool ReadWithin(int fd, void* data, size_t size, int wait_ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  char* p = static_cast<char*>(data);
  while (size > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FakeGame::FakeGame(const FakeWindowLook& design) {
  int fds[2];
  if (pipe(fds) != 0) return;
  std::fflush(nullptr);
  child_ = fork();
  if (child_ == 0) {
    close(fds[0]);
    RunFakeWindow(design, fds[1]);
  }
  close(fds[1]);
  from_child_ = fds[0];
  if (child_ < 0) return;
  std::uint64_t id = 0;
  if (ReadWithin(from_child_, &id, sizeof id, 10000)) window_ = id;
}

FakeGame::~FakeGame() { Close(); }

std::vector<std::uint32_t> FakeGame::KeyPresses(size_t count, int wait_ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while (keys_.size() < count && from_child_ >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    std::uint32_t keysym = 0;
    if (left.count() <= 0 || !ReadWithin(from_child_, &keysym, sizeof keysym, static_cast<int>(left.count()))) break;
    keys_.push_back(keysym);
  }
  return keys_;
}

void FakeGame::Close() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }
  if (from_child_ >= 0) {
    close(from_child_);
    from_child_ = -1;
  }
}

}  // namespace quillor::testing
