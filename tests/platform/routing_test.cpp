// Hit-testing, stacking, capture, Click and double-click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_host.h"
#include "platform/ui/form.h"

namespace quillor::ui {
namespace {
using platform::kLeftButton;
using platform::kRightButton;

enum : ControlId { kPage = 1, kBackdrop, kNormal, kHighlight, kPageButton, kBox };
constexpr int kTw = kTwipsPerPixel;

class RoutingTest : public ::testing::Test {
 protected:
  RoutingTest() : form(host) {
    Add(kFormId, ControlKind::kForm, kFormId, 0, 0, 229, 451, true);
    Add(kPage, ControlKind::kPage, kFormId, 0, 0, 229, 451, false);
    Add(kBackdrop, ControlKind::kLabel, kFormId, 9, 9, 70, 20, true);
    Add(kNormal, ControlKind::kPicture, kFormId, 10, 10, 67, 18, true);
    Add(kHighlight, ControlKind::kPicture, kFormId, 10, 10, 67, 18, false);
    Add(kPageButton, ControlKind::kPicture, kPage, 100, 100, 50, 13, true);
    Add(kBox, ControlKind::kTextBox, kFormId, 10, 100, 40, 17, true);
    for (ControlId id : std::vector<ControlId>{kFormId, kPage, kBackdrop, kNormal, kHighlight, kPageButton}) {
      form.OnMouseDown(id, [this, id](const MouseArgs& a) { Record("down", id, a); });
      form.OnMouseMove(id, [this, id](const MouseArgs& a) { Record("move", id, a); });
      form.OnMouseUp(id, [this, id](const MouseArgs& a) { Record("up", id, a); });
      form.OnClick(id, [this, id] { events.push_back("click " + std::to_string(id)); });
    }
  }
  void Add(ControlId id, ControlKind kind, ControlId container, int x, int y, int w, int h, bool visible) {
    ControlDesign s;
    s.kind = kind;
    s.container = container;
    s.left = x * kTw;
    s.top = y * kTw;
    s.width = w * kTw;
    s.height = h * kTw;
    s.visible = visible;
    form.AddControl(id, s);
  }
  void Record(const char* what, ControlId id, const MouseArgs& a) {
    events.push_back(std::string(what) + " " + std::to_string(id) + " b" + std::to_string(a.button) + " (" +
                     std::to_string(static_cast<int>(a.x)) + "," + std::to_string(static_cast<int>(a.y)) + ")");
  }

  sim::SimHost host;
  Form form;
  std::vector<std::string> events;
};

TEST_F(RoutingTest, TopmostShownControlUnderThePointerTakesTheEvent) {
  struct Case {
    bool highlight_shown;
    bool page_shown;
    int x, y;
    ControlId expected;
  };
  const Case cases[] = {
      {false, false, 20, 15, kNormal},     {true, false, 20, 15, kHighlight},  // highlighted lies above
      {false, false, 9, 9, kBackdrop},     {false, false, 200, 300, kFormId},  // label rim, background
      {false, true, 20, 15, kPage},        {false, true, 110, 105, kPageButton},
      {false, false, 300, 15, kNoControl},  // outside the window
  };
  for (const Case& c : cases) {
    form.SetVisible(kHighlight, c.highlight_shown);
    form.SetVisible(kPage, c.page_shown);
    EXPECT_EQ(form.HitTest(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(RoutingTest, LabelsTakeThePointerWithoutRunningAnything) {
  host.MouseMove(1, 9, 9);
  form.RunUntil(1);
  EXPECT_TRUE(events.empty());
}

TEST_F(RoutingTest, ClickIsPressAndReleaseOnTheSameControlWithPositionsInTwips) {
  host.MouseDown(1, 20, 15);
  host.MouseUp(2, 21, 15);
  form.RunUntil(2);
  EXPECT_EQ(events, (std::vector<std::string>{"down 3 b1 (150,75)", "up 3 b1 (165,75)", "click 3"}));
}

TEST_F(RoutingTest, CaptureKeepsEventsOnThePressedControlUntilTheLastButtonIsUp) {
  host.MouseDown(1, 20, 15);
  host.MouseDown(2, 20, 15, kRightButton);
  host.MouseMove(3, 400, 15, kLeftButton | kRightButton);  // outside the window
  host.MouseUp(4, 400, 15, kLeftButton);
  host.MouseMove(5, 200, 300, kRightButton);
  host.MouseUp(6, 200, 300, kRightButton);
  host.MouseMove(7, 200, 300);
  form.RunUntil(7);
  EXPECT_EQ(events, (std::vector<std::string>{"down 3 b1 (150,75)", "down 3 b2 (150,75)", "move 3 b3 (5850,75)",
                                              "up 3 b1 (5850,75)", "move 3 b2 (2850,4350)", "up 3 b2 (2850,4350)",
                                              "move 0 b0 (3000,4500)"}));
}

TEST_F(RoutingTest, ReleaseElsewhereOrWithAnotherButtonGivesNoClick) {
  host.MouseDown(1, 20, 15);
  host.MouseUp(2, 200, 300);  // released over the background
  host.MouseDown(3, 20, 15, kRightButton);
  host.MouseUp(4, 20, 15, kRightButton);
  form.RunUntil(4);
  for (const std::string& e : events) EXPECT_EQ(e.find("click"), std::string::npos) << e;
}

TEST_F(RoutingTest, TheSecondPressOfADoubleClickGivesNoClick) {
  host.Click(1, 20, 15);
  host.Click(200, 20, 15);   // second press of a double-click
  host.Click(1000, 20, 15);  // a fresh click
  host.Click(1100, 20, 15);  // and its double
  host.Click(1700, 20, 15);  // too late to be a double-click
  form.RunUntil(1700);
  int clicks = 0;
  for (const std::string& e : events) clicks += e == "click 3";
  EXPECT_EQ(clicks, 3);
}

TEST_F(RoutingTest, HiddenControlsTakeNothingAndAShownPageCoversTheMainPage) {
  form.Show(kPage);
  host.Click(1, 20, 15);
  form.RunUntil(1);
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 b1 (300,225)", "up 1 b1 (300,225)", "click 1"}));
}

TEST_F(RoutingTest, TextBoxTakesFocusOnPressAndEditsText) {
  host.Click(1, 20, 105);
  host.Type(2, "13\n24");
  platform::InputEvent left;
  left.kind = platform::InputEvent::Kind::kEditKey;
  left.edit_key = platform::EditKey::kLeft;
  host.Input(3, left);
  platform::InputEvent backspace = left;
  backspace.edit_key = platform::EditKey::kBackspace;
  host.Input(4, backspace);
  form.RunUntil(4);
  EXPECT_EQ(form.focused(), kBox);
  EXPECT_EQ(form.Text(kBox), "13 4");
  host.Click(5, 200, 300);  // pressing elsewhere takes the focus away
  host.Type(6, "x");
  form.RunUntil(6);
  EXPECT_EQ(form.Text(kBox), "13 4");
}

}  // namespace
}  // namespace quillor::ui
