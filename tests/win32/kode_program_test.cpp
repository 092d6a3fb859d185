// quillor.exe under wine with the fake game: a person hovers the Dark
// Kombat button and clicks it at the X level (xdotool); the game receives
// the kode's presses on both sides and F5 back to where it started. A
// close in the middle of it leaves no key down.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/sim/sim_emulator.h"
#include "platform/virtual_key_codes.h"
#include "win32/support/fake_game.h"
#include "win32/support/needs.h"
#include "win32/support/program_session.h"

namespace quillor::testing {
namespace {

using sim::Side;

void ExpectNoKeyDown() {
  for (int vk : {platform::kVkF5, platform::kVk1, platform::kVk2, platform::kVk3, platform::kVk4, platform::kVk5,
                 platform::kVk6}) {
    EXPECT_EQ(GetAsyncKeyState(vk) & 0x8000, 0) << vk;
  }
}

// The game and the program, and a click on Dark Kombat.
class KodeProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLOR_SKIP_WITHOUT_XDOTOOL();
    game_ = std::make_unique<FakeGame>();
    ASSERT_TRUE(game_->ready());
    program_ = std::make_unique<ProgramSession>();
    ASSERT_TRUE(program_->started()) << "needs quillor.exe on wine's X display";
    ASSERT_TRUE(program_->Click(ctl::cmdDarkKombat1));
  }

  std::unique_ptr<FakeGame> game_;
  std::unique_ptr<ProgramSession> program_;
};

TEST_F(KodeProgram, AClickTypesTheKodeIntoTheGameOnBothSides) {
  // 13 F5 taps, 22 presses on the left and 8 on the right: about 5.3 s.
  const std::vector<KeyMessage> keys = game_->Keys(86, 20000);
  sim::SimEmulator replay;
  for (const KeyMessage& key : keys) {
    if (key.kind != 'd') replay.Receive(0, key.virtual_key, key.kind == 'U');
  }
  EXPECT_EQ(Downs(keys).size(), 43u);
  EXPECT_EQ(keys.size(), 86u);
  EXPECT_EQ(replay.KodeDigits(Side::kLeft), (std::array<int, 3>{6, 8, 8}));
  EXPECT_EQ(replay.KodeDigits(Side::kRight), (std::array<int, 3>{4, 2, 2}));
  EXPECT_EQ(replay.f5_presses(), 13);
  EXPECT_EQ(replay.order(), "1234");

  EXPECT_EQ(program_->Close(), 0);
  ExpectNoKeyDown();
}

TEST_F(KodeProgram, ACloseInTheMiddleOfAKodeLeavesNoKeyDown) {
  ASSERT_GE(game_->Keys(21, 20000).size(), 21u);  // a key is down now or soon
  EXPECT_EQ(program_->Close(), 0);
  ExpectNoKeyDown();
  // Every key the game saw go down came up again.
  std::array<int, 256> down{};
  for (const KeyMessage& key : game_->Keys()) {
    if (key.kind == 'D') ++down[static_cast<size_t>(key.virtual_key)];
    if (key.kind == 'U') --down[static_cast<size_t>(key.virtual_key)];
  }
  for (size_t vk = 0; vk < down.size(); ++vk) EXPECT_EQ(down[vk], 0) << vk;
}

}  // namespace
}  // namespace quillor::testing
