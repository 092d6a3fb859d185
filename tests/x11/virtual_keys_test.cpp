// Which X keysym stands for each Windows virtual key.
#include "platform/x11/virtual_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace quillor::testing {
namespace {

using platform::x11::KeysymForVirtualKey;

TEST(VirtualKeys, KeysTheGameLinkUses) {
  struct Case {
    int vk;
    std::uint32_t keysym;
  };
  const Case cases[] = {{49, XK_1},     {50, XK_2},    {51, XK_3},        {52, XK_4},       {53, XK_5},
                        {54, XK_6},     {114, XK_F3},  {116, XK_F5},      {0x30, XK_0},     {0x39, XK_9},
                        {'A', XK_a},    {'Z', XK_z},   {0x70, XK_F1},     {0x87, XK_F24},   {0x0D, XK_Return},
                        {0x20, XK_space}, {0x1B, XK_Escape}, {0x25, XK_Left}, {0x60, XK_KP_0}, {0x69, XK_KP_9},
                        {0xA1, XK_Shift_R}, {0xBD, XK_minus}, {0xDE, XK_apostrophe}};
  for (const Case& c : cases) EXPECT_EQ(KeysymForVirtualKey(c.vk), c.keysym) << c.vk;
}

TEST(VirtualKeys, CodesWithoutAKeyHaveNoKeysym) {
  for (int vk : {-1, 0, 0x01, 0x07, 0x3A, 0x40, 0x88, 0xFF, 256, 100000}) {
    EXPECT_EQ(KeysymForVirtualKey(vk), 0u) << vk;
  }
}

}  // namespace
}  // namespace quillor::testing
