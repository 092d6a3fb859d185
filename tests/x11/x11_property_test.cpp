// A window property is read only as the type asked for, or as any type.
#include <gtest/gtest.h>
// After gtest: Xlib's macros would clash with its names.
#include <X11/Xatom.h>

#include "platform/x11/x11_property.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using platform::x11::ReadProperty;

TEST(ReadProperty, AnswersOnlyForTheTypeAskedFor) {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  XSession session;
  Display* x = session.display();
  ASSERT_NE(x, nullptr);
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  const Atom name = XInternAtom(x, "_QUILLOR_TEST_VALUE", False);
  const long value = 42;
  XChangeProperty(x, window, name, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&value),
                  1);

  EXPECT_FALSE(ReadProperty(x, window, name, XA_INTEGER, 1).has_value());
  const auto cardinal = ReadProperty(x, window, name, XA_CARDINAL, 1);
  ASSERT_TRUE(cardinal.has_value());
  EXPECT_EQ(cardinal->longs, std::vector<unsigned long>{42});
  const auto any = ReadProperty(x, window, name, AnyPropertyType, 1);
  ASSERT_TRUE(any.has_value());
  EXPECT_EQ(any->type, static_cast<Atom>(XA_CARDINAL));
  EXPECT_EQ(any->longs, std::vector<unsigned long>{42});
  XDestroyWindow(x, window);
}

}  // namespace
}  // namespace quillor::testing
