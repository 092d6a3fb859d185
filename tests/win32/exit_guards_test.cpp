// A program on the Win32 host that dies holding a key lets go of it: the
// unhandled-exception filter and the terminate handler release it.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/virtual_key_codes.h"
#include "win32/support/fake_game.h"
#include "win32/support/needs.h"

namespace quillor::testing {
namespace {

TEST(Win32ExitGuards, AProgramThatDiesHoldingAKeyLetsGoOfIt) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  for (const char* how : {"crash", "throw"}) {
    FakeGame game;
    ASSERT_TRUE(game.ready()) << how;
    // The game has the focus before the program starts typing.
    ASSERT_TRUE(game.Focus()) << how;
    std::string command = "\"";
    command.append(ProgramFolder()).append("key_holder.exe\" ").append(how);
    Child holder(command);
    ASSERT_TRUE(holder.started()) << how;
    int code = holder.Wait(15000);
    EXPECT_NE(code, -1) << how;
    EXPECT_NE(code, 7) << how << ": the key never went down";
    EXPECT_NE(code, 0) << how;
    std::vector<KeyMessage> keys = game.Keys(2, 3000);
    ASSERT_EQ(keys.size(), 2u) << how;
    EXPECT_EQ(keys[0], (KeyMessage{'D', platform::kVk6, keys[0].micros})) << how;
    EXPECT_EQ(keys[1], (KeyMessage{'U', platform::kVk6, keys[1].micros})) << how;
    EXPECT_EQ(GetAsyncKeyState(platform::kVk6) & 0x8000, 0) << how;
  }
}

}  // namespace
}  // namespace quillor::testing
