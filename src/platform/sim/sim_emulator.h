// The emulator as the simulated host sees it: a game window that holds the
// true swap order and takes player 1's buttons on whichever side player 1
// holds. Tests read it to judge what really reached the game.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"

namespace quillor::sim {

enum class Side { kLeft = 0, kRight = 1, kNobody = 2 };

class SimEmulator {
 public:
  // A key event that reached the game window. F5 steps the swap order one
  // order on; F3 resets the machine, which puts it back to "1234".
  void Receive(platform::Millis time, int virtual_key, bool key_up);

  const std::string& order() const { return order_; }
  void set_order(const std::string& order) { order_ = order; }
  Side PlayerOneSide() const;

  // Presses of button 1..6 received on a side.
  int Presses(Side side, int button) const { return presses_[static_cast<int>(side)][button - 1]; }
  // Presses of the keys '4', '3', '5' on a side, as a kode lists them.
  std::array<int, 3> KodeDigits(Side side) const;
  int f5_presses() const { return f5_presses_; }

  // One chord as the game saw it: the buttons that went down together
  // (no key-up between them) on one side.
  struct Chord {
    platform::Millis time;
    Side side;
    std::vector<int> buttons;
  };
  const std::vector<Chord>& chords() const { return chords_; }
  // How long button 6 was last held, in ms (-1 if never).
  platform::Millis button6_hold() const { return button6_hold_; }

  void ResetCounts();

 private:
  std::string order_ = "1234";
  std::array<std::array<int, 6>, 3> presses_{};
  int f5_presses_ = 0;
  std::bitset<256> down_;
  std::vector<Chord> chords_;
  bool chord_open_ = false;
  platform::Millis button6_down_at_ = -1;
  platform::Millis button6_hold_ = -1;
};

}  // namespace quillor::sim
