// No key-down without the game window, and no key left held down when
// the game or our window goes away in the middle of an unlock script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fade_support.h"
#include "unlock_support.h"

namespace quillor::testing {
namespace {

using fighters::kSecretFighters;
using fighters::SecretFighter;

TEST(UnlockMends, ACloseDuringTheHoldOfSixReleasesIt) {
  UnlockApp app;
  const SecretFighter& ermac = kSecretFighters[1];
  const sim::Millis click = app.Click(kQuietTime, ermac);
  // Button 6 goes down at click + 1550 and would come up at click + 3550.
  app.host.At(click + 2000, [&] { app.ui().Unload(); });
  app.RunClick(click);
  const auto keys = app.host.InjectedKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back().time, click + 2000);
  EXPECT_EQ(keys.back().key, '6');
  EXPECT_TRUE(keys.back().up);
  EXPECT_FALSE(app.host.AnyInjectedKeyDown());
  EXPECT_EQ(app.host.emulator().button6_hold(), 450);
}

TEST(UnlockMends, NoKeyGoesDownAfterTheGameWindowHasGone) {
  for (const sim::Millis gone : {sim::Millis{300}, sim::Millis{1600}, sim::Millis{3575}}) {
    SCOPED_TRACE(gone);
    UnlockApp app;
    const SecretFighter& ermac = kSecretFighters[1];
    const sim::Millis click = app.Click(kQuietTime, ermac);
    app.host.CloseGame(click + gone);
    EXPECT_EQ(app.RunClick(click), click + 4200) << "the script still runs to its end";
    for (const auto& k : app.host.InjectedKeys()) {
      if (!k.up) {
        EXPECT_LT(k.time, click + gone) << "key " << k.key;
      }
    }
    EXPECT_FALSE(app.host.AnyInjectedKeyDown());
    app.RunUntil(click + 5000);
    EXPECT_FALSE(app.form->ScriptRunning);
    EXPECT_EQ(app.form->SwapOrder, "1234");
  }
}

}  // namespace
}  // namespace quillor::testing
