// What the win32 tests need of the Unix side around wine: an X display for
// any window, and xdotool to drive quillor.exe as a person would. Without
// them a test skips and says why.
#pragma once

#include <windows.h>

namespace quillor::testing {

// xdotool as a Unix path, and as wine sees it.
inline constexpr char kXdotool[] = "/usr/bin/xdotool";
inline constexpr char kXdotoolOnZ[] = "Z:\\usr\\bin\\xdotool";

inline bool HaveDisplay() {
  char name[256] = {};
  DWORD length = GetEnvironmentVariableA("DISPLAY", name, sizeof name);
  return length > 0 && length < sizeof name;
}

inline bool HaveXdotool() { return GetFileAttributesA(kXdotoolOnZ) != INVALID_FILE_ATTRIBUTES; }

// Use in tests that include gtest.
#define QUILLOR_SKIP_WITHOUT_DISPLAY() \
  if (!::quillor::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set"
#define QUILLOR_SKIP_WITHOUT_XDOTOOL()                                    \
  QUILLOR_SKIP_WITHOUT_DISPLAY();                                         \
  if (!::quillor::testing::HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (" << ::quillor::testing::kXdotool << ")"

}  // namespace quillor::testing
