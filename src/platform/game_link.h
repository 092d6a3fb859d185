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
  // FindWindowA + BringWindowToTop; the result is for callers that care.
  bool RaiseGameWindow();

  // A key-down goes out only while the game window exists (checked at the
  // key-down), so a script never types into another program; a key-up of
  // a key we hold always goes out. After Close no key-down goes out.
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
  std::uint32_t GetPixel(int x, int y) { return host_.GetPixel(x, y); }

 private:
  Host& host_;
  std::string title_;
  std::bitset<256> held_;
  bool closed_ = false;
};

}  // namespace quillor::platform
