// When another X connection of the process is lost (the program's window
// killed with xkill), the keys the game link holds are let go of through
// its own connection before the process ends.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/x11/linux_host.h"
#include "x11/fake_game.h"
#include "x11/keyboard_state.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

constexpr const char* kOtherTitle = "The window of a connection about to be lost";

TEST(LostConnection, TheGameLinkLetsGoOfItsKeysAndTheProcessEnds) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  XSession session;
  ASSERT_NE(session.display(), nullptr);
  KeyRepeatsKept kept(session.display());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Holds '4' and '6' through the game link, then waits on a window of
    // another connection until that connection is lost.
    platform::LinuxHost host;
    host.KeybdEvent('4', false);
    host.KeybdEvent('6', false);
    host.WaitForInput(host.Now());  // the key events leave at a wait
    RunFakeWindow({kOtherTitle, 300, 300, 50, 50, 0, 0, 0}, ready[1]);
  }
  close(ready[1]);
  std::uint64_t window = 0;
  ASSERT_EQ(read(ready[0], &window, sizeof window), static_cast<ssize_t>(sizeof window));
  close(ready[0]);
  const KeySet down = KeysDown(session.display());
  EXPECT_TRUE(down.test(KeycodeOf(session.display(), XK_4)));
  EXPECT_TRUE(down.test(KeycodeOf(session.display(), XK_6)));

  KillWindowConnection(session, window);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  // No watcher runs here: the keys are up the moment the process ended.
  EXPECT_TRUE(KeysDown(session.display()).none());
  EXPECT_EQ(KeyRepeats(session.display()), kept.before());
}

}  // namespace
}  // namespace quillor::testing
