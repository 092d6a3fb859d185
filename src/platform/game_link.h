// The game link: finds and raises the game window and injects key events,
// keeping track of the keys we hold so that none is ever left down.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "platform/host.h"

namespace quillor::platform {

class GameLink {
 public:
  GameLink(Host& host, std::string game_window_title);

  const std::string& title() const { return title_; }
  bool GameWindowExists();
  // The game window exists and is mapped (not minimized).
  bool GameWindowMapped();
  // The game window exists, is mapped and has the keyboard focus.
  bool GameCanTakeKeys();
  // FindWindowA + BringWindowToTop; the result is for callers that care.
  bool RaiseGameWindow();

  // A key-down goes out only while the game window can take it: it exists,
  // is mapped and has the focus. When it cannot, the game is raised once
  // and the key goes out if that made it able; else the key-down is
  // dropped, and so are the next ones without another raise until the
  // game has been seen able again or RaiseGameWindow is called. A key-up of a key we hold
  // always goes out. After Close no key-down goes out.
  void SendKeyDown(int virtual_key);
  void SendKeyUp(int virtual_key);
  bool Holding(int virtual_key) const;
  bool HoldingAny() const { return held_.any(); }
  // Releases every key we hold.
  void ReleaseAll();
  // Releases every key and refuses further key-downs (window unloading).
  void Close();
  bool closed() const { return closed_; }

  std::int16_t GetAsyncKeyState(int virtual_key) { return host_.GetAsyncKeyState(virtual_key); }
  KeyPresses TakeKeyPresses(int virtual_key) { return host_.TakeKeyPresses(virtual_key); }
  std::int64_t KeyActivity() { return host_.KeyActivity(); }
  std::uint32_t GetPixel(int x, int y) { return host_.GetPixel(x, y); }

 private:
  bool Able(WindowHandle window);

  Host& host_;
  std::string title_;
  std::bitset<256> held_;
  bool closed_ = false;
  bool raise_spent_ = false;  // a raise left the game unable to take keys
};

}  // namespace quillor::platform
