// Mouse, keyboard and quit input of the program's own window.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

#include "x11/sdl_fixture.h"

namespace quillor::testing {
namespace {

using platform::InputEvent;
using platform::ScreenPoint;
using Kind = InputEvent::Kind;

class WindowInputTest : public SdlHostTest {
 protected:
  void Point(int x, int y) {
    ScreenPoint at = host_->WindowPosition();
    session_.MovePointer(at.x + x, at.y + y);
  }
};

TEST_F(WindowInputTest, ButtonsArriveInWindowPixelsWithTheirButton) {
  OpenWindow();
  struct Case {
    int x11_button;
    int button;
  };
  const Case cases[] = {{1, platform::kLeftButton}, {3, platform::kRightButton}, {2, platform::kMiddleButton}};
  for (const Case& c : cases) {
    Point(30, 40);
    session_.Button(c.x11_button, true);
    auto down = Next(Kind::kMouseDown);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->button, c.button);
    EXPECT_EQ(down->x, 30);
    EXPECT_EQ(down->y, 40);
    Point(31, 42);
    session_.Button(c.x11_button, false);
    auto up = Next(Kind::kMouseUp);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->button, c.button);
    EXPECT_EQ(up->x, 31);
    EXPECT_EQ(up->y, 42);
  }
}

TEST_F(WindowInputTest, MovesMadeByWarpingThePointerArriveWhereThePointerIs) {
  const int centre_x = (session_.screen_width() - kWidth) / 2;
  const int centre_y = (session_.screen_height() - kHeight) / 2;
  session_.WarpPointer(centre_x + 175, centre_y + 314);
  OpenWindow();
  const int spots[][2] = {{115, 309}, {116, 310}, {20, 400}, {200, 30}};
  for (const auto& spot : spots) {
    session_.WarpPointer(centre_x + spot[0], centre_y + spot[1]);
    std::optional<InputEvent> move;
    // A warp may bring an enter and a motion; the last move counts.
    ASSERT_TRUE(Eventually([&] {
      if (auto next = Next(Kind::kMouseMove, 100)) move = next;
      return move && move->x == spot[0] && move->y == spot[1];
    })) << spot[0] << "," << spot[1] << " came as " << (move ? move->x : -1) << "," << (move ? move->y : -1);
  }
}

TEST_F(WindowInputTest, AHeldButtonKeepsTheMovesAndTheReleaseOutsideTheWindow) {
  OpenWindow();
  Point(10, 10);
  session_.Button(1, true);
  ASSERT_TRUE(Next(Kind::kMouseDown));
  Point(-60, 500);
  auto move = Next(Kind::kMouseMove);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->x, -60);
  EXPECT_EQ(move->y, 500);
  EXPECT_EQ(move->button, platform::kLeftButton);
  session_.Button(1, false);
  auto up = Next(Kind::kMouseUp);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->x, -60);
  EXPECT_EQ(up->y, 500);
}

TEST_F(WindowInputTest, ADragThatMovesTheWindowKeepsThePressedPointUnderThePointer) {
  OpenWindow();
  Point(30, 40);
  session_.Button(1, true);
  ASSERT_TRUE(Next(Kind::kMouseDown));
  for (int step = 1; step <= 5; ++step) {
    ScreenPoint at = host_->WindowPosition();
    session_.MovePointer(at.x + 30 + 17, at.y + 40 - 9);
    auto move = Next(Kind::kMouseMove);
    ASSERT_TRUE(move) << "step " << step;
    EXPECT_EQ(move->x, 47);
    EXPECT_EQ(move->y, 31);
    // What the drag does: move the window by the pointer's motion.
    host_->MoveWindow({at.x + 17, at.y - 9});
    Drain();
  }
  session_.Button(1, false);
  auto up = Next(Kind::kMouseUp);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->x, 30);
  EXPECT_EQ(up->y, 40);
}

TEST_F(WindowInputTest, TypedTextAndEditingKeysArrive) {
  OpenWindow();
  session_.FocusFollowsPointer();
  Point(100, 100);
  session_.Key(XK_4, true);
  session_.Key(XK_4, false);
  auto text = Next(Kind::kText);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "4");
  struct Case {
    std::uint32_t keysym;
    platform::EditKey key;
  };
  const Case cases[] = {{XK_BackSpace, platform::EditKey::kBackspace}, {XK_Delete, platform::EditKey::kDelete},
                        {XK_Left, platform::EditKey::kLeft},           {XK_Right, platform::EditKey::kRight},
                        {XK_Home, platform::EditKey::kHome},           {XK_End, platform::EditKey::kEnd}};
  for (const Case& c : cases) {
    session_.Key(c.keysym, true);
    session_.Key(c.keysym, false);
    auto edit = Next(Kind::kEditKey);
    ASSERT_TRUE(edit) << c.keysym;
    EXPECT_EQ(edit->edit_key, c.key);
  }
}

TEST_F(WindowInputTest, CtrlVPastesTheClipboardAsText) {
  OpenWindow();
  session_.FocusFollowsPointer();
  Point(100, 100);
  ASSERT_EQ(SDL_SetClipboardText("1324"), 0);
  session_.Key(XK_Control_L, true);
  session_.Key(XK_v, true);
  session_.Key(XK_v, false);
  session_.Key(XK_Control_L, false);
  auto text = Next(Kind::kText);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "1324");
}

TEST_F(WindowInputTest, APasteTheClipboardOwnerNeverAnswersIsNothingAndLeavesTheClipboard) {
  OpenWindow();
  session_.FocusFollowsPointer();
  Point(100, 100);
  // Another program owns the clipboard and never answers a request.
  const std::uint64_t owner = session_.OwnClipboardSilently();
  ASSERT_NE(owner, 0u);
  ASSERT_EQ(session_.ClipboardOwner(), owner);
  for (int i = 0; i < 2; ++i) {
    session_.Key(XK_Control_L, true);
    session_.Key(XK_v, true);
    session_.Key(XK_v, false);
    session_.Key(XK_Control_L, false);
    EXPECT_FALSE(Next(Kind::kText, 1500)) << i;
  }
  EXPECT_EQ(session_.ClipboardOwner(), owner);
}

TEST_F(WindowInputTest, WaitingWithoutInputSleepsUntilTheDeadline) {
  OpenWindow();
  Drain();
  std::clock_t cpu = std::clock();
  platform::Millis start = host_->Now();
  platform::Millis deadline = start + 300;
  InputEvent event;
  while (host_->Now() < deadline) {
    host_->WaitForInput(deadline);
    while (host_->PollInput(event)) {
    }
  }
  EXPECT_GE(host_->Now(), deadline);
  // Asleep, not spinning: far less processor time than the time waited.
  EXPECT_LT(static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC, 0.15);
}

TEST_F(WindowInputTest, WaitingEndsWhenInputArrives) {
  OpenWindow();
  Point(5, 5);
  Drain();
  platform::Millis start = host_->Now();
  Point(6, 6);
  host_->WaitForInput(start + 10000);
  EXPECT_LT(host_->Now() - start, 5000);
  EXPECT_TRUE(Next(Kind::kMouseMove, 1000));
}

TEST_F(WindowInputTest, SignalsToEndBecomeOneQuitEach) {
  OpenWindow();
  for (int sig : {SIGINT, SIGTERM}) {
    Drain();
    std::raise(sig);
    platform::Millis start = host_->Now();
    host_->WaitForInput(start + 10000);
    EXPECT_LT(host_->Now() - start, 5000);
    InputEvent event;
    ASSERT_TRUE(host_->PollInput(event));
    EXPECT_EQ(event.kind, Kind::kQuit);
    EXPECT_FALSE(Next(Kind::kQuit, 200));
  }
}

}  // namespace
}  // namespace quillor::testing
