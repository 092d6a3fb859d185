// The program ended in the middle of a kode or of the unlock's hold of
// '6', every way a program can end: no key is left down, every key's
// auto-repeat is as it was, and the key watcher does not stay behind.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/x11/held_keys_record.h"
#include "x11/keyboard_state.h"
#include "x11/program.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

enum class Moment { kMidChord, kMidHoldOf6 };
// kWindowKilled: the server closes the connection of the program's
// window, as xkill does.
enum class End { kSignal, kWindowKilled };

struct EndCase {
  const char* name;
  Ctl button;
  Moment moment;
  End end;
  int signal;    // End::kSignal
  bool orderly;  // the program ends through its own unload, status 0
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

const EndCase kCases[] = {
    {"SigkillMidChord", ctl::cmdDarkKombat1, Moment::kMidChord, End::kSignal, SIGKILL, false},
    {"SigkillMidHoldOf6", ctl::cmdMileena1, Moment::kMidHoldOf6, End::kSignal, SIGKILL, false},
    {"WindowKilledMidChord", ctl::cmdDarkKombat1, Moment::kMidChord, End::kWindowKilled, 0, false},
    {"WindowKilledMidHoldOf6", ctl::cmdErmac1, Moment::kMidHoldOf6, End::kWindowKilled, 0, false},
    {"SighupMidKode", ctl::cmdDarkKombat1, Moment::kMidChord, End::kSignal, SIGHUP, true},
    {"SigquitMidKode", ctl::cmdDarkKombat1, Moment::kMidChord, End::kSignal, SIGQUIT, true},
    {"SigtermMidHoldOf6", ctl::cmdSubZero1, Moment::kMidHoldOf6, End::kSignal, SIGTERM, true},
    {"SigsegvMidChord", ctl::cmdDarkKombat1, Moment::kMidChord, End::kSignal, SIGSEGV, false},
    {"SigabrtMidHoldOf6", ctl::cmdMileena1, Moment::kMidHoldOf6, End::kSignal, SIGABRT, false},
};

class ProgramEndTest : public ::testing::TestWithParam<EndCase> {};

// Waits until the script is at `moment`: some of the chord keys '1'..'5'
// down, or '6' held for a while.
bool ReachMoment(XSession& session, Moment moment) {
  _XDisplay* display = session.display();
  if (moment == Moment::kMidHoldOf6) {
    const unsigned six = KeycodeOf(display, XK_6);
    if (!Eventually([&] { return KeysDown(display).test(six); }, 20000)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // past the server's repeat delay
    return KeysDown(display).test(six);
  }
  KeySet chord_keys;
  for (std::uint32_t keysym : {XK_1, XK_2, XK_3, XK_4, XK_5}) chord_keys.set(KeycodeOf(display, keysym));
  return Eventually([&] { return (KeysDown(display) & chord_keys).any(); }, 20000);
}

TEST_P(ProgramEndTest, LeavesNoKeyDownAndEveryRepeatAsItWas) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  const EndCase& c = GetParam();
  ProgramBesideGame run;
  ASSERT_TRUE(run.ready());
  XSession& session = run.session;
  _XDisplay* display = session.display();
  KeyRepeatsKept repeats(display);
  const std::vector<pid_t> watchers = run.program.Children();
  EXPECT_EQ(watchers.size(), 1u);
  run.Click(c.button);

  ASSERT_TRUE(ReachMoment(session, c.moment));
  ASSERT_FALSE(KeysDown(display).none());
  if (c.end == End::kWindowKilled) {
    KillWindowConnection(session, run.window);
    const int status = run.program.WaitForEnd();
    EXPECT_NE(status, -1) << "the program ends by itself once its window's connection is gone";
  } else {
    const int status = run.program.EndWith(c.signal);
    if (c.orderly) {
      EXPECT_EQ(status, 0);
    }
  }

  EXPECT_TRUE(Eventually([&] { return KeysDown(display).none(); }, 3000));
  EXPECT_TRUE(Eventually([&] { return KeyRepeats(display) == repeats.before(); }, 3000));
  for (pid_t watcher : watchers) EXPECT_TRUE(Eventually([&] { return !ProcessRuns(watcher); }, 3000));
  // Nothing the dead program sent comes after that.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(KeysDown(display).none());
  EXPECT_EQ(KeyRepeats(display), repeats.before());
  // No record of held keys stays behind.
  const auto records = platform::x11::ReadHeldKeysRecords(display, false);
  EXPECT_TRUE(records.live.none());
  EXPECT_TRUE(records.dead.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, ProgramEndTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quillor::testing
