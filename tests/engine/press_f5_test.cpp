// The F5 press procedures: raise, a 50-ms lead-in, N taps 100 ms apart,
// ScriptRunning cleared before the last tap (before the lead-in for one).
#include "engine/press_f5.h"

#include <gtest/gtest.h>

#include "engine_helpers.h"

namespace quillor::engine {
namespace {

using testing::F5DownTimes;
using testing::InStep;
using testing::ShownNumbers;
using testing::SimApp;

TEST(PressF5, EachCountTapsThatOftenWithItsTiming) {
  for (int n = 1; n <= kMaxPressCount; ++n) {
    SimApp app;
    app.StartGame();
    const sim::Millis t0 = app.host.Now();
    const int raises = app.host.raise_count();
    PressF5(*app.form, n);
    const auto downs = F5DownTimes(app.host);
    ASSERT_EQ(static_cast<int>(downs.size()), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(downs[static_cast<size_t>(i)], t0 + 50 + 100 * i) << n;
    EXPECT_EQ(app.host.Now(), t0 + (2 * n + 1) * 50) << n;
    EXPECT_EQ(app.host.raise_count(), raises + 1);
    EXPECT_TRUE(InStep(app, std::string(SwapOrderRing[static_cast<size_t>(n)])));
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  }
}

TEST(PressF5, WithoutTheGameNothingIsTypedNothingWaitsAndTheScriptFlagFalls) {
  SimApp app;
  app.RunUntil(600);
  for (int n : {1, 5, 12, 0, 13, -1}) {
    app.form->ScriptRunning = true;
    const sim::Millis t0 = app.host.Now();
    PressF5(*app.form, n);
    EXPECT_EQ(app.host.Now(), t0);
    EXPECT_FALSE(app.form->ScriptRunning);
  }
  EXPECT_TRUE(app.host.key_log().empty());
  EXPECT_EQ(app.host.raise_count(), 0);
}

TEST(PressF5, TwelveFromTheFirstOrderHoldTheNumbersUntilTheTwelfthTap) {
  SimApp app;
  app.StartGame();
  app.form->ScriptRunning = true;
  const sim::Millis t0 = app.host.Now();
  std::string before_last, after_last;
  app.host.At(t0 + 50 + 1100 - 5, [&] { before_last = ShownNumbers(app); });
  app.host.At(t0 + 50 + 1100 + 15, [&] { after_last = ShownNumbers(app); });
  PressF5x12(*app.form);
  EXPECT_EQ(before_last, "12");
  EXPECT_EQ(after_last, "43");
  EXPECT_TRUE(InStep(app, "4321"));
}

TEST(PressF5, OneTapLetsGoOfTheNumbersBeforeItsLeadIn) {
  SimApp app;
  app.StartGame();
  testing::SetOrder(app, "4321");
  app.form->ScriptRunning = true;
  bool during_lead_in = true;
  app.host.At(app.host.Now() + 25, [&] { during_lead_in = app.form->ScriptRunning; });
  PressF5x1(*app.form);
  EXPECT_FALSE(during_lead_in);
  EXPECT_TRUE(InStep(app, "1234"));
  EXPECT_EQ(ShownNumbers(app), "12");
}

TEST(PressF5, WithoutTheScriptFlagTheNumbersFollowEveryTap) {
  SimApp app;
  app.StartGame();
  std::string after_second;
  app.host.At(app.host.Now() + 50 + 100 + 15, [&] { after_second = ShownNumbers(app); });
  PressF5x3(*app.form);
  EXPECT_EQ(after_second, "13");
  EXPECT_TRUE(InStep(app, "1432"));
}

TEST(PressF5, TheGameClosingDuringTheTapsDoesNotShortenThemAndTypesNoMore) {
  SimApp app;
  app.StartGame();
  const sim::Millis t0 = app.host.Now();
  app.host.CloseGame(t0 + 320);
  PressF5x10(*app.form);
  EXPECT_EQ(app.host.Now(), t0 + 21 * 50);
  EXPECT_EQ(testing::F5Downs(app.host), 3);  // no key-down once the window is gone
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
}

TEST(PressF5, TheWindowUnloadingMidTapLeavesNoKeyDown) {
  SimApp app;
  app.StartGame();
  const sim::Millis t0 = app.host.Now();
  app.host.At(t0 + 50 + 420, [&] { app.ui().Unload(); });  // F5 is down then
  PressF5x12(*app.form);
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  EXPECT_LE(testing::F5Downs(app.host), 5);
}

}  // namespace
}  // namespace quillor::engine
