#include "platform/game_link.h"

#include <utility>

namespace quillor::platform {

GameLink::GameLink(Host& host, std::string game_window_title)
    : host_(host), title_(std::move(game_window_title)) {}

bool GameLink::GameWindowExists() { return static_cast<bool>(host_.FindWindowA(title_)); }

bool GameLink::GameWindowMapped() {
  WindowHandle window = host_.FindWindowA(title_);
  return window && !host_.IsIconic(window);
}

bool GameLink::Able(WindowHandle window) {
  return window && !host_.IsIconic(window) && host_.GetForegroundWindow() == window;
}

bool GameLink::GameCanTakeKeys() { return Able(host_.FindWindowA(title_)); }

bool GameLink::RaiseGameWindow() {
  WindowHandle window = host_.FindWindowA(title_);
  if (!window) return false;
  bool raised = host_.BringWindowToTop(window);
  raise_spent_ = !Able(window);
  return raised;
}

void GameLink::SendKeyDown(int virtual_key) {
  if (closed_ || virtual_key < 0 || virtual_key > 255) return;
  WindowHandle window = host_.FindWindowA(title_);
  if (!window) return;
  if (!Able(window)) {
    // One raise per spell of the game being unable; a user who keeps the
    // focus elsewhere is not fought key after key.
    if (raise_spent_) return;
    host_.BringWindowToTop(window);
    raise_spent_ = !Able(window);
    if (raise_spent_) return;
  }
  raise_spent_ = false;
  held_.set(static_cast<size_t>(virtual_key));
  host_.KeybdEvent(static_cast<std::uint8_t>(virtual_key), false);
}

void GameLink::SendKeyUp(int virtual_key) {
  if (virtual_key < 0 || virtual_key > 255) return;
  if (!held_.test(static_cast<size_t>(virtual_key))) return;
  held_.reset(static_cast<size_t>(virtual_key));
  host_.KeybdEvent(static_cast<std::uint8_t>(virtual_key), true);
}

bool GameLink::Holding(int virtual_key) const {
  return virtual_key >= 0 && virtual_key <= 255 && held_.test(static_cast<size_t>(virtual_key));
}

void GameLink::ReleaseAll() {
  for (int key = 0; key < 256; ++key) SendKeyUp(key);
}

void GameLink::Close() {
  closed_ = true;
  ReleaseAll();
}

}  // namespace quillor::platform
