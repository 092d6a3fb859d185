// The 38 fighter and kode buttons under the pointer: lighting, the one
// lit button, stale and blank buttons, and the bordering buttons' take-back
// of the winner buttons.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "window/picture_buttons.h"
#include "window_test.h"

namespace quillor::testing {
namespace {

using window::kPictureButtons;
using window::PictureButton;

class PictureButtonHover : public WindowTest {
 protected:
  const PictureButton& Button(Ctl normal) {
    return *std::ranges::find_if(kPictureButtons, [&](const PictureButton& b) { return b.normal == normal; });
  }
  void ExpectOnlyLit(const std::vector<std::pair<Ctl, Look>>& others_than_plain) {
    for (const PictureButton& b : kPictureButtons) {
      Look want = Look::kPlain;
      for (const auto& [normal, look] : others_than_plain) {
        if (normal == b.normal) want = look;
      }
      EXPECT_EQ(LookOf(b), want) << Name(b.normal) << " is " << LookName(LookOf(b));
    }
  }
};

TEST_F(PictureButtonHover, TheFixedListHoldsThe38HighlightedPicturesInItsOrder) {
  const char* const kList[] = {
      "cmdExplosiveKombat2",     "cmdJadesDesert2",        "cmdMileena2",
      "cmdNoPowerBars2",         "cmdQuarterEnergyP12",    "cmdRandperKombat2",
      "cmdSilentKombat2",        "cmdSubZero2",            "cmdBalcony2",
      "cmdBridge2",              "cmdPit32",               "cmdWinnerFightsShaoKahn2",
      "cmdBlockingDisabeled2",   "cmdWinnerFightsMotaro2", "cmdWinnerFightsNoobSaibot2",
      "cmdBluePortal2",          "cmdDarkKombat2",         "cmdErmac2",
      "cmdUppercutRecover2",     "cmdKahnsKave2",          "cmdGalaxian2",
      "cmdHalfEnergyP12",        "cmdHalfEnergyP22",       "cmdNoobsDorfen2",
      "cmdPsychoKombat2",        "cmdWaterfront2",         "cmdQuarterEnergyP22",
      "cmdWinnerFightsHumanSmoke2", "cmdSubway2",          "cmdThrowingEncouraged2",
      "cmdScorpionsLair2",       "cmdSoulChamber2",        "cmdBelltower2",
      "cmdGraveyard2",           "cmdRooftop2",            "cmdStreet2",
      "cmdTemple2",              "cmdUnlimitedRun2",
  };
  ASSERT_EQ(std::size(kList), kPictureButtons.size());
  for (size_t i = 0; i < kPictureButtons.size(); ++i) {
    const PictureButton& b = kPictureButtons[i];
    EXPECT_EQ(Name(b.highlighted), kList[i]);
    // The twin lies at the same place, with the same size, below it.
    const ui::Control& n = ui().control(b.normal);
    const ui::Control& h = ui().control(b.highlighted);
    EXPECT_EQ(n.left, h.left);
    EXPECT_EQ(n.top, h.top);
    EXPECT_EQ(n.width, 1000);
    EXPECT_EQ(h.height, 270);
    EXPECT_LT(b.normal, b.highlighted);
  }
  EXPECT_EQ(Name(Button(ctl::cmdUppercutRecovery1).highlighted), "cmdUppercutRecover2");
}

TEST_F(PictureButtonHover, AtStartEveryButtonIsPlain) { ExpectOnlyLit({}); }

// What the frame shows at a button: its ground is near-black while plain,
// violet while lit, and its frame's violet-blue while blank.
TEST_F(PictureButtonHover, TheWindowShowsTheLitButtonOnItsVioletGround) {
  constexpr ui::Color kNearBlack = ui::Rgb(1, 1, 1);
  constexpr ui::Color kViolet = ui::Rgb(70, 53, 133);
  constexpr ui::Color kVioletBlue = ui::Rgb(98, 72, 205);
  auto ground = [&](Ctl id) {
    const ui::Image& frame = ui().Render();
    const ui::Control& c = ui().control(id);
    std::map<ui::Color, int> count;
    for (int y = 0; y < 18; ++y) {
      for (int x = 0; x < 67; ++x) ++count[frame.At(c.left / 15 + x, c.top / 15 + y)];
    }
    return std::ranges::max_element(count, {}, [](const auto& e) { return e.second; })->first;
  };
  EXPECT_EQ(ground(ctl::cmdDarkKombat1), kNearBlack);
  Hover(ctl::cmdDarkKombat1);
  EXPECT_EQ(ground(ctl::cmdDarkKombat1), kViolet);
  Hover(ctl::cmdBridge1);
  Hover(ctl::cmdDarkKombat1);  // Bridge left blank
  EXPECT_EQ(ground(ctl::cmdBridge1), kVioletBlue);
  EXPECT_EQ(ground(ctl::cmdDarkKombat1), kViolet);
  OntoBackground();
  EXPECT_EQ(ground(ctl::cmdDarkKombat1), kNearBlack);
  EXPECT_EQ(ground(ctl::cmdBridge1), kNearBlack);
}

// Every one of the 38: the pointer lights it, the others stay plain, and
// only a bordering button takes back a shown winner button.
TEST_F(PictureButtonHover, EnteringANormalPictureLightsThatButtonAlone) {
  const Ctl kBordering[] = {ctl::cmdMileena1, ctl::cmdErmac1,    ctl::cmdSubZero1,
                            ctl::cmdSubway1,  ctl::cmdGalaxian1, ctl::cmdWaterfront1};
  for (const PictureButton& b : kPictureButtons) {
    OntoBackground();
    Hover(ctl::cmd2Right1);  // the winner button of player 2 on the right comes up
    ASSERT_TRUE(Shown(ctl::cmd2Right));
    Hover(b.normal);
    EXPECT_EQ(SeenAt(b.normal), Name(b.highlighted));
    ExpectOnlyLit({{b.normal, Look::kLit}});
    const bool bordering = std::ranges::find(kBordering, b.normal) != std::end(kBordering);
    EXPECT_EQ(Shown(ctl::cmd2Right), !bordering) << Name(b.normal);
    EXPECT_TRUE(Shown(ctl::cmd2Right1));  // the number under it was never hidden
    EXPECT_EQ(SeenAt(ctl::cmd2Right1), bordering ? "cmd2Right1" : "cmd2Right");
    // Further moves over the lit button change nothing.
    Nudge();
    Nudge();
    ExpectOnlyLit({{b.normal, Look::kLit}});
  }
}

TEST_F(PictureButtonHover, SlidingToANeighbourLeavesAStaleHighlightUntilTheFirstMoveOverIt) {
  Hover(ctl::cmdDarkKombat1);
  Nudge();
  Hover(ctl::cmdStreet1);  // straight from Dark Kombat's highlighted picture
  ExpectOnlyLit({{ctl::cmdDarkKombat1, Look::kStale}, {ctl::cmdStreet1, Look::kLit}});
  EXPECT_EQ(SeenAt(ctl::cmdDarkKombat1), "cmdDarkKombat2");  // both look lit
  EXPECT_EQ(SeenAt(ctl::cmdStreet1), "cmdStreet2");
  Nudge();  // over The Street's highlighted picture
  ExpectOnlyLit({{ctl::cmdStreet1, Look::kLit}});
  EXPECT_EQ(SeenAt(ctl::cmdDarkKombat1), "cmdDarkKombat1");
}

TEST_F(PictureButtonHover, GoingBackBeforeTheFreshButtonSawAMoveLeavesItBlank) {
  Hover(ctl::cmdTemple1);
  Nudge();
  Hover(ctl::cmdBelltower1);  // Belltower lit, Temple stale
  Hover(ctl::cmdTemple1);     // Temple's highlighted picture lies on top
  ExpectOnlyLit({{ctl::cmdTemple1, Look::kStale}, {ctl::cmdBelltower1, Look::kBlank}});
  EXPECT_EQ(SeenAt(ctl::cmdBelltower1), "Label5");  // its frame's colour fills the place
  PointAt(app().CenterX(ctl::cmdBelltower1), app().CenterY(ctl::cmdBelltower1));
  EXPECT_EQ(LookOf(Button(ctl::cmdBelltower1)), Look::kBlank);  // over it nothing changes
  Hover(ctl::cmdGraveyard1);  // another button's hover gives it its normal picture back
  EXPECT_EQ(LookOf(Button(ctl::cmdBelltower1)), Look::kPlain);
  Nudge();
  ExpectOnlyLit({{ctl::cmdGraveyard1, Look::kLit}});
}

TEST_F(PictureButtonHover, OneMoveOverTheLastLitButtonClearsASweepOfStaleHighlights) {
  const Ctl kSweep[] = {ctl::cmdBalcony1, ctl::cmdScorpionsLair1, ctl::cmdRooftop1, ctl::cmdNoobsDorfen1};
  for (Ctl normal : kSweep) Hover(normal);
  ExpectOnlyLit({{ctl::cmdBalcony1, Look::kStale},
                 {ctl::cmdScorpionsLair1, Look::kStale},
                 {ctl::cmdRooftop1, Look::kStale},
                 {ctl::cmdNoobsDorfen1, Look::kLit}});
  Nudge();
  ExpectOnlyLit({{ctl::cmdNoobsDorfen1, Look::kLit}});
}

TEST_F(PictureButtonHover, HighlightedPictureHoverTouchesNothingButOtherHighlights) {
  Hover(ctl::cmdOptions1);  // a lit tab
  Hover(ctl::Picture13);    // a lit minimize button
  Hover(ctl::cmd1Left1);    // a shown winner button
  Hover(ctl::cmdRandperKombat1);
  Nudge();
  ExpectOnlyLit({{ctl::cmdRandperKombat1, Look::kLit}});
  EXPECT_TRUE(Shown(ctl::cmdOptions2));
  EXPECT_TRUE(Shown(ctl::Picture41));
  EXPECT_TRUE(Shown(ctl::cmd1Left));
}

TEST_F(PictureButtonHover, ALitButtonStaysLitWhenThePointerLeavesTheWindow) {
  Hover(ctl::cmdJadesDesert1);
  Nudge();
  PointAt(400, 300);  // outside the window
  ExpectOnlyLit({{ctl::cmdJadesDesert1, Look::kLit}});
  Hover(ctl::cmdUnlimitedRun1);
  Nudge();
  ExpectOnlyLit({{ctl::cmdUnlimitedRun1, Look::kLit}});
}

TEST_F(PictureButtonHover, AShownPageCoversEveryButton) {
  HoverAndClick(ctl::cmdHelp1);
  ASSERT_TRUE(Shown(ctl::frmHelp));
  for (const PictureButton& b : kPictureButtons) Hover(b.normal);
  ExpectOnlyLit({});
}

}  // namespace
}  // namespace quillor::testing
