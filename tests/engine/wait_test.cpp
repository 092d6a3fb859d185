// The cooperative waits: each length waits on the timer of its own
// interval for exactly that long.
#include <gtest/gtest.h>

#include "engine/keys.h"
#include "support/sim_app.h"

namespace quillor::engine {
namespace {

using testing::SimApp;

TEST(Wait, EachLengthLastsItsOwnMillisecondsOnItsOwnTimer) {
  struct Case {
    Wait wait;
    int ms;
    const char* timer;
  };
  const Case cases[] = {
      {50, 50, "tmrSleep50"},       {500, 500, "tmrSleep500"},   {1000, 1000, "tmrSleep1000"},
      {1250, 1250, "tmrSleep1250"}, {1500, 1500, "tmrSleep1500"}, {2000, 2000, "tmrSleep2000"},
  };
  SimApp app;
  for (const Case& c : cases) {
    EXPECT_EQ(app.ui().timer(c.wait.timer()).name, c.timer);
    const sim::Millis start = app.host.Now();
    SleepFor(*app.form, c.wait);
    EXPECT_EQ(app.host.Now() - start, c.ms) << c.timer;
  }
}

TEST(Wait, NoWaitReturnsAtOnce) {
  SimApp app;
  const sim::Millis start = app.host.Now();
  SleepFor(*app.form, kNoWait);
  EXPECT_EQ(app.host.Now(), start);
}

}  // namespace
}  // namespace quillor::engine
