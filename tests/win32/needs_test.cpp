// The skips of tests that need a display or xdotool are one statement
// each, as a test may write them under an unbraced if or else.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win32/support/needs.h"

namespace quillor::testing {
namespace {

// DISPLAY set to a name for the test's length, as only HaveDisplay reads it.
class DisplaySet {
 public:
  DisplaySet() {
    char name[256] = {};
    const DWORD length = GetEnvironmentVariableA("DISPLAY", name, sizeof name);
    had_ = length > 0 && length < sizeof name;
    if (had_) before_ = name;
    SetEnvironmentVariableA("DISPLAY", ":0");
  }
  ~DisplaySet() { SetEnvironmentVariableA("DISPLAY", had_ ? before_.c_str() : nullptr); }

 private:
  bool had_ = false;
  std::string before_;
};

TEST(Win32Needs, ASkipUnderAnUnbracedIfIsOneStatement) {
  const DisplaySet display;
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (" << kXdotool << ")";
  for (const bool taken : {false, true}) {
    int branch = 0;
    if (taken) QUILLOR_SKIP_WITHOUT_DISPLAY(); else branch = 2;
    EXPECT_EQ(branch, taken ? 0 : 2) << "display, if taken: " << taken;
    branch = 0;
    if (taken) QUILLOR_SKIP_WITHOUT_XDOTOOL(); else branch = 2;
    EXPECT_EQ(branch, taken ? 0 : 2) << "xdotool, if taken: " << taken;
    branch = 0;
    if (!taken) branch = 1; else QUILLOR_SKIP_WITHOUT_XDOTOOL();
    EXPECT_EQ(branch, taken ? 0 : 1) << "xdotool, else taken: " << taken;
  }
}

}  // namespace
}  // namespace quillor::testing
