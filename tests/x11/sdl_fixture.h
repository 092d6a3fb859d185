// A Linux host with SDL's video started, for the tests of the program's
// own window, plus a helper that waits for the host's next input event.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/x11/linux_host.h"
#include "x11/x_session.h"

namespace quillor::testing {

class SdlHostTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 229;
  static constexpr int kHeight = 451;

  void SetUp() override;
  void TearDown() override;

  // Creates and shows the window with a frame of one colour.
  void OpenWindow(const char* title = "Quillor under test", ui::Color fill = ui::Rgb(10, 20, 30));
  // Waits for the next input event of `kind`, dropping others.
  std::optional<platform::InputEvent> Next(platform::InputEvent::Kind kind, int wait_ms = 3000);
  // Drops the input pending now.
  void Drain();

  XSession session_;
  std::unique_ptr<platform::LinuxHost> host_;
};

}  // namespace quillor::testing
