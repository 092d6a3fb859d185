// Key timing as the game's window receives it, and the program's idle
// cost. A recording window with the game's title takes the keys; xdotool
// taps F5 and a digit as the baseline; then the real program types Dark
// Kombat and Mileena's unlock into it. Prints holds and gaps of F5 and of
// the digits (min/median/p99/max, server timestamps), the skew of each
// chord, the repeats the server added, and the CPU the program (and the X
// server, when XVFB_PID is set) uses while idle with the game present,
// with the team mode on, and with the game absent.
//
//   quillor_receiver_bench [path of the quillor program]
// Run it on a private X server: bench/x11/receiver/run.sh does.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/game_window.h"
#include "support/sim_app.h"

namespace {

using Clock = std::chrono::steady_clock;
using quillor::testing::SimApp;

constexpr const char* kProgramTitle = "Quillor 1.1";
constexpr int kIdleSeconds = 15;
// Waits longer than this between two taps are a script's pauses, no gap.
constexpr unsigned long kMostGapMs = 400;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct KeyEvent {
  unsigned long time;  // server ms
  unsigned keycode;
  bool press;
};

// The game's stand-in: a window with its title that records every key.
class Recorder {
 public:
  explicit Recorder(Display* display) : display_(display) {
    Bool supported = False;
    // A repeat then shows as a second press without a release.
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 200, 0, 0, 0x202020);
    XStoreName(display_, window_, quillor::platform::kGameWindowTitle);
    XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapWindow(display_, window_);
    XEvent event;
    do {
      XNextEvent(display_, &event);
    } while (event.type != MapNotify);
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  void Focus() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  void Destroy() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
    window_ = 0;
  }
  // Records for `ms`, then until no key event came for `quiet_ms`.
  std::vector<KeyEvent> Record(int ms, int quiet_ms = 0) {
    std::vector<KeyEvent> out;
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != KeyPress && event.type != KeyRelease) continue;
        out.push_back({event.xkey.time, event.xkey.keycode, event.type == KeyPress});
        if (quiet_ms > 0) until = std::max(until, Clock::now() + std::chrono::milliseconds(quiet_ms));
      }
      if (Clock::now() >= until) return out;
      Sleep(1);
    }
  }

 private:
  Display* display_;
  Window window_ = 0;
};

struct Figures {
  std::vector<long> f5_holds, f5_gaps, digit_holds, digit_gaps, chord_skews;
  int repeats = 0;
};

Figures Measure(Display* display, const std::vector<KeyEvent>& events) {
  const unsigned f5 = XKeysymToKeycode(display, XK_F5);
  std::vector<unsigned> digits;
  for (KeySym k = XK_1; k <= XK_6; ++k) digits.push_back(XKeysymToKeycode(display, k));
  auto is_digit = [&](unsigned code) { return std::find(digits.begin(), digits.end(), code) != digits.end(); };
  Figures f;
  std::vector<long> down_at(256, -1);
  long last_f5_up = -1, last_digit_up = -1;
  long chord_first = -1, chord_last = -1;
  bool chord_open = false;
  for (const KeyEvent& e : events) {
    const long t = static_cast<long>(e.time);
    const bool digit = is_digit(e.keycode);
    if (e.keycode != f5 && !digit) continue;
    if (e.press) {
      if (down_at[e.keycode] >= 0) {
        ++f.repeats;
        continue;
      }
      down_at[e.keycode] = t;
      long& last_up = digit ? last_digit_up : last_f5_up;
      if (last_up >= 0 && static_cast<unsigned long>(t - last_up) <= kMostGapMs) {
        (digit ? f.digit_gaps : f.f5_gaps).push_back(t - last_up);
      }
      if (digit) {
        if (!chord_open) chord_first = t;
        chord_last = t;
        chord_open = true;
      }
    } else if (down_at[e.keycode] >= 0) {
      (digit ? f.digit_holds : f.f5_holds).push_back(t - down_at[e.keycode]);
      down_at[e.keycode] = -1;
      (digit ? last_digit_up : last_f5_up) = t;
      if (digit && chord_open) {
        f.chord_skews.push_back(chord_last - chord_first);
        chord_open = false;
      }
    }
  }
  return f;
}

void PrintRow(const char* what, const char* source, std::vector<long> v) {
  if (v.empty()) {
    std::printf("%-12s %-8s %5s %5s %5s %5s %5d\n", what, source, "-", "-", "-", "-", 0);
    return;
  }
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5))]; };
  std::printf("%-12s %-8s %5ld %5ld %5ld %5ld %5zu\n", what, source, v.front(), at(0.5), at(0.99), v.back(), v.size());
}

// Time a process has run on a processor so far, in seconds (all its
// threads; the scheduler counts it in nanoseconds).
double CpuSeconds(pid_t pid) {
  double total = 0;
  const std::string task_dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* tasks = opendir(task_dir.c_str());
  if (tasks == nullptr) return 0;
  while (dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream schedstat(task_dir + "/" + entry->d_name + "/schedstat");
    unsigned long long ns = 0;
    if (schedstat >> ns) total += static_cast<double>(ns) / 1e9;
  }
  closedir(tasks);
  return total;
}

// Percent of one core over `seconds`, for the program and the server.
void PrintIdle(const char* state, pid_t program, pid_t server) {
  const double p0 = CpuSeconds(program), s0 = server > 0 ? CpuSeconds(server) : 0;
  const auto start = Clock::now();
  Sleep(kIdleSeconds * 1000);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double p1 = CpuSeconds(program), s1 = server > 0 ? CpuSeconds(server) : 0;
  std::printf("idle CPU, %-13s program %5.2f %%   X server %5.2f %%\n", state, 100 * (p1 - p0) / wall,
              server > 0 ? 100 * (s1 - s0) / wall : 0.0);
}

Window FindByTitle(Display* display, const char* title) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &up, &children, &count) == 0) return 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name != nullptr && std::string(name) == title) found = children[i];
    if (name != nullptr) XFree(name);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// A person's click on a control of the program's window: onto it, a
// pixel further (its highlighted twin takes the click), press, release.
void Click(Display* display, Window window, const SimApp& design, quillor::Ctl id) {
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), design.CenterX(id), design.CenterY(id), &x, &y,
                        &child);
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
  XSync(display, False);
  Sleep(150);
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x + 1, y);
  XSync(display, False);
  Sleep(150);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

// Whether the real window shows, around a control's centre, what the
// design's window shows there: the two agree pixel for pixel under Xvfb.
bool ShowsLikeDesign(Display* display, Window window, SimApp& design, quillor::Ctl id) {
  constexpr int kHalf = 4;
  const quillor::ui::Image& want = design.form->ui.Render();
  const int x0 = design.CenterX(id) - kHalf, y0 = design.CenterY(id) - kHalf;
  XImage* image = XGetImage(display, window, x0, y0, 2 * kHalf + 1, 2 * kHalf + 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  int same = 0, all = 0;
  for (int y = 0; y <= 2 * kHalf; ++y) {
    for (int x = 0; x <= 2 * kHalf; ++x) {
      if (!want.Contains(x0 + x, y0 + y)) continue;
      const unsigned long rgb = XGetPixel(image, x, y);
      const quillor::ui::Color colorref = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
      same += (want.At(x0 + x, y0 + y) & 0xFFFFFF) == colorref;
      ++all;
    }
  }
  XDestroyImage(image);
  return all > 0 && same == all;
}

std::vector<KeyEvent> XdotoolTaps(Recorder& recorder) {
  recorder.Focus();
  std::vector<std::string> args = {"xdotool"};
  for (const char* key : {"F5", "4"}) {
    for (int i = 0; i < 13; ++i) {
      for (const char* part : {"keydown", key, "sleep", "0.05", "keyup", key, "sleep", "0.05"}) args.emplace_back(part);
    }
  }
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("xdotool", argv.data());
    _exit(127);
  }
  std::vector<KeyEvent> events = recorder.Record(500, 600);
  waitpid(child, nullptr, 0);
  return events;
}

}  // namespace

int main(int argc, char** argv) {
  const char* program_path = argc > 1 ? argv[1] : QUILLOR_PROGRAM;
  const pid_t server = std::getenv("XVFB_PID") != nullptr ? std::atoi(std::getenv("XVFB_PID")) : 0;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  Recorder recorder(display);
  Display* clicks = XOpenDisplay(nullptr);
  XWarpPointer(clicks, None, DefaultRootWindow(clicks), 0, 0, 0, 0, 1000, 900);
  XSync(clicks, False);

  std::fflush(nullptr);
  const pid_t program = fork();
  if (program == 0) {
    execl(program_path, program_path, static_cast<char*>(nullptr));
    _exit(127);
  }
  Window window = 0;
  for (int i = 0; i < 100 && window == 0; ++i, Sleep(100)) window = FindByTitle(clicks, kProgramTitle);
  if (window == 0) {
    std::fprintf(stderr, "the program's window did not appear\n");
    kill(program, SIGKILL);
    return 1;
  }
  Sleep(1500);  // the game-window watcher finds the game

  const Figures baseline = Measure(display, XdotoolTaps(recorder));
  SimApp design;
  // The program gives the game the focus itself, as a person's click
  // elsewhere would take it: the recorder gets it back first.
  Click(clicks, window, design, quillor::ctl::cmdDarkKombat1);
  std::vector<KeyEvent> typed = recorder.Record(2000, 3000);
  Click(clicks, window, design, quillor::ctl::cmdMileena1);
  std::vector<KeyEvent> unlock = recorder.Record(2000, 3000);
  typed.insert(typed.end(), unlock.begin(), unlock.end());
  const Figures quillor = Measure(display, typed);

  std::printf("%-12s %-8s %5s %5s %5s %5s %5s   (ms at the receiving window)\n", "", "", "min", "med", "p99", "max",
              "n");
  PrintRow("F5 hold", "xdotool", baseline.f5_holds);
  PrintRow("F5 hold", "quillor", quillor.f5_holds);
  PrintRow("F5 gap", "xdotool", baseline.f5_gaps);
  PrintRow("F5 gap", "quillor", quillor.f5_gaps);
  PrintRow("digit hold", "xdotool", baseline.digit_holds);
  PrintRow("digit hold", "quillor", quillor.digit_holds);
  PrintRow("digit gap", "xdotool", baseline.digit_gaps);
  PrintRow("digit gap", "quillor", quillor.digit_gaps);
  PrintRow("chord skew", "quillor", quillor.chord_skews);
  std::printf("repeats seen: xdotool %d, quillor %d\n", baseline.repeats, quillor.repeats);

  PrintIdle("game present", program, server);
  // Team mode: players 3 and 4 on, then the switch on the Options page.
  // The design window takes each click too; a click is made again if the
  // real window does not show what the design shows (a busy machine can
  // lose one).
  SimApp on;
  on.StartGame();  // the switch takes a click only while the game runs
  quillor::sim::Millis design_time = 1000;
  const auto step = [&](quillor::Ctl click, quillor::Ctl shown) {
    on.HoverAndClick(design_time, click);
    design_time += 1000;
    on.RunUntil(design_time);
    for (int attempt = 0; attempt < 3; ++attempt) {
      Click(clicks, window, on, click);
      // A slow window gets 3 s to show it before the click counts as lost.
      for (int look = 0; look < 30; ++look) {
        Sleep(100);
        if (ShowsLikeDesign(clicks, window, on, shown)) return true;
      }
    }
    return false;
  };
  const bool team_mode = step(quillor::ctl::cmd3unchecked, quillor::ctl::cmd3checked) &&
                         step(quillor::ctl::cmd4unchecked, quillor::ctl::cmd4checked) &&
                         step(quillor::ctl::cmdOptions1, quillor::ctl::chkTrue2on2Unchecked) &&
                         step(quillor::ctl::chkTrue2on2Unchecked, quillor::ctl::chkTrue2on2Checked);
  recorder.Record(1000, 3000);
  if (team_mode) {
    PrintIdle("team mode on", program, server);
  } else {
    std::printf("idle CPU, team mode on: the window did not show the team mode on; not measured\n");
  }
  recorder.Destroy();
  Sleep(1500);
  PrintIdle("game absent", program, server);

  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
  XCloseDisplay(clicks);
  XCloseDisplay(display);
  return 0;
}
