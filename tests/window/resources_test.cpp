// The embedded artwork and sounds: every bitmap the control table names
// decodes at its box's size, and every sound is a WAV image of the exact
// layout the platform is handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/resources.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "window/controls.h"

namespace quillor {
namespace {

struct Row {
  std::string_view name;
  ui::ControlKind kind;
  int width, height;
  std::string_view bitmap;
};

constexpr Row kRows[] = {
#define QUILLOR_CONTROL(name, kind, container, left, top, width, height, visible, bitmap, color, caption) \
  {#name, ui::ControlKind::kind, width, height, bitmap},
#include "window/controls.def"
#undef QUILLOR_CONTROL
};

ui::Image Bitmap(std::string_view path) { return ui::DecodeBmp(resources::Find(path)); }

TEST(Artwork, EveryNamedBitmapFitsItsBox) {
  int pictures = 0;
  for (const Row& r : kRows) {
    if (r.kind == ui::ControlKind::kLabel || r.kind == ui::ControlKind::kTextBox) {
      EXPECT_TRUE(r.bitmap.empty()) << r.name;
      continue;
    }
    SCOPED_TRACE(std::string(r.name) + " " + std::string(r.bitmap));
    const ui::Image image = Bitmap(r.bitmap);
    ASSERT_FALSE(image.Empty());
    // A box has its bitmap's size to within one pixel.
    EXPECT_LE(std::abs(image.width - r.width / double{ui::kTwipsPerPixel}), 1.0);
    EXPECT_LE(std::abs(image.height - r.height / double{ui::kTwipsPerPixel}), 1.0);
    ++pictures;
  }
  EXPECT_EQ(pictures, 1 + 165);
}

TEST(Artwork, SizesThatDifferFromTheBox) {
  const struct {
    const char* path;
    int width, height;
  } kCases[] = {
      {"main/skin.bmp", 229, 451},         {"help/skin.bmp", 229, 451},       {"options/skin.bmp", 229, 451},
      {"order/left4132.bmp", 38, 30},      {"order/left1234.bmp", 37, 30},    {"order/right1243.bmp", 36, 30},
      {"order/right2431.bmp", 35, 30},     {"players/ring4.bmp", 23, 11},     {"players/dot4.bmp", 23, 11},
      {"players/ring2.bmp", 22, 11},       {"players/left1.bmp", 25, 28},     {"players/right1_winner.bmp", 26, 28},
      {"portraits/frame.bmp", 208, 83},    {"portraits/mileena.bmp", 63, 75}, {"buttons/mileena1.bmp", 67, 18},
      {"icon.bmp", 32, 32},
  };
  for (const auto& c : kCases) {
    const ui::Image image = Bitmap(c.path);
    EXPECT_EQ(image.width, c.width) << c.path;
    EXPECT_EQ(image.height, c.height) << c.path;
  }
}

TEST(Artwork, ButtonGroundsUseThePaletteColours) {
  const ui::Color violet = ui::Rgb(70, 53, 133);
  const ui::Color near_black = ui::Rgb(1, 1, 1);
  const struct {
    const char* path;
    ui::Color ground;
  } kCases[] = {
      {"buttons/dark_kombat1.bmp", near_black}, {"buttons/dark_kombat2.bmp", violet},
      {"pages/back1.bmp", near_black},          {"pages/update2.bmp", violet},
      {"tabs/help1.bmp", near_black},           {"tabs/options2.bmp", violet},
      {"players/tile.bmp", violet},             {"players/dot3.bmp", violet},
  };
  for (const auto& c : kCases) {
    const ui::Image image = Bitmap(c.path);
    ASSERT_FALSE(image.Empty()) << c.path;
    EXPECT_EQ(image.At(0, image.height - 1), c.ground) << c.path;
  }
}

// The word vs lies on the main skin at (107..120, 156..162) in white.
TEST(Artwork, MainSkinCarriesTheWordVs) {
  const ui::Image skin = Bitmap("main/skin.bmp");
  ASSERT_FALSE(skin.Empty());
  int white = 0;
  for (int y = 156; y <= 162; ++y) {
    for (int x = 107; x <= 120; ++x) white += ui::RedOf(skin.At(x, y)) > 200 && ui::BlueOf(skin.At(x, y)) > 200;
  }
  EXPECT_GT(white, 20);
}

// White lettering on the violet ground of a highlighted picture.
bool Lettered(const ui::Image& image, int x, int y) { return ui::GreenOf(image.At(x, y)) > (53 + 255) / 2; }

// The rows of a picture that hold lettering, top to bottom.
std::vector<int> LetteredRows(const ui::Image& image) {
  std::vector<int> rows;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (Lettered(image, x, y)) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

// The Players tile lies at 2940 twips and the switches at 3050 along its
// bottom: the word stands in the rows above them, none below.
TEST(Artwork, PlayersTileWordClearsTheSwitches) {
  const ui::Image tile = Bitmap("players/tile.bmp");
  ASSERT_FALSE(tile.Empty());
  const int switches_top = (3050 - 2940) / ui::kTwipsPerPixel;
  const std::vector<int> rows = LetteredRows(tile);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), 0);
  EXPECT_LT(rows.back(), switches_top);
  // The word fills the rows it has: no row of it left blank but between words.
  EXPECT_EQ(static_cast<int>(rows.size()), switches_top);
}

// A dotted letter keeps a clear row between its dot and its stem: some
// column of the caption holds a dot of one or two rows, one blank row,
// then a stem of five rows or more.
bool HasOpenDot(const ui::Image& image) {
  for (int x = 0; x < image.width; ++x) {
    std::vector<std::pair<int, int>> runs;  // first row, length
    for (int y = 0; y < image.height; ++y) {
      if (!Lettered(image, x, y)) continue;
      if (!runs.empty() && runs.back().first + runs.back().second == y) {
        ++runs.back().second;
      } else {
        runs.emplace_back(y, 1);
      }
    }
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
      const int gap = runs[i + 1].first - (runs[i].first + runs[i].second);
      if (runs[i].second <= 2 && gap == 1 && runs[i + 1].second >= 5) return true;
    }
  }
  return false;
}

TEST(Artwork, CaptionsReadAtOneToOne) {
  const struct {
    const char* path;
    bool dotted;      // carries an i or j whose dot must stand clear
    bool two_lines;   // written on two lines
  } kCases[] = {
      {"buttons/galaxian2.bmp", true, false},      {"buttons/silent_kombat2.bmp", true, false},
      {"buttons/pit32.bmp", true, false},          {"buttons/mileena2.bmp", true, false},
      {"buttons/scorpions_lair2.bmp", true, true}, {"buttons/dark_kombat2.bmp", false, false},
      {"buttons/winner_fights_noob_saibot2.bmp", true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    const ui::Image image = Bitmap(c.path);
    ASSERT_FALSE(image.Empty());
    if (c.dotted) {
      EXPECT_TRUE(HasOpenDot(image));
    }
    // One line of the small lettering spans at most 10 rows, two at least 14.
    const std::vector<int> rows = LetteredRows(image);
    ASSERT_FALSE(rows.empty());
    const int span = rows.back() - rows.front() + 1;
    if (c.two_lines) {
      EXPECT_GE(span, 14);
    } else {
      EXPECT_LE(span, 10);
    }
  }
}

std::uint32_t Le(std::span<const std::uint8_t> b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

std::string_view Tag(std::span<const std::uint8_t> b, size_t at) {
  return {reinterpret_cast<const char*>(b.data() + at), 4};
}

// The task bar icon: 32 x 32 pixels in 24-bit colour.
TEST(Artwork, IconIsTrueColour) {
  const auto b = resources::Find("icon.bmp");
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(Le(b, 18, 4), 32u);
  EXPECT_EQ(Le(b, 22, 4), 32u);
  EXPECT_EQ(Le(b, 28, 2), 24u);
  EXPECT_EQ(Le(b, 30, 4), 0u);  // BI_RGB
}

TEST(Sounds, WaveImagesHaveTheExactLayout) {
  const struct {
    const char* path;
    std::uint32_t data_bytes;
  } kSounds[] = {
      {"sounds/101.wav", 279480}, {"sounds/102.wav", 155652}, {"sounds/103.wav", 153300},
      {"sounds/104.wav", 187876}, {"sounds/105.wav", 369332},
  };
  for (const auto& s : kSounds) {
    SCOPED_TRACE(s.path);
    const auto b = resources::Find(s.path);
    // RIFF + fmt (18) + fact (4) + data + LIST (INFO only).
    const size_t expected_size = 12 + (8 + 18) + (8 + 4) + (8 + s.data_bytes) + (8 + 4);
    ASSERT_EQ(b.size(), expected_size);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    EXPECT_EQ(Le(b, 4, 4), expected_size - 8);
    EXPECT_EQ(Tag(b, 8), "WAVE");

    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(Le(b, 16, 4), 18u);
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 2u);  // channels
    EXPECT_EQ(Le(b, 24, 4), 48000u);
    EXPECT_EQ(Le(b, 28, 4), 48000u * 4);
    EXPECT_EQ(Le(b, 32, 2), 4u);   // block align
    EXPECT_EQ(Le(b, 34, 2), 16u);  // bits per sample
    EXPECT_EQ(Le(b, 36, 2), 0u);   // extra size

    EXPECT_EQ(Tag(b, 38), "fact");
    EXPECT_EQ(Le(b, 42, 4), 4u);
    EXPECT_EQ(Le(b, 46, 4), s.data_bytes / 4);

    EXPECT_EQ(Tag(b, 50), "data");
    EXPECT_EQ(Le(b, 54, 4), s.data_bytes);
    const size_t list = 58 + s.data_bytes;
    EXPECT_EQ(Tag(b, list), "LIST");
    EXPECT_EQ(Le(b, list + 4, 4), 4u);
    EXPECT_EQ(Tag(b, list + 8), "INFO");

    // Not silence, and not clipped flat.
    int loud = 0;
    int peak = 0;
    for (size_t i = 58; i + 1 < list; i += 2) {
      const int v = static_cast<std::int16_t>(Le(b, i, 2));
      peak = std::max(peak, std::abs(v));
      loud += std::abs(v) > 1000;
    }
    EXPECT_GT(loud, 1000);
    EXPECT_LT(peak, 32767);
  }
}

}  // namespace
}  // namespace quillor
