// A key-up Windows refused leaves the key noted as held until one goes
// out: tried again at once, and by the next key-up or ReleaseHeldKeys.
#include <gtest/gtest.h>

#include <vector>

#include "platform/virtual_key_codes.h"
#include "platform/win32/held_keys.h"

namespace quillor::testing {
namespace {

namespace win32 = platform::win32;

// The injector's script: key-ups to refuse before one goes out.
int g_refuse_ups = 0;
std::vector<int> g_sent_ups;  // virtual keys whose key-up went out

bool ScriptedInjector(std::uint8_t virtual_key, bool key_up) {
  if (!key_up) return true;
  if (g_refuse_ups > 0) {
    --g_refuse_ups;
    return false;
  }
  g_sent_ups.push_back(virtual_key);
  return true;
}

class KeyUpRetry : public ::testing::Test {
 protected:
  void SetUp() override {
    g_refuse_ups = 0;
    g_sent_ups.clear();
    win32::SetKeyInjectorForTest(ScriptedInjector);
  }
  void TearDown() override {
    g_refuse_ups = 0;
    win32::ReleaseHeldKeys();
    win32::SetKeyInjectorForTest(nullptr);
  }
};

struct RefusalCase {
  int refused;
  bool sent;  // SendKey's answer for the key-up
  bool held;  // noted as held after it
};

TEST_F(KeyUpRetry, AKeyIsLetGoOfOnlyOnceItsKeyUpWentOut) {
  const RefusalCase cases[] = {
      {0, true, false},
      {1, true, false},
      {2, true, false},
      {3, false, true},
      {50, false, true},
  };
  for (const RefusalCase& c : cases) {
    g_sent_ups.clear();
    ASSERT_TRUE(win32::SendKey(platform::kVk6, false));
    g_refuse_ups = c.refused;
    EXPECT_EQ(win32::SendKey(platform::kVk6, true), c.sent) << c.refused;
    EXPECT_EQ(win32::KeyHeld(platform::kVk6), c.held) << c.refused;
    EXPECT_EQ(g_sent_ups, c.sent ? std::vector<int>{54} : std::vector<int>{}) << c.refused;
    // Windows takes key-ups again: the next one lets go.
    g_refuse_ups = 0;
    win32::SendKey(platform::kVk6, true);
    EXPECT_FALSE(win32::KeyHeld(platform::kVk6)) << c.refused;
  }
}

TEST_F(KeyUpRetry, ReleasingKeepsAKeyWhoseKeyUpWasRefusedForTheNextTry) {
  ASSERT_TRUE(win32::SendKey(platform::kVk3, false));
  ASSERT_TRUE(win32::SendKey(platform::kVkF5, false));
  g_refuse_ups = 100;
  win32::ReleaseHeldKeys();
  EXPECT_TRUE(win32::KeyHeld(platform::kVk3));
  EXPECT_TRUE(win32::KeyHeld(platform::kVkF5));
  EXPECT_TRUE(g_sent_ups.empty());

  g_refuse_ups = 0;
  win32::ReleaseHeldKeys();
  EXPECT_FALSE(win32::AnyKeyHeld());
  EXPECT_EQ(g_sent_ups, (std::vector<int>{51, 116}));
}

}  // namespace
}  // namespace quillor::testing
