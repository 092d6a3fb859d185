// Drawing one frame: the slot sweeps in from the left, refreshed after
// every tenth column and at the end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/quillor.h"
#include "fade_support.h"
#include "fighters/portrait_frame.h"
#include "platform/sim/sim_host.h"

namespace quillor::testing {
namespace {

using fighters::kSecretFighters;
using fighters::SecretFighter;

// A simulated host that keeps every frame it is shown.
class RecordingHost : public sim::SimHost {
 public:
  void Present(const ui::Image& frame) override {
    sim::SimHost::Present(frame);
    frames.push_back(frame);
  }
  std::vector<ui::Image> frames;
};

class PortraitFrameTest : public ::testing::Test {
 protected:
  PortraitFrameTest() {
    host.set_shows_frames(true);
    form.Start();
    UsePatternSources(form.ui);
    form.ui.Render();
    host.frames.clear();
  }
  RecordingHost host;
  std::unique_ptr<Form1> owned = app::BuildQuillor(host);
  Form1& form = *owned;
};

TEST_F(PortraitFrameTest, FrameSweepsInFromTheLeftWithEightRefreshes) {
  for (const SecretFighter& f : kSecretFighters) {
    host.frames.clear();
    const ui::Image before = Slot(form.ui, f);
    fighters::DrawPortraitFrame(form, f, 50);
    const ui::Image blended = ReferenceFrame(Emblem(form.ui, f), Portrait(form.ui, f), 50);
    ASSERT_EQ(host.frames.size(), 8u) << f.name;
    const int left = ui::TwipsToPixels(form.ui.control(f.slot).left);
    const int top = ui::TwipsToPixels(form.ui.control(f.slot).top);
    const int last_columns[] = {0, 10, 20, 30, 40, 50, 60, 62};
    for (size_t i = 0; i < host.frames.size(); ++i) {
      for (int x = 0; x < blended.width; ++x) {
        const ui::Image& expected = x <= last_columns[i] ? blended : before;
        for (int y = 0; y < blended.height; ++y) {
          ASSERT_EQ(host.frames[i].At(left + x, top + y), expected.At(x, y))
              << f.name << " refresh " << i << " at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(Slot(form.ui, f), blended);
  }
}

TEST_F(PortraitFrameTest, FrameDependsOnlyOnTheSourcesAndTheWeight) {
  const SecretFighter& ermac = kSecretFighters[1];
  fighters::DrawPortraitFrame(form, ermac, 63);
  const ui::Image first = Slot(form.ui, ermac);
  fighters::DrawPortraitFrame(form, ermac, 100);
  fighters::DrawPortraitFrame(form, ermac, 63);
  EXPECT_EQ(Slot(form.ui, ermac), first);
  fighters::DrawPortraitFrame(form, ermac, 0);
  EXPECT_EQ(Slot(form.ui, ermac), Emblem(form.ui, ermac));
}

TEST_F(PortraitFrameTest, SlotTakesTheEmblemSourcesSizeAndOddSourcesNeverCrash) {
  const SecretFighter& subzero = kSecretFighters[2];
  // A slot drawn at another size, and a portrait smaller than the emblem.
  form.ui.Resize(subzero.slot, 300, 300);
  form.ui.control(subzero.slot).picture = std::make_shared<ui::Image>(20, 20);
  form.ui.control(subzero.portrait).picture = std::make_shared<ui::Image>(10, 10, ui::Rgb(200, 100, 0));
  fighters::DrawPortraitFrame(form, subzero, 100);
  EXPECT_EQ(form.ui.control(subzero.slot).width, form.ui.control(subzero.emblem).width);
  EXPECT_EQ(form.ui.control(subzero.slot).height, form.ui.control(subzero.emblem).height);
  const ui::Image& slot = Slot(form.ui, subzero);
  ASSERT_EQ(slot.width, 63);
  ASSERT_EQ(slot.height, 75);
  EXPECT_EQ(slot.At(5, 5), ui::Rgb(200, 100, 0));
  EXPECT_EQ(slot.At(40, 40), Emblem(form.ui, subzero).At(40, 40));
  // No sources at all: nothing is drawn.
  form.ui.control(subzero.emblem).picture = nullptr;
  fighters::DrawPortraitFrame(form, subzero, 50);
  EXPECT_EQ(Slot(form.ui, subzero).At(5, 5), ui::Rgb(200, 100, 0));
}

TEST(PortraitSlots, ShowTheirEmblemSourceAtStart) {
  SimApp app;
  for (const SecretFighter& f : kSecretFighters) {
    EXPECT_EQ(Slot(app.ui(), f), Emblem(app.ui(), f)) << f.name;
    EXPECT_NE(&Slot(app.ui(), f), &Emblem(app.ui(), f)) << f.name << ": the slot draws into an image of its own";
    EXPECT_EQ(app.form.get()->*f.percent, 0);
  }
}

}  // namespace
}  // namespace quillor::testing
