#include "x11/managed_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

namespace quillor::testing {
namespace {

using Clock = std::chrono::steady_clock;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

void QuietOutput() {
  int null = open("/dev/null", O_WRONLY);
  if (null < 0) return;
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  close(null);
}

// Ends a child: SIGTERM, then SIGKILL if it lingers.
void End(pid_t& child) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  const auto until = Clock::now() + std::chrono::seconds(3);
  while (waitpid(child, nullptr, WNOHANG) == 0) {
    if (Clock::now() >= until) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  child = -1;
}

// The window manager has announced itself: its check window exists.
bool ManagerUp(Display* display) {
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  bool up = false;
  if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                         &after, &value) == Success &&
      value != nullptr && format == 32 && items == 1) {
    Window window = *reinterpret_cast<Window*>(value);
    XWindowAttributes attributes;
    auto* old = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    up = XGetWindowAttributes(display, window, &attributes) != 0;
    XSync(display, False);
    XSetErrorHandler(old);
  }
  if (value != nullptr) XFree(value);
  return up;
}

// A window mapped now is framed by the manager: it has finished starting.
// The manager may drop a request made while it starts, so each try maps a
// window of its own.
bool ManagerFrames(Display* display) {
  Window root = DefaultRootWindow(display);
  Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, probe, StructureNotifyMask);
  XMapWindow(display, probe);
  XFlush(display);
  bool framed = false;
  const auto until = Clock::now() + std::chrono::milliseconds(300);
  while (!framed && Clock::now() < until) {
    XEvent event;
    if (XCheckTypedWindowEvent(display, probe, ReparentNotify, &event)) {
      framed = event.xreparent.parent != root;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return framed;
}

}  // namespace

bool ManagedDisplay::Available() { return OnPath("Xvfb") && OnPath("openbox"); }

ManagedDisplay::ManagedDisplay() { ready_ = StartServer() && StartManager(); }

ManagedDisplay::~ManagedDisplay() {
  End(manager_);
  End(server_);
  if (!home_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
}

bool ManagedDisplay::StartServer() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  server_ = fork();
  if (server_ == 0) {
    // The server writes its display number to fd 3 once it listens.
    close(fds[0]);
    if (fds[1] == 3) {
      fcntl(3, F_SETFD, 0);
    } else {
      dup2(fds[1], 3);
      close(fds[1]);
    }
    QuietOutput();
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (server_ > 0 && Clock::now() < until) {
    pollfd pfd{fds[0], POLLIN, 0};
    if (poll(&pfd, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) return false;
  name_ = ":" + number;
  return true;
}

bool ManagedDisplay::StartManager() {
  char folder[] = "/tmp/quillor-wm-XXXXXX";
  if (mkdtemp(folder) == nullptr) return false;
  home_ = folder;
  manager_ = fork();
  if (manager_ == 0) {
    // The system's default setup, whatever the user's own is.
    setenv("DISPLAY", name_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
    setenv("XDG_CACHE_HOME", home_.c_str(), 1);
    QuietOutput();
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  if (manager_ < 0) return false;
  Display* display = XOpenDisplay(name_.c_str());
  if (display == nullptr) return false;
  const auto until = Clock::now() + std::chrono::seconds(10);
  bool up = false;
  while (!(up = ManagerUp(display) && ManagerFrames(display)) && Clock::now() < until) {
    if (waitpid(manager_, nullptr, WNOHANG) != 0) {
      manager_ = -1;  // it gave up: another manager, or no screen
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  XCloseDisplay(display);
  return up;
}

}  // namespace quillor::testing
