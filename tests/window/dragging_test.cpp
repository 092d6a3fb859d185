// Dragging the borderless window by a page background.
#include "engine/keys.h"
#include "window_test.h"

namespace quillor::testing {
namespace {

using platform::kAltMask;
using platform::kCtrlMask;
using platform::kLeftButton;
using platform::kMiddleButton;
using platform::kRightButton;
using platform::kShiftMask;

class Dragging : public WindowTest {
 protected:
  platform::ScreenPoint Window() { return app().host.WindowPosition(); }
  // The pointer, in screen pixels, turned into the window pixels the host
  // reports (the window may have moved since the last event).
  void PointerTo(int sx, int sy) { PointAt(sx - Window().x, sy - Window().y); }
  void Press(int button = kLeftButton, int shift = 0) {
    app().host.MouseDown(++t_, x_, y_, button, shift);
    RunUntil(t_);
  }
  void Release(int button = kLeftButton) {
    app().host.MouseUp(++t_, x_, y_, button);
    RunUntil(t_);
  }
  void OpenPage(Ctl tab) {
    if (tab != ctl::Form1) HoverAndClick(tab);
  }
};

TEST_F(Dragging, TheWindowFollowsThePointerByItsDistanceOnEveryPage) {
  struct Case {
    const char* page;
    Ctl tab;
    int button;
    int shift;
  };
  const Case kCases[] = {
      {"main", ctl::Form1, kLeftButton, 0},
      {"main", ctl::Form1, kRightButton, kShiftMask},
      {"main", ctl::Form1, kMiddleButton, kCtrlMask | kAltMask},
      {"Help", ctl::cmdHelp1, kLeftButton, 0},
      {"Help", ctl::cmdHelp1, kRightButton, kAltMask},
      {"Options", ctl::cmdOptions1, kLeftButton, kCtrlMask},
  };
  for (const Case& c : kCases) {
    Restart();
    OpenPage(c.tab);
    const platform::ScreenPoint start = Window();
    OntoBackground();
    const int sx = start.x + x_;
    const int sy = start.y + y_;
    Press(c.button, c.shift);
    EXPECT_TRUE(form().Dragging);
    PointerTo(sx, sy);  // at the pressed point: nothing moves
    EXPECT_EQ(Window().x, start.x) << c.page;
    EXPECT_EQ(Window().y, start.y) << c.page;
    const int kPath[][2] = {{3, 1}, {40, -25}, {-120, 200}, {-300, -280}, {17, 9}};
    for (const auto& p : kPath) {
      PointerTo(sx + p[0], sy + p[1]);  // also far outside the window
      EXPECT_EQ(Window().x, start.x + p[0]) << c.page;
      EXPECT_EQ(Window().y, start.y + p[1]) << c.page;
      EXPECT_EQ(ui().Left(), Window().x * 15);
      EXPECT_EQ(ui().Top(), Window().y * 15);
    }
    Release(c.button);
    EXPECT_FALSE(form().Dragging);
    PointerTo(sx + 60, sy + 60);  // a move after the release moves nothing
    EXPECT_EQ(Window().x, start.x + 17) << c.page;
    EXPECT_EQ(Window().y, start.y + 9) << c.page;
  }
}

TEST_F(Dragging, APressOnAControlStartsNoDrag) {
  const Ctl kControls[] = {ctl::cmdDarkKombat1, ctl::Picture14, ctl::Picture5, ctl::Picture1, ctl::Label13,
                           ctl::Left1234,       ctl::cmd1Left1};
  for (Ctl id : kControls) {
    const platform::ScreenPoint start = Window();
    Hover(id);
    if (id == ctl::Label13) PointAt(app().CenterX(id) - 33, app().CenterY(id));  // the frame's rim
    Press();
    PointAt(x_ + 30, y_ + 20);
    Release();
    EXPECT_FALSE(form().Dragging) << Name(id);
    EXPECT_EQ(Window().x, start.x) << Name(id);
    EXPECT_EQ(Window().y, start.y) << Name(id);
  }
}

TEST_F(Dragging, ReleasingEitherOfTwoButtonsEndsTheDrag) {
  const platform::ScreenPoint start = Window();
  OntoBackground();
  const int sx = start.x + x_;
  const int sy = start.y + y_;
  Press(kLeftButton);
  Press(kRightButton);  // the start point taken anew
  PointerTo(sx + 10, sy + 10);
  EXPECT_EQ(Window().x, start.x + 10);
  Release(kRightButton);
  EXPECT_FALSE(form().Dragging);
  PointerTo(sx + 50, sy + 50);  // the left button still held
  EXPECT_EQ(Window().x, start.x + 10);
  EXPECT_EQ(Window().y, start.y + 10);
  Release(kLeftButton);
}

TEST_F(Dragging, EveryMoveOfADragRunsThePageReset) {
  Hover(ctl::cmdGraveyard1);
  Hover(ctl::cmd1Left1);
  Hover(ctl::Picture12);
  OntoBackground();
  Hover(ctl::cmdGraveyard1);  // lit again, then straight onto the background
  PointAt(app().CenterX(ctl::cmdGraveyard1) + 40, 10);
  Press();
  Hover(ctl::cmdHelp1);  // the drag's capture: the background gets the moves
  EXPECT_FALSE(Shown(ctl::cmdGraveyard2));
  EXPECT_FALSE(Shown(ctl::cmdHelp2));
  Release();

  HoverAndClick(ctl::cmdHelp1);
  Hover(ctl::cmdHelpBack1);
  OntoBackground();
  Press();
  Hover(ctl::HelpClose1);
  EXPECT_FALSE(Shown(ctl::HelpClose2));
  EXPECT_FALSE(Shown(ctl::cmdHelpBack2));
  Release();
}

TEST_F(Dragging, TheWindowMovesWhileAScriptWaits) {
  app().host.OpenGame(0);
  RunUntil(1000);
  bool script_done = false;
  ui().OnClick(ctl::cmdDarkKombat2, [this, &script_done] {
    engine::Sleep1500(form());
    script_done = true;
  });
  const platform::ScreenPoint start = Window();
  app().HoverAndClick(1100, ctl::cmdDarkKombat1);
  app().host.MouseDown(1200, kBackgroundX, kBackgroundY);
  app().host.MouseMove(1300, kBackgroundX + 25, kBackgroundY + 5);
  app().host.MouseUp(1400, kBackgroundX + 25, kBackgroundY + 5);
  platform::ScreenPoint during{};
  bool done_during = true;
  app().host.At(1450, [&] {
    during = Window();
    done_during = script_done;
  });
  RunUntil(3000);
  EXPECT_FALSE(done_during);
  EXPECT_EQ(during.x, start.x + 25);
  EXPECT_EQ(during.y, start.y + 5);
  EXPECT_TRUE(script_done);
}

}  // namespace
}  // namespace quillor::testing
