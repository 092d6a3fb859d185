// The quillor program under X with a fake game window: a person hovers the
// Dark Kombat button and clicks it; the game receives the kode's presses on
// both sides and F5 back to where it started.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

#include "platform/game_window.h"
#include "platform/sim/sim_emulator.h"
#include "platform/virtual_key_codes.h"
#include "platform/x11/linux_host.h"
#include "support/sim_app.h"
#include "x11/fake_game.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using sim::Side;

using platform::kGameWindowTitle;

// The program as a child process, ended by SIGTERM as a desktop would.
class Program {
 public:
  Program() {
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      // Under the sanitizers the system libraries that SDL loads leave
      // allocations behind at exit; the exit status here judges only the
      // program's own orderly end.
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      execl(QUILLOR_PROGRAM, QUILLOR_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Program() { Stop(); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Ends the program; its exit status, or -1 when it had to be killed.
  int Stop() {
    if (pid_ <= 0) return status_;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// Virtual key of a keysym the fake game reported (F5 and '1'..'6').
int VirtualKey(std::uint32_t keysym) {
  if (keysym == XK_F5) return platform::kVkF5;
  if (keysym >= XK_1 && keysym <= XK_6) return static_cast<int>(keysym);
  return 0;
}

TEST(KodeProgram, AClickTypesTheKodeIntoTheGameOnBothSides) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  XSession session;
  ASSERT_NE(session.display(), nullptr);
  session.FocusFollowsPointer();
  session.MovePointer(session.screen_width() - 1, session.screen_height() - 1);
  FakeGame game({kGameWindowTitle, 0, 0, 100, 100, 0x20, 0x20, 0x20});
  ASSERT_TRUE(game.ready());

  platform::LinuxHost probe;  // finds windows and reads key states
  Program program;
  ASSERT_TRUE(Eventually([&] { return static_cast<bool>(probe.FindWindowA("Quillor 1.1")); }, 10000));
  // Let the game-window watcher see the game before the click.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));

  // The window opens centred; the button's place comes from the design.
  const SimApp designed(/*start=*/false);
  const int x = (session.screen_width() - 229) / 2 + designed.CenterX(ctl::cmdDarkKombat1);
  const int y = (session.screen_height() - 451) / 2 + designed.CenterY(ctl::cmdDarkKombat1);
  session.MovePointer(x, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  session.MovePointer(x + 1, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  session.Button(1, true);
  session.Button(1, false);

  // 13 F5 taps, 22 presses on the left and 8 on the right: about 5.3 s.
  const std::vector<std::uint32_t> keys = game.KeyPresses(43, 20000);
  sim::SimEmulator replay;
  for (std::uint32_t keysym : keys) {
    replay.Receive(0, VirtualKey(keysym), false);
    replay.Receive(0, VirtualKey(keysym), true);
  }
  EXPECT_EQ(keys.size(), 43u);
  EXPECT_EQ(replay.KodeDigits(Side::kLeft), (std::array<int, 3>{6, 8, 8}));
  EXPECT_EQ(replay.KodeDigits(Side::kRight), (std::array<int, 3>{4, 2, 2}));
  EXPECT_EQ(replay.f5_presses(), 13);
  EXPECT_EQ(replay.order(), "1234");

  EXPECT_EQ(program.Stop(), 0);
  for (int vk : {platform::kVkF5, platform::kVk3, platform::kVk4, platform::kVk5}) {
    EXPECT_EQ(probe.GetAsyncKeyState(vk) & 0x8000, 0) << vk;
  }
}

}  // namespace
}  // namespace quillor::testing
