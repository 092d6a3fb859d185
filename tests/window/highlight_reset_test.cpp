// The highlight resets: what each spot's pointer move puts back, from a
// window in which every highlight is up.
#include <string>
#include <vector>

#include "engine/keys.h"
#include "engine/show_swap_order.h"
#include "window/picture_buttons.h"
#include "window/highlight_reset.h"
#include "window_test.h"

namespace quillor::testing {
namespace {

using window::kPictureButtons;
using window::kWinnerButtons;

// Groups of picture pairs a reset can put back.
enum Group : unsigned {
  kFighters = 1 << 0,   // Mileena, Ermac, Sub-Zero
  kBelowOrder = 1 << 1, // The Subway, Galaxian, Waterfront
  kOtherButtons = 1 << 2,  // the other 32 kode buttons
  kMainCaption = 1 << 3,
  kMainTabs = 1 << 4,
  kWinners = 1 << 5,  // winner buttons hidden, numbers as they were
  kHelpPage = 1 << 6,  // Back, minimize, close of the Help page
  kOptionsPage = 1 << 7,  // Back, Update, minimize, close of the Options page
};
constexpr unsigned kAllButtons = kFighters | kBelowOrder | kOtherButtons;
constexpr unsigned kBordering = kFighters | kBelowOrder;

struct Pair {
  Ctl normal;
  Ctl highlighted;
  Group group;
};

std::vector<Pair> AllPairs() {
  std::vector<Pair> pairs;
  for (const window::PictureButton& b : kPictureButtons) {
    Group g = kOtherButtons;
    if (b.normal == ctl::cmdMileena1 || b.normal == ctl::cmdErmac1 || b.normal == ctl::cmdSubZero1) g = kFighters;
    if (b.normal == ctl::cmdSubway1 || b.normal == ctl::cmdGalaxian1 || b.normal == ctl::cmdWaterfront1) {
      g = kBelowOrder;
    }
    pairs.push_back({b.normal, b.highlighted, g});
  }
  const Pair kOthers[] = {
      {ctl::Picture13, ctl::Picture41, kMainCaption},
      {ctl::Picture12, ctl::Picture2, kMainCaption},
      {ctl::cmdOptions1, ctl::cmdOptions2, kMainTabs},
      {ctl::cmdHelp1, ctl::cmdHelp2, kMainTabs},
      {ctl::cmdHelpBack1, ctl::cmdHelpBack2, kHelpPage},
      {ctl::HelpMinimize1, ctl::HelpMinimize2, kHelpPage},
      {ctl::HelpClose1, ctl::HelpClose2, kHelpPage},
      {ctl::cmdOptionsBack1, ctl::cmdOptionsBack2, kOptionsPage},
      {ctl::cmdUpdate1, ctl::cmdUpdate2, kOptionsPage},
      {ctl::OptionsMinimize1, ctl::OptionsMinimize2, kOptionsPage},
      {ctl::OptionsClose1, ctl::OptionsClose2, kOptionsPage},
  };
  pairs.insert(pairs.end(), std::begin(kOthers), std::end(kOthers));
  return pairs;
}

class HighlightReset : public WindowTest {
 protected:
  // Every pair lit and every winner button shown, as far as pointer moves
  // can leave them.
  void LightEverything() {
    for (const Pair& p : AllPairs()) {
      ui().Hide(p.normal);
      ui().Show(p.highlighted);
    }
    for (const window::WinnerButton& w : kWinnerButtons) ui().Show(w.winner);
  }
  void ExpectReset(unsigned groups, const std::string& where) {
    for (const Pair& p : AllPairs()) {
      const Look want = (groups & p.group) ? Look::kPlain : Look::kLit;
      EXPECT_EQ(LookOf(p.normal, p.highlighted), want) << where << ": " << Name(p.normal);
    }
    for (const window::WinnerButton& w : kWinnerButtons) {
      EXPECT_EQ(Shown(w.winner), !(groups & kWinners)) << where << ": " << Name(w.winner);
    }
  }
  // The player numbers as the order display shows them.
  std::vector<bool> Numbers() {
    std::vector<bool> shown;
    for (const window::WinnerButton& w : kWinnerButtons) shown.push_back(Shown(w.number));
    return shown;
  }
};

TEST_F(HighlightReset, EachSpotOfTheMainPagePutsBackItsNeighbourhood) {
  struct Case {
    const char* spot;
    int x, y;  // a pixel of the spot that nothing covers
    std::initializer_list<Ctl> shown_first;  // the spot's picture, where hidden at start
    unsigned resets;
  };
  const Case kCases[] = {
      {"main page background", kBackgroundX, kBackgroundY, {}, kAllButtons | kMainCaption | kMainTabs | kWinners},
      {"hairline between two button frames", 12, 170, {}, kAllButtons | kMainCaption | kMainTabs | kWinners},
      {"Players tile", 85, 198, {}, kAllButtons | kMainCaption},
      {"cmd2checked", 84, 207, {}, kAllButtons | kMainCaption},
      {"cmd2unchecked", 84, 207, {ctl::cmd2unchecked}, kAllButtons | kMainCaption},
      {"cmd3checked", 105, 207, {ctl::cmd3checked}, kAllButtons | kMainCaption},
      {"cmd3unchecked", 105, 207, {}, kAllButtons | kMainCaption},
      {"cmd4checked", 126, 207, {ctl::cmd4checked}, kAllButtons | kMainCaption},
      {"cmd4unchecked", 126, 207, {}, kAllButtons | kMainCaption},
      {"portrait slot of Mileena", 45, 80, {}, kFighters | kMainTabs},
      {"portrait slot of Ermac", 112, 80, {}, kFighters | kMainTabs},
      {"portrait slot of Sub-Zero", 180, 80, {}, kFighters | kMainTabs},
      {"a button frame", 10, 125, {}, 0},
      {"the portrait frame", 12, 45, {}, 0},
  };
  for (const Case& c : kCases) {
    LightEverything();
    for (Ctl id : c.shown_first) ui().Show(id);
    const std::vector<bool> numbers = Numbers();
    PointAt(c.x, c.y);
    ExpectReset(c.resets, c.spot);
    EXPECT_EQ(Numbers(), numbers) << c.spot;
    for (Ctl id : c.shown_first) ui().Hide(id);
  }
}

TEST_F(HighlightReset, TheSpotsOfTheCaseTableAreWhatThePointerReaches) {
  struct Spot {
    int x, y;
    const char* control;
  };
  const Spot kSpots[] = {
      {kBackgroundX, kBackgroundY, "Form1"}, {12, 170, "Form1"},       {85, 198, "Picture14"},
      {84, 207, "cmd2checked"},              {105, 207, "cmd3unchecked"}, {126, 207, "cmd4unchecked"},
      {45, 80, "Picture6"},                  {112, 80, "Picture5"},    {180, 80, "Picture4"},
      {10, 125, "Label30"},                  {12, 45, "Picture1"},
  };
  for (const Spot& s : kSpots) EXPECT_EQ(Name(ui().HitTest(s.x, s.y)), s.control) << s.x << "," << s.y;
}

TEST_F(HighlightReset, EachOrderPictureTakesBackTheBorderingButtonsAndAllButRight1243TheWinnerButtons) {
  const auto& pictures = window::kOrderPictures;
  for (size_t order = 0; order < pictures.size(); ++order) {
    for (Ctl picture : {pictures[order].left, pictures[order].right}) {
      // The order display showing this order's pictures.
      for (size_t i = 0; i < pictures.size(); ++i) Set({pictures[i].left, pictures[i].right}, i == order);
      LightEverything();
      const std::vector<bool> numbers = Numbers();
      Hover(picture);
      ASSERT_EQ(SeenAt(picture), Name(picture));
      ExpectReset(picture == ctl::Right1243 ? kBordering : kBordering | kWinners, Name(picture));
      EXPECT_EQ(Numbers(), numbers) << Name(picture);
    }
  }
}

TEST_F(HighlightReset, APlayerNumberShowsItsWinnerButtonAndTakesBackTheBorderingButtons) {
  for (const window::WinnerButton& w : kWinnerButtons) {
    LightEverything();
    // The order display showing this player's number alone at its spot.
    for (const window::WinnerButton& other : kWinnerButtons) Set({other.winner, other.number}, false);
    Set({w.number}, true);
    const std::vector<bool> numbers = Numbers();
    Hover(w.number);
    for (const Pair& p : AllPairs()) {
      EXPECT_EQ(LookOf(p.normal, p.highlighted), (p.group & kBordering) ? Look::kPlain : Look::kLit)
          << Name(w.number) << ": " << Name(p.normal);
    }
    for (const window::WinnerButton& other : kWinnerButtons) {
      EXPECT_EQ(Shown(other.winner), other.winner == w.winner) << Name(other.winner);
    }
    EXPECT_EQ(SeenAt(w.number), Name(w.winner));
    EXPECT_EQ(Numbers(), numbers);  // the number stays shown beneath
    Hover(w.number);                // any further move: the same state
    EXPECT_EQ(SeenAt(w.number), Name(w.winner));
    Set({w.number}, false);
  }
}

TEST_F(HighlightReset, BothSpotsCanShowTheirWinnerButtonsUntilTheNextReset) {
  Hover(ctl::cmd1Left1);
  Hover(ctl::cmd2Right1);
  EXPECT_TRUE(Shown(ctl::cmd1Left) && Shown(ctl::cmd2Right));
  Hover(ctl::cmdNoPowerBars1);  // not a bordering button: they stay
  EXPECT_TRUE(Shown(ctl::cmd1Left) && Shown(ctl::cmd2Right));
  OntoBackground();
  EXPECT_FALSE(Shown(ctl::cmd1Left) || Shown(ctl::cmd2Right));
  EXPECT_EQ(SeenAt(ctl::cmd1Left1), "cmd1Left1");
  EXPECT_EQ(SeenAt(ctl::cmd2Right1), "cmd2Right1");
}

// A winner button still up after the order display switched its player
// numbers under it: taking it back shows the number of the player who
// holds that side now, never the stale one.
TEST_F(HighlightReset, ALeftOverWinnerButtonUncoversTheCurrentSideHolder) {
  const Ctl kResettingSpots[] = {ctl::Form1, ctl::Left1234, ctl::Right1234};
  for (Ctl spot : kResettingSpots) {
    // Order 1432: player 4 on the right; the pointer brings up cmd4Right.
    Set({ctl::cmd2Right1}, false);
    Set({ctl::cmd4Right1}, true);
    Hover(ctl::cmd4Right1);
    ASSERT_TRUE(Shown(ctl::cmd4Right));
    // The game closes: the display goes back to 1234 and leaves the winner
    // buttons alone.
    Set({ctl::cmd4Right1}, false);
    Set({ctl::cmd2Right1}, true);
    if (spot == ctl::Form1) {
      OntoBackground();
    } else {
      Hover(spot);
    }
    EXPECT_FALSE(Shown(ctl::cmd4Right)) << Name(spot);
    EXPECT_FALSE(Shown(ctl::cmd4Right1)) << Name(spot);
    EXPECT_EQ(SeenAt(ctl::cmd2Right1), "cmd2Right1") << Name(spot);
  }
}

TEST_F(HighlightReset, AfterTheGameClosesTheBackgroundShowsTheOrderDisplaysNumberNotTheWinners) {
  app().host.OpenGame(0);
  RunUntil(600);
  app().host.UserTap(700, platform::kVkF5);
  app().host.UserTap(900, platform::kVkF5);  // 1234 -> 1243 -> 1324: player 3 on the right
  RunUntil(1100);
  ASSERT_EQ(form().SwapOrder, "1324");
  Hover(ctl::cmd3Right1);
  ASSERT_EQ(SeenAt(ctl::cmd3Right1), "cmd3Right");
  app().host.CloseGame(1200);
  RunUntil(1600);  // the watcher has put the display back to 1234
  ASSERT_TRUE(Shown(ctl::cmd2Right1));
  ASSERT_TRUE(Shown(ctl::cmd3Right));
  OntoBackground();
  EXPECT_FALSE(Shown(ctl::cmd3Right));
  EXPECT_FALSE(Shown(ctl::cmd3Right1));
  EXPECT_EQ(SeenAt(ctl::cmd2Right1), "cmd2Right1");
}

TEST_F(HighlightReset, ThePagesPutBackTheirOwnButtonsOnly) {
  struct Case {
    Ctl page;
    unsigned resets;
  };
  const Case kCases[] = {{ctl::frmHelp, kHelpPage}, {ctl::frmOptions, kOptionsPage}};
  for (const Case& c : kCases) {
    LightEverything();
    Set({c.page}, true);
    OntoBackground();
    ExpectReset(c.resets, Name(c.page));
    Set({c.page}, false);
  }
}

TEST_F(HighlightReset, WhileTheOptionsPageIsShownTheMainPageResetLeavesTheTabs) {
  LightEverything();
  Set({ctl::frmOptions}, true);
  window::MainPageReset(form());
  ExpectReset(kAllButtons | kMainCaption | kWinners, "main page reset");
}

TEST_F(HighlightReset, TheUpdateButtonLightsAndOnlyTheOptionsPageBackgroundClearsIt) {
  HoverAndClick(ctl::cmdOptions1);
  ASSERT_TRUE(Shown(ctl::frmOptions));
  Hover(ctl::cmdUpdate1);
  EXPECT_EQ(LookOf(ctl::cmdUpdate1, ctl::cmdUpdate2), Look::kLit);
  Nudge();
  PointAt(app().CenterX(ctl::Label45) - 25, app().CenterY(ctl::Label45) - 7);  // its frame
  Hover(ctl::Text1);
  EXPECT_EQ(LookOf(ctl::cmdUpdate1, ctl::cmdUpdate2), Look::kLit);
  OntoBackground();
  EXPECT_EQ(LookOf(ctl::cmdUpdate1, ctl::cmdUpdate2), Look::kPlain);
}

}  // namespace
}  // namespace quillor::testing
