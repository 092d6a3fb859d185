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

// Use in tests that include gtest. Each is one statement, safe under an
// unbraced if or else: the switch keeps a following else off the inner
// if, as gtest's own assertions do.
#define QUILLOR_SKIP_WITHOUT_DISPLAY()          \
  switch (0)                                    \
  case 0:                                       \
  default:                                      \
    if (::quillor::testing::HaveDisplay()) {    \
    } else                                      \
      GTEST_SKIP() << "DISPLAY is not set"
#define QUILLOR_SKIP_WITHOUT_XDOTOOL()                                   \
  switch (0)                                                             \
  case 0:                                                                \
  default:                                                               \
    if (!::quillor::testing::HaveDisplay())                              \
      GTEST_SKIP() << "DISPLAY is not set";                              \
    else if (::quillor::testing::HaveXdotool()) {                        \
    } else                                                               \
      GTEST_SKIP() << "xdotool is not installed (" << ::quillor::testing::kXdotool << ")"

}  // namespace quillor::testing
