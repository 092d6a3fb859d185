// The forward and reverse portrait cross-fades on their 10-ms timers.
#include <gtest/gtest.h>

#include <vector>

#include "fade_support.h"
#include "fighters/secret_fighters.h"
#include "support/sim_app.h"
#include "window/picture_buttons.h"

namespace quillor::testing {
namespace {

using fighters::kSecretFighters;
using fighters::SecretFighter;

class CrossFadeTest : public ::testing::Test {
 protected:
  CrossFadeTest() { UsePatternSources(app.ui()); }

  std::int16_t Percent(const SecretFighter& f) { return app.form.get()->*f.percent; }

  // Starts the fade now and checks each tick's percent and frame against
  // the reference blend, then that no tick follows the last.
  void ExpectFade(const SecretFighter& f, Tmr timer, const std::vector<int>& frames) {
    const sim::Millis start = app.ui().Now();
    app.ui().EnableTimer(timer);
    for (size_t k = 0; k < frames.size(); ++k) {
      app.RunUntil(start + 10 * static_cast<sim::Millis>(k + 1) - 1);
      const int before = Percent(f);
      app.RunUntil(start + 10 * static_cast<sim::Millis>(k + 1));
      ASSERT_EQ(Percent(f), frames[k]) << f.name << " tick " << k + 1 << " (was " << before << ")";
      ASSERT_EQ(Slot(app.ui(), f), ReferenceFrame(Emblem(app.ui(), f), Portrait(app.ui(), f), frames[k]))
          << f.name << " frame " << frames[k];
      EXPECT_EQ(app.ui().TimerEnabled(timer), k + 1 < frames.size()) << f.name << " tick " << k + 1;
    }
    const ui::Image last = Slot(app.ui(), f);
    app.RunUntil(start + 10 * static_cast<sim::Millis>(frames.size()) + 100);
    EXPECT_EQ(Percent(f), frames.back());
    EXPECT_EQ(Slot(app.ui(), f), last);
  }

  SimApp app;
};

TEST_F(CrossFadeTest, ForwardThenReverseDrawExactFramesAndEndOnTheSources) {
  for (const SecretFighter& f : kSecretFighters) {
    ASSERT_EQ(Slot(app.ui(), f), Emblem(app.ui(), f));
    ASSERT_EQ(Percent(f), 0);
    ExpectFade(f, f.forward_timer, kForwardFrames);
    EXPECT_EQ(Slot(app.ui(), f), Portrait(app.ui(), f)) << f.name;
    ExpectFade(f, f.reverse_timer, kReverseFrames);
    EXPECT_EQ(Slot(app.ui(), f), Emblem(app.ui(), f)) << f.name;
    // Back at the start, ready for the next round.
    ExpectFade(f, f.forward_timer, kForwardFrames);
    ExpectFade(f, f.reverse_timer, kReverseFrames);
  }
}

TEST_F(CrossFadeTest, AFadeDrawsOnlyItsOwnSlot) {
  const SecretFighter& ermac = kSecretFighters[1];
  ExpectFade(ermac, ermac.forward_timer, kForwardFrames);
  for (const SecretFighter& f : kSecretFighters) {
    if (&f == &ermac) continue;
    EXPECT_EQ(Slot(app.ui(), f), Emblem(app.ui(), f)) << f.name;
    EXPECT_EQ(Percent(f), 0) << f.name;
  }
}

TEST_F(CrossFadeTest, ThreeReverseFadesRunSideBySide) {
  for (const SecretFighter& f : kSecretFighters) app.ui().EnableTimer(f.forward_timer);
  app.RunUntil(500);
  for (const SecretFighter& f : kSecretFighters) app.ui().EnableTimer(f.reverse_timer);
  for (size_t k = 0; k < kReverseFrames.size(); ++k) {
    app.RunUntil(500 + 10 * static_cast<sim::Millis>(k + 1));
    for (const SecretFighter& f : kSecretFighters) {
      ASSERT_EQ(Percent(f), kReverseFrames[k]) << f.name;
      ASSERT_EQ(Slot(app.ui(), f), ReferenceFrame(Emblem(app.ui(), f), Portrait(app.ui(), f), kReverseFrames[k])) << f.name;
    }
  }
  for (const SecretFighter& f : kSecretFighters) EXPECT_FALSE(app.ui().TimerEnabled(f.reverse_timer));
}

TEST_F(CrossFadeTest, EnablingARunningFadeAgainChangesNothing) {
  const SecretFighter& mileena = kSecretFighters[0];
  app.RunUntil(1000);
  app.ui().EnableTimer(mileena.forward_timer);
  app.RunUntil(1005);
  app.ui().EnableTimer(mileena.forward_timer);
  app.RunUntil(1010);
  EXPECT_EQ(Percent(mileena), 7);
  app.RunUntil(1135);
  app.ui().EnableTimer(mileena.forward_timer);
  app.RunUntil(1140);
  EXPECT_EQ(Percent(mileena), 100);
  app.RunUntil(1200);
  EXPECT_EQ(Percent(mileena), 100);
  EXPECT_EQ(Slot(app.ui(), mileena), Portrait(app.ui(), mileena));
}

// A fade started off its usual percent (nothing in the program does so)
// stops at the first step past its end and never leaves 0..100.
TEST_F(CrossFadeTest, FadesStartedOffTheirStartStayInRange) {
  const SecretFighter& subzero = kSecretFighters[2];
  struct Case {
    std::int16_t start;
    bool forward;
    std::int16_t end;
    int ticks;
  };
  const Case cases[] = {
      {95, true, 100, 1}, {100, true, 100, 1}, {32767, true, 100, 1}, {-32768, true, 100, 4696},
      {5, false, 0, 1},   {0, false, 0, 1},    {-32768, false, 0, 1}, {32767, false, 0, 4681},
  };
  for (const Case& c : cases) {
    const sim::Millis t = app.ui().Now();
    app.form.get()->*subzero.percent = c.start;
    const Tmr timer = c.forward ? subzero.forward_timer : subzero.reverse_timer;
    app.ui().EnableTimer(timer);
    app.RunUntil(t + 10 * c.ticks - 1);
    EXPECT_TRUE(app.ui().TimerEnabled(timer)) << c.start;
    app.RunUntil(t + 10 * c.ticks);
    EXPECT_FALSE(app.ui().TimerEnabled(timer)) << c.start;
    EXPECT_EQ(Percent(subzero), c.end) << c.start;
    EXPECT_EQ(Slot(app.ui(), subzero), c.end == 100 ? Portrait(app.ui(), subzero) : Emblem(app.ui(), subzero)) << c.start;
  }
}

// The highlighted and normal pictures of the main page's caption buttons,
// winner buttons and tabs, as a hover could have left them.
struct Shown {
  Ctl id;
  bool shown;
};
const Shown kHoverState[] = {
    {ctl::cmdErmac1, false},  {ctl::cmdErmac2, true},    {ctl::cmdTemple2, true},   {ctl::cmdJadesDesert1, false},
    {ctl::cmdJadesDesert2, true}, {ctl::Picture12, false}, {ctl::Picture2, true},   {ctl::Picture13, false},
    {ctl::Picture41, true},  {ctl::cmd3Left, true},      {ctl::cmdHelp1, false},    {ctl::cmdHelp2, true},
};

class FadeEndTest : public CrossFadeTest {
 protected:
  // Starts a fade from `percent` and, 5 ms later, leaves the hover state.
  sim::Millis StartFadeUnderHover(const SecretFighter& f, Tmr timer, std::int16_t percent) {
    app.form.get()->*f.percent = percent;
    const sim::Millis start = app.ui().Now();
    app.ui().EnableTimer(timer);
    app.RunUntil(start + 5);
    for (const Shown& s : kHoverState) app.ui().SetVisible(s.id, s.shown);
    return start;
  }
  void ExpectStillHovered(const char* when) {
    for (const Shown& s : kHoverState) {
      EXPECT_EQ(app.ui().Visible(s.id), s.shown) << app.ui().control(s.id).name << " " << when;
    }
  }
};

TEST_F(FadeEndTest, ForwardEndResetsTheButtonHighlightsButNotMinimizeWinnersOrTabs) {
  for (const SecretFighter& f : kSecretFighters) {
    const sim::Millis start = StartFadeUnderHover(f, f.forward_timer, 0);
    app.RunUntil(start + 130);
    ExpectStillHovered("after the 13th tick");
    app.RunUntil(start + 140);
    for (const window::PictureButton& b : window::kPictureButtons) {
      EXPECT_TRUE(app.ui().Visible(b.normal)) << f.name << " " << app.ui().control(b.normal).name;
      EXPECT_FALSE(app.ui().Visible(b.highlighted)) << f.name << " " << app.ui().control(b.highlighted).name;
    }
    EXPECT_TRUE(app.ui().Visible(ctl::Picture12));
    EXPECT_FALSE(app.ui().Visible(ctl::Picture2));
    EXPECT_TRUE(app.ui().Visible(ctl::Picture41)) << "the minimize button keeps its highlight";
    EXPECT_FALSE(app.ui().Visible(ctl::Picture13));
    EXPECT_TRUE(app.ui().Visible(ctl::cmd3Left));
    EXPECT_TRUE(app.ui().Visible(ctl::cmdHelp2));
    EXPECT_FALSE(app.ui().Visible(ctl::cmdHelp1));
  }
}

TEST_F(FadeEndTest, ReverseEndLeavesTheHighlightsAlone) {
  for (const SecretFighter& f : kSecretFighters) {
    const sim::Millis start = StartFadeUnderHover(f, f.reverse_timer, 100);
    app.RunUntil(start + 200);
    EXPECT_EQ(Percent(f), 0);
    ExpectStillHovered("after the reverse fade");
  }
}

}  // namespace
}  // namespace quillor::testing
