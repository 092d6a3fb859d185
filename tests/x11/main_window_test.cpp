// The program's own window: place, frames, alpha, title and icon.
#include <gtest/gtest.h>

#include <cmath>

#include "x11/sdl_fixture.h"

namespace quillor::testing {
namespace {

using platform::ScreenPoint;

class MainWindowTest : public SdlHostTest {};

TEST_F(MainWindowTest, OpensCentredOnTheScreen) {
  OpenWindow();
  ScreenPoint at = host_->WindowPosition();
  EXPECT_EQ(at.x, (session_.screen_width() - kWidth) / 2);
  EXPECT_EQ(at.y, (session_.screen_height() - kHeight) / 2);
}

TEST_F(MainWindowTest, ShowsEachFramePixelForPixel) {
  OpenWindow();
  ui::Image frame(kWidth, kHeight, ui::Rgb(0, 0, 0));
  struct Spot {
    int x, y;
    ui::Color color;
  };
  const Spot spots[] = {{0, 0, ui::Rgb(255, 0, 0)},          {kWidth - 1, 0, ui::Rgb(0, 255, 0)},
                        {0, kHeight - 1, ui::Rgb(0, 0, 255)}, {kWidth - 1, kHeight - 1, ui::Rgb(0x12, 0x34, 0x56)},
                        {107, 156, ui::Rgb(255, 255, 255)},   {200, 10, ui::Rgb(1, 2, 3)}};
  for (const Spot& s : spots) frame.Set(s.x, s.y, s.color);
  host_->Present(frame);
  ScreenPoint at = host_->WindowPosition();
  ASSERT_TRUE(Eventually([&] { return host_->GetPixel(at.x, at.y) == ui::Rgb(255, 0, 0); }));
  for (const Spot& s : spots) {
    EXPECT_EQ(host_->GetPixel(at.x + s.x, at.y + s.y), s.color) << s.x << "," << s.y;
  }
  EXPECT_EQ(host_->GetPixel(at.x + 1, at.y + 1), ui::Rgb(0, 0, 0));
}

TEST_F(MainWindowTest, MovesWhereItIsTold) {
  OpenWindow("Quillor under test", ui::Rgb(200, 100, 50));
  const ScreenPoint places[] = {{10, 20}, {0, 0}, {700, 300}, {-50, 40}};
  for (const ScreenPoint& p : places) {
    host_->MoveWindow(p);
    EXPECT_EQ(host_->WindowPosition().x, p.x);
    EXPECT_EQ(host_->WindowPosition().y, p.y);
    int x = std::max(p.x, 0) + 5;
    EXPECT_TRUE(Eventually([&] { return host_->GetPixel(x, p.y + 5) == ui::Rgb(200, 100, 50); }))
        << p.x << "," << p.y;
  }
}

TEST_F(MainWindowTest, AlphaIsAppliedBeforeAndAfterTheWindowShows) {
  platform::WindowDesign design{"Quillor alpha", kWidth, kHeight, nullptr};
  ASSERT_TRUE(host_->CreateMainWindow(design));
  EXPECT_TRUE(host_->SetWindowAlpha(0));
  host_->Present(ui::Image(kWidth, kHeight, ui::Rgb(1, 1, 1)));
  platform::WindowHandle own = host_->FindWindowA("Quillor alpha");
  ASSERT_TRUE(own);
  // The opacity a compositor reads, once the requests have gone out.
  auto opacity = [&] {
    Drain();
    return session_.Property32(own.value, "_NET_WM_WINDOW_OPACITY");
  };
  EXPECT_TRUE(Eventually([&] { return opacity() == std::vector<unsigned long>{0}; }));
  EXPECT_TRUE(host_->SetWindowAlpha(255));
  // Fully opaque: no property at all.
  EXPECT_TRUE(Eventually([&] { return opacity().empty(); }));
  EXPECT_TRUE(host_->SetWindowAlpha(128));
  EXPECT_TRUE(Eventually([&] {
    std::vector<unsigned long> half = opacity();
    return half.size() == 1 && std::abs(static_cast<double>(half[0]) / 0xFFFFFFFFu - 128.0 / 255.0) < 0.001;
  }));
}

TEST_F(MainWindowTest, CarriesItsTitleAndIconForTheTaskBar) {
  ui::Image icon(32, 32, ui::Rgb(0, 200, 0));
  icon.Set(0, 0, ui::Rgb(0x10, 0x20, 0x80));
  platform::WindowDesign design{"Quillor 1.1", kWidth, kHeight, &icon};
  ASSERT_TRUE(host_->CreateMainWindow(design));
  host_->Present(ui::Image(kWidth, kHeight));
  platform::WindowHandle own = host_->FindWindowA("Quillor 1.1");
  ASSERT_TRUE(own);
  std::vector<unsigned long> icons = session_.Property32(own.value, "_NET_WM_ICON");
  ASSERT_EQ(icons.size(), 2u + 32 * 32);
  EXPECT_EQ(icons[0], 32u);
  EXPECT_EQ(icons[1], 32u);
  // ARGB, opaque.
  EXPECT_EQ(icons[2], 0xFF102080u);
  EXPECT_EQ(icons[3], 0xFF00C800u);
}

TEST_F(MainWindowTest, BeforeAWindowExistsNothingBreaks) {
  host_->Present(ui::Image(kWidth, kHeight));
  EXPECT_FALSE(host_->SetWindowAlpha(10));
  host_->MinimizeWindow();
  host_->MoveWindow({5, 5});
  host_->DestroyMainWindow();
  for (const platform::WindowDesign& bad : {platform::WindowDesign{"Quillor", 0, kHeight, nullptr},
                                          platform::WindowDesign{"Quillor", kWidth, -1, nullptr}}) {
    EXPECT_FALSE(host_->CreateMainWindow(bad));
  }
  platform::WindowDesign good{"Quillor", kWidth, kHeight, nullptr};
  EXPECT_TRUE(host_->CreateMainWindow(good));
  EXPECT_FALSE(host_->CreateMainWindow(good));  // one window
}

TEST_F(MainWindowTest, OddFramesAreIgnored) {
  OpenWindow("Quillor under test", ui::Rgb(9, 9, 9));
  ui::Image broken(kWidth, kHeight);
  broken.pixels.resize(10);
  host_->Present(broken);
  host_->Present(ui::Image());
  ui::Image small(20, 10, ui::Rgb(250, 250, 0));
  host_->Present(small);
  ScreenPoint at = host_->WindowPosition();
  EXPECT_TRUE(Eventually([&] { return host_->GetPixel(at.x + 19, at.y + 9) == ui::Rgb(250, 250, 0); }));
  EXPECT_EQ(host_->GetPixel(at.x + 25, at.y + 25), ui::Rgb(0, 0, 0));
}

}  // namespace
}  // namespace quillor::testing
