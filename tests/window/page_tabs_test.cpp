// The page tabs and Back buttons: switching between the main, Help and
// Options pages.
#include <string>

#include "window_test.h"

namespace quillor::testing {
namespace {

class PageTabs : public WindowTest {
 protected:
  // Which page a person sees: the topmost shown page.
  std::string PageShown() {
    if (Shown(ctl::frmHelp)) return "Help";
    if (Shown(ctl::frmOptions)) return "Options";
    return "main";
  }
  // "oh": the main page's Options and Help tabs, L (lit) or P (plain).
  std::string Tabs() {
    auto letter = [](Look l) { return "PLSB"[static_cast<int>(l)]; };
    return {letter(LookOf(ctl::cmdOptions1, ctl::cmdOptions2)), letter(LookOf(ctl::cmdHelp1, ctl::cmdHelp2))};
  }
};

TEST_F(PageTabs, HoveringOneMainTabPutsTheOtherBack) {
  Hover(ctl::cmdOptions1);
  EXPECT_EQ(Tabs(), "LP");
  Hover(ctl::cmdHelp1);
  EXPECT_EQ(Tabs(), "PL");
  Hover(ctl::cmdOptions1);
  EXPECT_EQ(Tabs(), "LP");
  Nudge();  // the highlighted tab has no move of its own
  EXPECT_EQ(Tabs(), "LP");
}

TEST_F(PageTabs, ALitTabStaysOverKodeButtonsUntilTheBackgroundOrAPortraitSlot) {
  const Ctl kClearing[] = {ctl::Form1, ctl::Picture4, ctl::Picture5, ctl::Picture6};
  for (Ctl spot : kClearing) {
    Hover(ctl::cmdHelp1);
    for (Ctl over : {ctl::cmdMileena1, ctl::cmdDarkKombat1, ctl::Picture14, ctl::Left1234, ctl::cmd1Left1,
                     ctl::Picture12}) {
      Hover(over);
      EXPECT_EQ(Tabs(), "PL") << Name(over);
    }
    if (spot == ctl::Form1) {
      OntoBackground();
    } else {
      Hover(spot);
    }
    EXPECT_EQ(Tabs(), "PP") << Name(spot);
  }
}

TEST_F(PageTabs, TheTabsAndBackButtonsSwitchPages) {
  struct Step {
    Ctl click;  // the normal picture the pointer reaches first
    const char* page;
    const char* tabs;
  };
  const Step kWalk[] = {
      {ctl::cmdOptions1, "Options", "PP"},  // the clicked tab is plain again
      {ctl::cmdOptionsHelp1, "Help", "PP"},
      {ctl::cmdHelpOptions1, "Options", "PP"},
      {ctl::cmdOptionsBack1, "main", "PP"},  // Back leads to the main page
      {ctl::cmdHelp1, "Help", "PP"},
      {ctl::cmdHelpOptions1, "Options", "PP"},
      {ctl::cmdOptionsHelp1, "Help", "PP"},
      {ctl::cmdHelpBack1, "main", "PP"},
  };
  for (const Step& s : kWalk) {
    Hover(s.click);
    Nudge();
    RunUntil(Now() + 600);  // apart from the last click: no double-click
    Click();
    EXPECT_EQ(PageShown(), s.page) << Name(s.click);
    EXPECT_EQ(Tabs(), s.tabs) << Name(s.click);
    EXPECT_FALSE(Shown(ctl::frmHelp) && Shown(ctl::frmOptions));
  }
}

TEST_F(PageTabs, APageOwnTabsNeverChangeUnderThePointer) {
  HoverAndClick(ctl::cmdHelp1);
  for (Ctl tab : {ctl::cmdHelpOptions1, ctl::cmdHelpHelp2}) {
    Hover(tab);
    Nudge();
  }
  EXPECT_TRUE(Shown(ctl::cmdHelpOptions1) && Shown(ctl::cmdHelpHelp2));
  Click();  // on the page's own tab: nothing
  EXPECT_EQ(PageShown(), "Help");
  Hover(ctl::cmdHelpOptions1);
  RunUntil(Now() + 600);
  Click();
  for (Ctl tab : {ctl::cmdOptionsOptions2, ctl::cmdOptionsHelp1}) {
    Hover(tab);
    Nudge();
  }
  EXPECT_TRUE(Shown(ctl::cmdOptionsOptions2) && Shown(ctl::cmdOptionsHelp1));
  Hover(ctl::cmdOptionsOptions2);
  RunUntil(Now() + 600);
  Click();
  EXPECT_EQ(PageShown(), "Options");
}

TEST_F(PageTabs, BackStaysLitUntilThePointerCrossesItsPageAgain) {
  struct Case {
    Ctl tab, back1, back2;
  };
  const Case kCases[] = {{ctl::cmdHelp1, ctl::cmdHelpBack1, ctl::cmdHelpBack2},
                         {ctl::cmdOptions1, ctl::cmdOptionsBack1, ctl::cmdOptionsBack2}};
  for (const Case& c : kCases) {
    HoverAndClick(c.tab);
    HoverAndClick(c.back1);
    EXPECT_EQ(PageShown(), "main");
    RunUntil(Now() + 600);
    HoverAndClick(c.tab);
    EXPECT_EQ(LookOf(c.back1, c.back2), Look::kLit) << Name(c.back1);
    OntoBackground();
    EXPECT_EQ(LookOf(c.back1, c.back2), Look::kPlain) << Name(c.back1);
    HoverAndClick(c.back1);
    RunUntil(Now() + 600);
  }
}

TEST_F(PageTabs, TheHelpTabHoverDoesNothingWhileTheOptionsPageIsShown) {
  HoverAndClick(ctl::cmdOptions1);
  Hover(ctl::cmdOptions1);  // the main tabs lie under the page: the page's own tab is reached
  EXPECT_EQ(Tabs(), "PP");
  const ui::MouseHandler& help_tab_move = ui().control(ctl::cmdHelp1).on_mouse_move;
  ASSERT_TRUE(help_tab_move);
  help_tab_move(ui::MouseArgs{});
  EXPECT_EQ(Tabs(), "PP");
}

}  // namespace
}  // namespace quillor::testing
