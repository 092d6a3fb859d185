// The fixture of a keyboard test: the test's own connection to the server,
// a start from no key down, and every key's auto-repeat put back at the
// end. `Base`: ::testing::Test or a ::testing::TestWithParam.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "x11/keyboard_state.h"
#include "x11/x_session.h"

namespace quillor::testing {

template <typename Base = ::testing::Test>
class KeyboardTest : public Base {
 protected:
  void SetUp() override {
    QUILLOR_SKIP_WITHOUT_DISPLAY();
    ASSERT_NE(session_.display(), nullptr);
    kept_ = std::make_unique<KeyRepeatsKept>(session_.display());
  }
  void TearDown() override { kept_.reset(); }
  _XDisplay* display() const { return session_.display(); }
  unsigned Code(std::uint32_t keysym) const { return KeycodeOf(display(), keysym); }
  bool Down(std::uint32_t keysym) const { return KeysDown(display()).test(Code(keysym)); }
  bool Repeats(std::uint32_t keysym) const { return KeyRepeats(display()).test(Code(keysym)); }
  const KeySet& repeats_before() const { return kept_->before(); }

  XSession session_;
  std::unique_ptr<KeyRepeatsKept> kept_;
};

}  // namespace quillor::testing
