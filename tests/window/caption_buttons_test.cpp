// The minimize and close buttons of the three pages under the pointer.
#include <string>
#include <vector>

#include "window_test.h"

namespace quillor::testing {
namespace {

struct Page {
  const char* name;
  Ctl tab;  // the main page's tab that opens it; Form1 for the main page
  Ctl minimize1, minimize2, close1, close2;
};
constexpr Page kMain{"main", ctl::Form1, ctl::Picture13, ctl::Picture41, ctl::Picture12, ctl::Picture2};
constexpr Page kHelp{"Help", ctl::cmdHelp1, ctl::HelpMinimize1, ctl::HelpMinimize2, ctl::HelpClose1, ctl::HelpClose2};
constexpr Page kOptions{"Options", ctl::cmdOptions1, ctl::OptionsMinimize1, ctl::OptionsMinimize2,
                        ctl::OptionsClose1, ctl::OptionsClose2};
constexpr Page kPages[] = {kMain, kHelp, kOptions};

class CaptionButtons : public WindowTest {
 protected:
  void Open(const Page& page) {
    Restart();
    RunUntil(2500);  // faded in, the start sound over
    if (page.tab != ctl::Form1) HoverAndClick(page.tab);
  }
  // "mc": minimize and close, each L (lit), P (plain), S (stale), B (blank).
  std::string Looks(const Page& p) {
    auto letter = [](Look l) { return "PLSB"[static_cast<int>(l)]; };
    return {letter(LookOf(p.minimize1, p.minimize2)), letter(LookOf(p.close1, p.close2))};
  }
};

TEST_F(CaptionButtons, ThePointerLightsThemByTheTableOfEachPage) {
  enum Move { kMin, kClose, kNudge, kBackground };
  struct Case {
    const Page* page;
    std::vector<Move> moves;
    std::vector<std::string> looks;  // after each move
  };
  const Case kCases[] = {
      // Help and Options: lighting one puts the other back.
      {&kHelp, {kClose, kNudge, kMin, kNudge, kBackground}, {"PL", "PL", "LP", "LP", "PP"}},
      {&kHelp, {kMin, kClose, kMin}, {"LP", "PL", "LP"}},
      {&kOptions, {kClose, kNudge, kMin, kNudge, kBackground}, {"PL", "PL", "LP", "LP", "PP"}},
      {&kOptions, {kMin, kNudge, kClose, kNudge, kBackground}, {"LP", "LP", "PL", "PL", "PP"}},
      // Main page: a normal picture lights its own button only, so both
      // look lit until a move over the highlighted picture or the background.
      {&kMain, {kClose, kNudge, kMin, kNudge}, {"PL", "PL", "LL", "LP"}},
      {&kMain, {kMin, kNudge, kClose, kBackground}, {"LP", "LP", "LL", "PP"}},
      {&kMain, {kMin, kNudge, kClose, kNudge}, {"LP", "LP", "LL", "PL"}},
  };
  for (const Case& c : kCases) {
    Open(*c.page);
    ASSERT_EQ(Looks(*c.page), "PP") << c.page->name;
    for (size_t i = 0; i < c.moves.size(); ++i) {
      switch (c.moves[i]) {
        case kMin: Hover(c.page->minimize1); break;
        case kClose: Hover(c.page->close1); break;
        case kNudge: Nudge(); break;
        case kBackground: OntoBackground(); break;
      }
      EXPECT_EQ(Looks(*c.page), c.looks[i]) << c.page->name << " after move " << i;
    }
  }
}

TEST_F(CaptionButtons, TheHoverDoesNotLookAtTheMouseButtons) {
  Open(kMain);
  const int x = app().CenterX(ctl::Picture12);
  const int y = app().CenterY(ctl::Picture12);
  app().host.MouseDown(Now() + 1, x, y, platform::kRightButton);
  app().host.MouseMove(Now() + 2, x + 1, y);
  RunUntil(Now() + 2);
  EXPECT_EQ(Looks(kMain), "PL");
}

TEST_F(CaptionButtons, MinimizeMinimizesFromEveryPageAndComesBackPlain) {
  for (const Page& page : kPages) {
    Open(page);
    HoverAndClick(page.minimize1);
    EXPECT_EQ(app().host.minimize_count(), 1) << page.name;
    EXPECT_EQ(Looks(page), "PP") << page.name;
    EXPECT_FALSE(ui().TimerEnabled(tmrFadeOut));
    // Nothing else happened: the page is still the one shown.
    EXPECT_EQ(Shown(ctl::frmHelp), page.tab == ctl::cmdHelp1);
    EXPECT_EQ(Shown(ctl::frmOptions), page.tab == ctl::cmdOptions1);
  }
}

TEST_F(CaptionButtons, CloseStartsTheFadeOutAndTheCloseSoundAndStaysLit) {
  for (const Page& page : kPages) {
    Open(page);
    HoverAndClick(page.close1);
    EXPECT_TRUE(ui().TimerEnabled(tmrFadeOut)) << page.name;
    ASSERT_EQ(app().host.sounds().size(), 2u);
    EXPECT_TRUE(app().host.sounds().back().played);
    EXPECT_EQ(Looks(page), "PL") << page.name;
    EXPECT_EQ(app().host.minimize_count(), 0);
  }
}

TEST_F(CaptionButtons, NormalPicturesTakeNoClick) {
  for (const Page& page : kPages) {
    Open(page);
    // Clicks that reach the normal pictures: pressed where the pointer
    // made no move over them first.
    app().host.Click(Now() + 1, app().CenterX(page.minimize1), app().CenterY(page.minimize1));
    app().host.Click(Now() + 600, app().CenterX(page.close1), app().CenterY(page.close1));
    RunUntil(Now() + 600);
    EXPECT_EQ(app().host.minimize_count(), 0) << page.name;
    EXPECT_FALSE(ui().TimerEnabled(tmrFadeOut)) << page.name;
  }
}

}  // namespace
}  // namespace quillor::testing
