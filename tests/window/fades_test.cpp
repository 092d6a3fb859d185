// The window alpha, the fade-in with the start sound, the fade-out with the
// close sound, and the sounds' drop rule.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/keys.h"
#include "platform/resources.h"
#include "window/alpha.h"
#include "window/sound.h"
#include "window_test.h"

namespace quillor::testing {
namespace {

using Alpha = sim::SimHost::AlphaRecord;

constexpr sim::Millis kStartSoundLength = 1456;  // 279480 bytes at 192000 bytes a second
constexpr sim::Millis kCloseSoundLength = 1923;  // 369332 bytes

std::vector<std::pair<sim::Millis, int>> Log(const std::vector<Alpha>& log, sim::Millis from = 0) {
  std::vector<std::pair<sim::Millis, int>> out;
  for (const Alpha& a : log) {
    if (a.time >= from) out.emplace_back(a.time, a.alpha);
  }
  return out;
}

// The fade-out's 51 values, one every 20 ms after the click.
std::vector<std::pair<sim::Millis, int>> FadeOut(sim::Millis click) {
  std::vector<std::pair<sim::Millis, int>> out;
  for (int tick = 1; tick <= 51; ++tick) out.emplace_back(click + 20 * tick, 255 - 5 * tick);
  return out;
}

class Fades : public WindowTest {
 protected:
  // Closes the window with the main page's close button; returns the
  // time of the click.
  sim::Millis CloseAt(sim::Millis click, Ctl close_normal = ctl::Picture12) {
    RunUntil(click - 3);
    HoverAndClick(close_normal);
    EXPECT_EQ(Now(), click);
    return click;
  }
  size_t Bytes(const char* name) { return resources::Find(name).size(); }
};

TEST_F(Fades, TheWindowOpensCentredAndFullyTransparent) {
  EXPECT_TRUE(app().host.window_created());
  EXPECT_EQ(app().host.window_design().title, "Quillor 1.1");
  EXPECT_EQ(app().host.window_design().width, 229);
  EXPECT_EQ(app().host.window_design().height, 451);
  EXPECT_EQ(app().host.WindowPosition().x, (sim::SimHost::kScreenWidth - 229) / 2);
  EXPECT_EQ(app().host.WindowPosition().y, (sim::SimHost::kScreenHeight - 451) / 2);
  EXPECT_EQ(ui().Left(), app().host.WindowPosition().x * 15);
  EXPECT_EQ(Log(app().host.alpha_log()), (std::vector<std::pair<sim::Millis, int>>{{0, 0}}));
  EXPECT_TRUE(ui().TimerEnabled(tmrFadeIn));
  EXPECT_FALSE(ui().TimerEnabled(tmrFadeOut));
  EXPECT_EQ(form().FadeInAlpha, 0);
  EXPECT_EQ(form().FadeOutAlpha, 255);
  for (Ctl page : {ctl::frmHelp, ctl::frmOptions}) {
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(ui().control(page).left, 0);
    EXPECT_EQ(ui().control(page).top, 0);
  }
  EXPECT_TRUE(app().host.sounds().empty());
}

TEST_F(Fades, TheFadeInTakes51TicksOf10MsAndEndsWithTheStartSound) {
  RunUntil(1000);
  std::vector<std::pair<sim::Millis, int>> want{{0, 0}};
  for (int tick = 1; tick <= 51; ++tick) want.emplace_back(10 * tick, 5 * tick);
  EXPECT_EQ(Log(app().host.alpha_log()), want);
  EXPECT_FALSE(ui().TimerEnabled(tmrFadeIn));
  ASSERT_EQ(app().host.sounds().size(), 1u);
  const auto& start = app().host.sounds()[0];
  EXPECT_EQ(start.time, 510);
  EXPECT_TRUE(start.played);
  EXPECT_EQ(start.bytes, Bytes("sounds/101.wav"));
  EXPECT_EQ(start.until, 510 + kStartSoundLength);
}

TEST_F(Fades, EveryCloseButtonFadesOutAndUnloadsOn52ndTick) {
  struct Case {
    const char* page;
    Ctl tab;  // the main page's tab that opens the page, or the page itself
    Ctl close;
  };
  const Case kCases[] = {
      {"main", ctl::Form1, ctl::Picture12},
      {"Help", ctl::cmdHelp1, ctl::HelpClose1},
      {"Options", ctl::cmdOptions1, ctl::OptionsClose1},
  };
  for (const Case& c : kCases) {
    Restart();
    RunUntil(2500);  // the start sound has ended
    if (c.tab != ctl::Form1) HoverAndClick(c.tab);
    const sim::Millis click = CloseAt(3000, c.close);
    EXPECT_TRUE(ui().TimerEnabled(tmrFadeOut)) << c.page;
    ASSERT_EQ(app().host.sounds().size(), 2u) << c.page;
    EXPECT_EQ(app().host.sounds()[1].time, click);
    EXPECT_TRUE(app().host.sounds()[1].played);
    EXPECT_EQ(app().host.sounds()[1].bytes, Bytes("sounds/105.wav"));
    RunUntil(click + 1039);
    EXPECT_EQ(Log(app().host.alpha_log(), click), FadeOut(click)) << c.page;
    EXPECT_FALSE(app().host.window_destroyed()) << c.page;
    RunUntil(click + 1040);
    EXPECT_TRUE(app().host.window_destroyed()) << c.page;
    EXPECT_TRUE(ui().unloaded());
    EXPECT_EQ(app().host.alpha_log().back().alpha, 0) << "the last value never flashes the window opaque";
    EXPECT_EQ(form().FadeOutAlpha, -5);
    EXPECT_FALSE(ui().TimerEnabled(tmrFadeOut));
  }
}

TEST_F(Fades, ACloseClickDuringTheFadeInFadesOutWithoutFlickerAndDropsTheStartSound) {
  const sim::Millis click = CloseAt(200);
  RunUntil(click + 2000);
  // Up to the click the fade-in, then the fade-out alone.
  std::vector<std::pair<sim::Millis, int>> want{{0, 0}};
  for (int tick = 1; tick <= 19; ++tick) want.emplace_back(10 * tick, 5 * tick);
  const auto fade_out = FadeOut(click);
  want.insert(want.end(), fade_out.begin(), fade_out.end());
  EXPECT_EQ(Log(app().host.alpha_log()), want);
  EXPECT_TRUE(app().host.window_destroyed());
  ASSERT_EQ(app().host.sounds().size(), 2u);
  EXPECT_EQ(app().host.sounds()[0].time, click);  // the close sound plays
  EXPECT_TRUE(app().host.sounds()[0].played);
  EXPECT_EQ(app().host.sounds()[1].time, 510);  // the fade-in still ends at 255
  EXPECT_EQ(app().host.sounds()[1].bytes, Bytes("sounds/101.wav"));
  EXPECT_FALSE(app().host.sounds()[1].played) << "dropped while the close sound plays";
  EXPECT_EQ(form().FadeInAlpha, 255);
}

TEST_F(Fades, ACloseClickWhileTheStartSoundPlaysLeavesItPlayingAndItsBytesIntact) {
  RunUntil(600);
  const std::vector<std::uint8_t>* start_bytes = form().SoundBuffer.at(window::kStartSound).get();
  const auto resource = resources::Find("sounds/101.wav");
  const sim::Millis click = CloseAt(1000);
  RunUntil(click + 1040);
  ASSERT_EQ(app().host.sounds().size(), 2u);
  EXPECT_TRUE(app().host.sounds()[0].played);
  EXPECT_EQ(app().host.sounds()[0].until, 510 + kStartSoundLength);
  EXPECT_FALSE(app().host.sounds()[1].played);
  EXPECT_EQ(form().SoundBuffer.at(window::kStartSound).get(), start_bytes);
  EXPECT_TRUE(std::equal(start_bytes->begin(), start_bytes->end(), resource.begin(), resource.end()));
  EXPECT_EQ(Log(app().host.alpha_log(), click), FadeOut(click));
  EXPECT_TRUE(app().host.window_destroyed());
}

TEST_F(Fades, FurtherClicksDuringTheFadeOutChangeNothingAndMinimizeStillWorks) {
  const sim::Millis click = CloseAt(2500);
  RunUntil(click + 600);  // no double-click
  Nudge();
  Click();  // close again
  Hover(ctl::Picture13);
  Nudge();
  Click();  // minimize
  RunUntil(click + 1040);
  EXPECT_EQ(Log(app().host.alpha_log(), click), FadeOut(click));
  EXPECT_TRUE(app().host.window_destroyed());
  EXPECT_EQ(app().host.minimize_count(), 1);
  ASSERT_EQ(app().host.sounds().size(), 3u);
  EXPECT_TRUE(app().host.sounds()[1].played);
  EXPECT_FALSE(app().host.sounds()[2].played) << "the first close sound still plays";
}

TEST_F(Fades, WithoutLayeredWindowsOrASoundDeviceEverythingElseRunsAsUsual) {
  struct Case {
    bool alpha;
    bool sound;
  };
  for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    Restart([&](sim::SimHost& host) {
      host.set_alpha_supported(c.alpha);
      host.set_sound_device(c.sound);
    });
    const sim::Millis click = CloseAt(3000);
    RunUntil(click + 1039);
    EXPECT_FALSE(app().host.window_destroyed());
    RunUntil(click + 1040);
    EXPECT_TRUE(app().host.window_destroyed());
    EXPECT_EQ(app().host.alpha_log().empty(), !c.alpha);
    ASSERT_EQ(app().host.sounds().size(), 2u);
    EXPECT_EQ(app().host.sounds()[0].time, 510);
    EXPECT_EQ(app().host.sounds()[0].played, c.sound);
    EXPECT_EQ(app().host.sounds()[1].played, c.sound);
  }
}

TEST_F(Fades, SetWindowAlphaChecksTheRangeBeforeTouchingTheWindow) {
  struct Case {
    std::int16_t alpha;
    std::int32_t result;
  };
  const Case kCases[] = {
      {0, window::kAlphaApplied},     {255, window::kAlphaApplied}, {128, window::kAlphaApplied},
      {-5, window::kAlphaOutOfRange}, {256, window::kAlphaOutOfRange}, {-1, window::kAlphaOutOfRange},
      {std::numeric_limits<std::int16_t>::min(), window::kAlphaOutOfRange},
      {std::numeric_limits<std::int16_t>::max(), window::kAlphaOutOfRange},
  };
  for (const Case& c : kCases) {
    const size_t before = app().host.alpha_log().size();
    EXPECT_EQ(window::SetWindowAlpha(form(), c.alpha), c.result) << c.alpha;
    if (c.result == window::kAlphaApplied) {
      ASSERT_EQ(app().host.alpha_log().size(), before + 1);
      EXPECT_EQ(app().host.alpha_log().back().alpha, c.alpha);
    } else {
      EXPECT_EQ(app().host.alpha_log().size(), before) << c.alpha;
    }
  }
  app().host.set_alpha_supported(false);
  EXPECT_EQ(window::SetWindowAlpha(form(), 100), window::kAlphaUnsupported);
  EXPECT_EQ(window::SetWindowAlpha(form(), 300), window::kAlphaOutOfRange);
}

TEST_F(Fades, EachSoundIdKeepsItsOwnBytesAndAnUnknownIdIsSilence) {
  RunUntil(3000);
  for (std::int16_t id : {window::kMileenaSound, window::kErmacSound, window::kSubZeroSound, window::kCloseSound}) {
    window::PlayResourceSound(form(), id);
  }
  ASSERT_EQ(form().SoundBuffer.size(), 5u);
  for (const auto& [id, bytes] : form().SoundBuffer) {
    const auto resource = resources::Find("sounds/" + std::to_string(id) + ".wav");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), resource.begin(), resource.end())) << id;
  }
  // Asked again, a sound reuses its bytes.
  const auto* mileena = form().SoundBuffer.at(window::kMileenaSound).get();
  window::PlayResourceSound(form(), window::kMileenaSound);
  EXPECT_EQ(form().SoundBuffer.at(window::kMileenaSound).get(), mileena);
  const size_t requests = app().host.sounds().size();
  for (std::int16_t id : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{106}, std::int16_t{32767}}) {
    window::PlayResourceSound(form(), id);
  }
  EXPECT_EQ(app().host.sounds().size(), requests);
  EXPECT_EQ(form().SoundBuffer.size(), 5u);
}

TEST_F(Fades, AScriptWaitingWhenTheWindowUnloadsLeavesNoKeyDown) {
  app().host.OpenGame(0);
  RunUntil(2500);
  // A script that holds a key through a long wait.
  ui().OnClick(ctl::cmdDarkKombat2, [this] {
    engine::SendKeyDown(form(), platform::kVk4);
    engine::Sleep2000(form());
    engine::SendKeyUp(form(), platform::kVk4);
  });
  // The person clicks the script's button, then the close button while the
  // script waits.
  app().HoverAndClick(2600, ctl::cmdDarkKombat1);
  app().HoverAndClick(2700, ctl::Picture12);
  bool held_during_fade = false;
  app().host.At(3500, [&] { held_during_fade = app().host.KeyDown(platform::kVk4); });
  RunUntil(6000);
  EXPECT_TRUE(held_during_fade);
  EXPECT_TRUE(app().host.window_destroyed());
  EXPECT_TRUE(ui().unloaded());
  EXPECT_EQ(Log(app().host.alpha_log(), 2702), FadeOut(2702));
  EXPECT_FALSE(app().host.AnyInjectedKeyDown());
}

}  // namespace
}  // namespace quillor::testing
