// The key watcher process: when the program's side of it goes away it
// lets go of the keys it was told are held, puts back their auto-repeat,
// touches no other key, and ends.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/x11/key_watcher.h"
#include "x11/keyboard_state.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using platform::x11::KeyWatcher;

bool Gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

TEST(KeyWatcher, LetsGoOfTheKeysHeldWhenTheProgramsSideCloses) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  XSession session;
  ASSERT_NE(session.display(), nullptr);
  _XDisplay* display = session.display();
  ReleaseKeysLeftDown(display);
  KeyRepeatsKept kept(display);
  auto watcher = std::make_unique<KeyWatcher>();
  ASSERT_TRUE(watcher->running());
  const pid_t pid = watcher->pid();

  // '4' and '6' held as the game link holds them, repeat off; '5' held and
  // let go of; 'a' held by someone else.
  for (std::uint32_t keysym : {XK_4, XK_6, XK_5}) {
    SetKeyRepeat(display, keysym, false);
    KeyWatcher::NoteHeld(KeycodeOf(display, keysym), true);
    session.Key(keysym, true);
  }
  session.Key(XK_5, false);
  SetKeyRepeat(display, XK_5, true);
  KeyWatcher::NoteReleased(KeycodeOf(display, XK_5));
  session.Key(XK_a, true);

  watcher.reset();
  EXPECT_TRUE(Gone(pid));
  const KeyBits down = KeysDown(display);
  EXPECT_FALSE(down.test(KeycodeOf(display, XK_4)));
  EXPECT_FALSE(down.test(KeycodeOf(display, XK_6)));
  EXPECT_TRUE(down.test(KeycodeOf(display, XK_a)));
  EXPECT_EQ(KeyRepeats(display), kept.before());
}

TEST(KeyWatcher, WithNothingHeldEndsAtOnce) {
  auto watcher = std::make_unique<KeyWatcher>();
  ASSERT_TRUE(watcher->running());
  const pid_t pid = watcher->pid();
  const auto start = std::chrono::steady_clock::now();
  watcher.reset();
  EXPECT_TRUE(Gone(pid));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

TEST(KeyWatcher, WithoutADisplayIsHarmless) {
  auto watcher = std::make_unique<KeyWatcher>(":4242");  // no such server
  ASSERT_TRUE(watcher->running());
  const pid_t pid = watcher->pid();
  KeyWatcher::NoteHeld(40, true);
  watcher.reset();
  EXPECT_TRUE(Gone(pid));
}

TEST(KeyWatcher, OneWatcherPerProcess) {
  KeyWatcher first;
  KeyWatcher second;
  EXPECT_TRUE(first.running());
  EXPECT_FALSE(second.running());
}

}  // namespace
}  // namespace quillor::testing
