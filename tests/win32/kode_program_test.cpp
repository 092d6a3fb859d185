// quillor.exe under wine with the fake game: a person hovers the Dark
// Kombat button and clicks it at the X level (xdotool); the game receives
// the kode's presses on both sides and F5 back to where it started. A
// close in the middle of it leaves no key down.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>

#include "platform/game_window.h"
#include "platform/sim/sim_emulator.h"
#include "platform/virtual_key_codes.h"
#include "platform/win32/win32_host.h"
#include "support/sim_app.h"
#include "win32/fake_game.h"

namespace quillor::testing {
namespace {

using sim::Side;

constexpr char kXdotool[] = "/usr/bin/xdotool";

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Runs xdotool with `arguments` on wine's X display.
int Xdotool(const std::string& arguments) {
  std::string command = kXdotool;
  command.append(" ").append(arguments);
  return RunUnix(command);
}

// Moves the X pointer as a person does.
void MovePointer(int x, int y) { Xdotool("mousemove " + std::to_string(x) + ' ' + std::to_string(y)); }

// The program running, its window on the screen and the game seen.
class ProgramWithGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Xdotool("version"), 0) << "needs xdotool on the X display wine uses";
    MovePointer(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    ASSERT_TRUE(game_.ready());
    std::string command = "\"";
    command.append(ProgramFolder()).append(QUILLOR_PROGRAM).append("\"");
    program_ = std::make_unique<Child>(command);
    ASSERT_TRUE(program_->started());
    ASSERT_TRUE(Eventually([&] { return static_cast<bool>(probe_.FindWindowA("Quillor 1.1")); }, 15000));
    window_ = reinterpret_cast<HWND>(probe_.FindWindowA("Quillor 1.1").value);
    // Let the game-window watcher see the game before the click.
    Pause(1200);
  }

  // Hovers the button, then clicks it.
  void ClickDarkKombat() {
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(window_, &rect));
    const SimApp designed(/*start=*/false);
    const int x = rect.left + designed.CenterX(ctl::cmdDarkKombat1);
    const int y = rect.top + designed.CenterY(ctl::cmdDarkKombat1);
    MovePointer(x, y);
    Pause(150);
    MovePointer(x + 1, y);
    Pause(150);
    ASSERT_EQ(Xdotool("click 1"), 0);
  }

  void ExpectNoKeyDown() {
    for (int vk : {platform::kVkF5, platform::kVk1, platform::kVk2, platform::kVk3, platform::kVk4, platform::kVk5,
                   platform::kVk6}) {
      EXPECT_EQ(GetAsyncKeyState(vk) & 0x8000, 0) << vk;
    }
  }

  FakeGame game_;
  platform::Win32Host probe_;  // finds windows
  std::unique_ptr<Child> program_;
  HWND window_ = nullptr;
};

TEST_F(ProgramWithGame, AClickTypesTheKodeIntoTheGameOnBothSides) {
  ClickDarkKombat();
  // 13 F5 taps, 22 presses on the left and 8 on the right: about 5.3 s.
  const std::vector<KeyMessage> keys = game_.Keys(86, 20000);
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

  PostMessageW(window_, WM_CLOSE, 0, 0);
  EXPECT_EQ(program_->Wait(10000), 0);
  ExpectNoKeyDown();
}

TEST_F(ProgramWithGame, ACloseInTheMiddleOfAKodeLeavesNoKeyDown) {
  ClickDarkKombat();
  ASSERT_GE(game_.Keys(21, 20000).size(), 21u);  // a key is down now or soon
  PostMessageW(window_, WM_CLOSE, 0, 0);
  EXPECT_EQ(program_->Wait(10000), 0);
  ExpectNoKeyDown();
  // Every key the game saw go down came up again.
  std::array<int, 256> down{};
  for (const KeyMessage& key : game_.Keys()) {
    if (key.kind == 'D') ++down[static_cast<size_t>(key.virtual_key)];
    if (key.kind == 'U') --down[static_cast<size_t>(key.virtual_key)];
  }
  for (size_t vk = 0; vk < down.size(); ++vk) EXPECT_EQ(down[vk], 0) << vk;
}

}  // namespace
}  // namespace quillor::testing
