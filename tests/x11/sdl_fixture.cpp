#include "x11/sdl_fixture.h"

namespace quillor::testing {

void SdlHostTest::SetUp() {
  QUILLOR_SKIP_WITHOUT_DISPLAY();
  ASSERT_NE(session_.display(), nullptr);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // Started once and kept: stopping SDL unloads libraries whose memory
  // the leak checker then cannot tell from ours.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  host_ = std::make_unique<platform::LinuxHost>();
}

void SdlHostTest::TearDown() { host_.reset(); }

void SdlHostTest::OpenWindow(const char* title, ui::Color fill) {
  platform::WindowDesign design;
  design.title = title;
  design.width = kWidth;
  design.height = kHeight;
  ASSERT_TRUE(host_->CreateMainWindow(design));
  host_->Present(ui::Image(kWidth, kHeight, fill));
  platform::ScreenPoint at = host_->WindowPosition();
  ASSERT_TRUE(Eventually([&] { return host_->GetPixel(at.x + 1, at.y + 1) == fill; }));
  Drain();
}

std::optional<platform::InputEvent> SdlHostTest::Next(platform::InputEvent::Kind kind, int wait_ms) {
  platform::Millis until = host_->Now() + wait_ms;
  platform::InputEvent event;
  while (host_->Now() < until) {
    host_->WaitForInput(std::min(until, host_->Now() + 50));
    while (host_->PollInput(event)) {
      if (event.kind == kind) return event;
    }
  }
  return std::nullopt;
}

void SdlHostTest::Drain() {
  platform::InputEvent event;
  SDL_PumpEvents();
  while (host_->PollInput(event)) {
  }
}

}  // namespace quillor::testing
