// The Options page's resync: the Update button takes a ring order typed in
// the order box (or the mode's default for an empty box) while the game
// runs, refuses any other text, shows the order and closes the page.
#include <gtest/gtest.h>

#include "engine_helpers.h"

namespace quillor::engine {
namespace {

using platform::kVkF5;
using testing::InStep;
using testing::ShownNumbers;
using testing::ShownOrder;
using testing::SimApp;

// Opens the Options page, types `text` into the order box as a person
// would and clicks Update; returns when the click has run.
void TypeAndUpdate(SimApp& app, const std::string& text) {
  const sim::Millis t = app.host.Now() + 10;
  app.ui().Show(ctl::frmOptions);
  app.ClickOn(t, ctl::Text1);
  if (!text.empty()) app.host.Type(t + 10, text);
  app.MoveOnto(t + 20, ctl::cmdUpdate1);
  app.ClickOn(t + 30, ctl::cmdUpdate2);
  app.RunUntil(t + 40);
}

TEST(Resync, TheTextAndTheModeDecideTheOrder) {
  const struct {
    bool running;
    bool team;
    const char* before;
    const char* text;
    const char* order;       // afterwards
    const char* text_after;  // left in the box
  } cases[] = {
      {true, false, "2431", "", "1234", ""},
      {true, true, "2431", "", "1324", ""},
      {true, false, "1234", "2431", "2431", ""},
      {true, false, "1234", " 04321 ", "4321", ""},
      {true, false, "3124", "1235", "3124", "1235"},
      {true, false, "3124", "   ", "3124", "   "},
      {true, false, "3124", "abc", "3124", "abc"},
      {true, false, "3124", "99999999999999999999999", "3124", "99999999999999999999999"},
      {true, false, "3124", "12.34", "3124", "12.34"},
      {false, false, "1234", "2431", "1234", "2431"},
      {false, true, "1234", "", "1234", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"" + (c.running ? " running" : "") + (c.team ? " team" : ""));
    SimApp app;
    if (c.running) app.StartGame();
    app.RunUntil(600);
    if (c.running) testing::SetOrder(app, c.before);
    app.form->True2on2Enabled = c.team;
    app.ui().Show(ctl::cmdOptions2);
    TypeAndUpdate(app, c.text);
    EXPECT_EQ(app.form->SwapOrder, c.order);
    EXPECT_EQ(ShownOrder(app), c.order);
    EXPECT_EQ(ShownNumbers(app), std::string(c.order).substr(0, 2));
    EXPECT_EQ(app.ui().Text(ctl::Text1), c.text_after);
    EXPECT_FALSE(app.ui().Visible(ctl::frmOptions));
    EXPECT_TRUE(app.ui().Visible(ctl::cmdOptions1));
    EXPECT_FALSE(app.ui().Visible(ctl::cmdOptions2));
  }
}

TEST(Resync, TheTrackerFollowsAnOrderTypedWithBlanksAndZeros) {
  SimApp app;
  app.StartGame();
  app.host.emulator().set_order("2431");  // the drift the user corrects
  TypeAndUpdate(app, " 02431");
  EXPECT_TRUE(InStep(app, "2431"));
  app.host.UserTap(app.host.Now() + 100, kVkF5);
  app.RunUntil(app.host.Now() + 300);
  EXPECT_TRUE(InStep(app, "3124"));
}

TEST(Resync, WinnerButtonsAndTheScriptFlagAreLeftAsTheyAre) {
  SimApp app;
  app.StartGame();
  app.ui().Show(ctl::cmd1Left);
  app.ui().Show(ctl::cmd2Right);
  app.form->ScriptRunning = true;
  TypeAndUpdate(app, "1324");
  EXPECT_EQ(ShownNumbers(app), "13");
  EXPECT_TRUE(app.ui().Visible(ctl::cmd1Left));
  EXPECT_TRUE(app.ui().Visible(ctl::cmd2Right));
  EXPECT_TRUE(app.form->ScriptRunning);
  EXPECT_EQ(app.form->SavedSwapOrder, "1234");
}

}  // namespace
}  // namespace quillor::engine
