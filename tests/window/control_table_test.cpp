// The window's control table: kinds, counts, pairs of pictures, stacking
// and the start state.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "window/controls.h"

namespace quillor {
namespace {

using ui::ControlKind;

struct Row {
  std::string_view name;
  ControlKind kind;
  Ctl container;
  int left, top, width, height;
  bool visible;
  std::string_view bitmap;
  ui::Color color;
  std::string_view caption;
};

constexpr Row kRows[] = {
#define QUILLOR_CONTROL(name, kind, container, left, top, width, height, visible, bitmap, color, caption) \
  {#name, ControlKind::kind, ctl::container, left, top, width, height, visible, bitmap, color, caption},
#include "window/controls.def"
#undef QUILLOR_CONTROL
};

constexpr int kWindowWidth = 3435;
constexpr int kWindowHeight = 6765;
constexpr ui::Color kVioletBlue = ui::Rgb(98, 72, 205);
constexpr ui::Color kViolet = ui::Rgb(70, 53, 133);

const Row& ByName(std::string_view name) {
  for (const Row& r : kRows) {
    if (r.name == name) return r;
  }
  ADD_FAILURE() << "no control " << name;
  return kRows[0];
}

size_t IndexOf(std::string_view name) {
  for (size_t i = 0; i < std::size(kRows); ++i) {
    if (kRows[i].name == name) return i;
  }
  ADD_FAILURE() << "no control " << name;
  return 0;
}

bool SameRect(const Row& a, const Row& b) {
  return a.container == b.container && a.left == b.left && a.top == b.top && a.width == b.width &&
         a.height == b.height;
}

bool Inside(const Row& inner, const Row& outer) {
  return inner.container == outer.container && inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

bool InWindow(const Row& r) { return r.left < kWindowWidth && r.top < kWindowHeight; }

// Normal picture, highlighted picture: every pair named by the endings 1
// and 2, and the pairs named otherwise.
std::vector<std::pair<std::string_view, std::string_view>> PicturePairs() {
  std::vector<std::pair<std::string_view, std::string_view>> pairs;
  for (const Row& r : kRows) {
    if (r.kind != ControlKind::kPicture || !r.name.ends_with('2') || r.name.starts_with("Picture")) continue;
    std::string normal(r.name.substr(0, r.name.size() - 1));
    normal += '1';
    for (const Row& n : kRows) {
      if (n.name == normal) pairs.emplace_back(n.name, r.name);
    }
  }
  static constexpr std::pair<std::string_view, std::string_view> kOthers[] = {
      {"cmdUppercutRecovery1", "cmdUppercutRecover2"},
      {"Picture13", "Picture41"},
      {"Picture12", "Picture2"},
      {"cmd1Left1", "cmd1Left"},
      {"cmd2Left1", "cmd2Left"},
      {"cmd3Left1", "cmd3Left"},
      {"cmd4Left1", "cmd4Left"},
      {"cmd1Right1", "cmd1Right"},
      {"cmd2Right1", "cmd2Right"},
      {"cmd3Right1", "cmd3Right"},
      {"cmd4Right1", "cmd4Right"},
  };
  pairs.insert(pairs.end(), std::begin(kOthers), std::end(kOthers));
  return pairs;
}

TEST(ControlTable, CountsOfEachKind) {
  std::map<ControlKind, int> count;
  for (const Row& r : kRows) ++count[r.kind];
  EXPECT_EQ(count[ControlKind::kForm], 1);
  // The pages are picture boxes too: 163 + 2 = 165.
  EXPECT_EQ(count[ControlKind::kPicture], 163);
  EXPECT_EQ(count[ControlKind::kPage], 2);
  EXPECT_EQ(count[ControlKind::kLabel], 53);
  EXPECT_EQ(count[ControlKind::kTextBox], 1);
  EXPECT_EQ(std::size(kRows), size_t{kControlCount});
  EXPECT_EQ(kRows[0].name, "Form1");
  EXPECT_EQ(kRows[0].width, kWindowWidth);
  EXPECT_EQ(kRows[0].height, kWindowHeight);

  std::set<std::string_view> names;
  for (const Row& r : kRows) EXPECT_TRUE(names.insert(r.name).second) << r.name;
  for (int i = 1; i <= 53; ++i) EXPECT_TRUE(names.contains("Label" + std::to_string(i))) << i;
  for (int i = 1; i <= 14; ++i) EXPECT_TRUE(names.contains("Picture" + std::to_string(i))) << i;
  EXPECT_TRUE(names.contains("Picture41"));
}

TEST(ControlTable, HighlightedPictureLiesExactlyOverItsNormalPicture) {
  const auto pairs = PicturePairs();
  // 38 fighter and kode buttons, 2 main tabs, 6 caption buttons, 2 Back
  // buttons, the Update button and 8 player numbers with winner buttons.
  EXPECT_EQ(pairs.size(), 57u);
  for (const auto& [normal, highlighted] : pairs) {
    SCOPED_TRACE(std::string(normal) + " / " + std::string(highlighted));
    EXPECT_TRUE(SameRect(ByName(normal), ByName(highlighted)));
    EXPECT_LT(IndexOf(normal), IndexOf(highlighted));
    EXPECT_FALSE(ByName(highlighted).visible);
  }
}

TEST(ControlTable, StackingOfOverlappingControls) {
  for (const char* sw : {"cmd2checked", "cmd2unchecked", "cmd3checked", "cmd3unchecked", "cmd4checked",
                         "cmd4unchecked"}) {
    EXPECT_GT(IndexOf(sw), IndexOf("Picture14")) << sw;
    // On the lower part of the tile, below the word Players.
    const Row& tile = ByName("Picture14");
    EXPECT_TRUE(ByName(sw).top > tile.top && ByName(sw).top < tile.top + tile.height) << sw;
    EXPECT_TRUE(ByName(sw).left >= tile.left && ByName(sw).left + ByName(sw).width <= tile.left + tile.width) << sw;
  }
  for (const char* slot : {"Picture4", "Picture5", "Picture6"}) {
    EXPECT_GT(IndexOf(slot), IndexOf("Picture1")) << slot;
    EXPECT_TRUE(Inside(ByName(slot), ByName("Picture1"))) << slot;
  }
  EXPECT_LT(IndexOf("frmOptions"), IndexOf("frmHelp"));
  // A page's own controls come after the page itself.
  for (size_t i = 0; i < std::size(kRows); ++i) {
    if (kRows[i].container != ctl::Form1) {
      EXPECT_GT(i, size_t{kRows[i].container}) << kRows[i].name;
    }
  }
}

TEST(ControlTable, EveryButtonSitsOnAVioletBlueFrame) {
  int framed = 0;
  for (const Row& r : kRows) {
    if (r.container != ctl::Form1 || r.kind != ControlKind::kPicture || r.width != 1000 || r.height != 270) continue;
    int frames = 0;
    for (const Row& l : kRows) {
      if (l.kind == ControlKind::kLabel && l.width == 1035 && l.height == 300 && Inside(r, l)) {
        EXPECT_EQ(l.color, kVioletBlue) << l.name;
        ++frames;
      }
    }
    EXPECT_EQ(frames, 1) << r.name;
    ++framed;
  }
  EXPECT_EQ(framed, 2 * 38 + 1);  // both pictures of 38 buttons, and the Players tile
  for (const char* frame : {"Label40", "Label41", "Label42", "Label45"}) EXPECT_EQ(ByName(frame).color, kViolet);
  EXPECT_TRUE(Inside(ByName("Text1"), ByName("Label41")));
  EXPECT_TRUE(Inside(ByName("cmdUpdate1"), ByName("Label45")));
  EXPECT_TRUE(Inside(ByName("cmdOptionsBack1"), ByName("Label40")));
  EXPECT_TRUE(Inside(ByName("cmdHelpBack1"), ByName("Label42")));
  EXPECT_EQ(ByName("Text1").color, kVioletBlue);
}

TEST(ControlTable, MainPageShowsExactlyTheStartSet) {
  std::set<std::string_view> expected = {
      "Picture13", "Picture12", "cmdOptions1", "cmdHelp1", "Picture1", "Picture4", "Picture5", "Picture6",
      "Picture14", "cmd2checked", "cmd3unchecked", "cmd4unchecked", "Left1234", "Right1234", "cmd1Left1",
      "cmd2Right1"};
  int buttons = 0;
  for (const auto& [normal, highlighted] : PicturePairs()) {
    if (ByName(normal).width == 1000) {
      expected.insert(normal);
      ++buttons;
    }
  }
  EXPECT_EQ(buttons, 38);

  std::set<std::string_view> shown;
  for (const Row& r : kRows) {
    if (r.container == ctl::Form1 && r.kind == ControlKind::kPicture && r.visible && InWindow(r)) shown.insert(r.name);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(ByName("frmHelp").visible);
  EXPECT_FALSE(ByName("frmOptions").visible);
}

TEST(ControlTable, PagesShowTheirNormalPicturesAndInertTabs) {
  const std::set<std::string_view> hidden = {"HelpMinimize2",   "HelpClose2",         "cmdHelpBack2",
                                             "OptionsMinimize2", "OptionsClose2",      "cmdOptionsBack2",
                                             "cmdUpdate2",       "chkTrue2on2Checked"};
  int on_pages = 0;
  for (const Row& r : kRows) {
    if (r.container == ctl::Form1 || r.kind == ControlKind::kForm) continue;
    ++on_pages;
    EXPECT_EQ(r.visible, !hidden.contains(r.name)) << r.name;
    EXPECT_TRUE(InWindow(r)) << r.name;
  }
  EXPECT_EQ(on_pages, 16 + 9);  // Options page, Help page
  EXPECT_EQ(ByName("frmOptions").left, 7080);
  EXPECT_EQ(ByName("frmHelp").left, 11160);
  EXPECT_EQ(ByName("cmdHelpHelp2").bitmap, ByName("cmdHelp2").bitmap);
  EXPECT_EQ(ByName("cmdHelpOptions1").bitmap, ByName("cmdOptions1").bitmap);
  EXPECT_EQ(ByName("cmdOptionsOptions2").bitmap, ByName("cmdOptions2").bitmap);
  EXPECT_EQ(ByName("cmdOptionsHelp1").bitmap, ByName("cmdHelp1").bitmap);
}

TEST(ControlTable, PortraitSourcesLieOutsideTheWindow) {
  struct Fighter {
    const char* slot;
    const char* emblem;
    const char* portrait;
  };
  for (const Fighter& f : {Fighter{"Picture6", "Picture11", "Picture8"}, Fighter{"Picture5", "Picture10", "Picture7"},
                           Fighter{"Picture4", "Picture9", "Picture3"}}) {
    SCOPED_TRACE(f.slot);
    for (const char* source : {f.emblem, f.portrait}) {
      const Row& r = ByName(source);
      EXPECT_TRUE(r.visible);
      EXPECT_GE(r.left, kWindowWidth);
      EXPECT_EQ(r.width, 950);
      EXPECT_EQ(r.height, 1130);
    }
    EXPECT_EQ(ByName(f.slot).bitmap, ByName(f.emblem).bitmap);
    EXPECT_EQ(ByName(f.emblem).top, ByName(f.portrait).top);
  }
}

TEST(ControlTable, RoundDisplayLabelsLieOutsideTheWindow) {
  const std::pair<const char*, const char*> kRows2[] = {
      {"Label43", ""}, {"Label44", ""}, {"Label46", ""}, {"Label47", ""}, {"Label48", ""},
      {"Label49", "Round"}, {"Label50", "P1Lost"}, {"Label51", "P2Lost"}, {"Label52", "Team1"}, {"Label53", "Team2"}};
  for (const auto& [name, caption] : kRows2) {
    const Row& r = ByName(name);
    EXPECT_EQ(r.caption, caption) << name;
    EXPECT_GE(r.left, kWindowWidth) << name;
  }
}

TEST(ControlTable, OrderPicturesAtTheirPlaces) {
  int left = 0, right = 0;
  for (const Row& r : kRows) {
    if (r.name.starts_with("Left") && r.name.size() == 8) {
      ++left;
      EXPECT_EQ(r.left, r.name[4] == '4' ? 610 : 630) << r.name;
      EXPECT_EQ(r.top, 2160);
      EXPECT_EQ(r.width, 560);
      EXPECT_EQ(r.visible, r.name == "Left1234");
    } else if (r.name.starts_with("Right") && r.name.size() == 9) {
      ++right;
      EXPECT_EQ(r.left, 2250) << r.name;
      EXPECT_EQ(r.visible, r.name == "Right1234");
    } else {
      continue;
    }
    EXPECT_EQ(r.height, 450) << r.name;
  }
  EXPECT_EQ(left, 13);
  EXPECT_EQ(right, 13);
}

}  // namespace
}  // namespace quillor
