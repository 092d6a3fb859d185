#include "platform/sim/sim_emulator.h"

#include "platform/swap_order_ring.h"
#include "platform/virtual_key_codes.h"

namespace quillor::sim {

using platform::kVk1;
using platform::kVk6;
using platform::kVkF3;
using platform::kVkF5;
using platform::SwapOrderRing;

Side SimEmulator::PlayerOneSide() const {
  if (order_.size() >= 2 && order_[0] == '1') return Side::kLeft;
  if (order_.size() >= 2 && order_[1] == '1') return Side::kRight;
  return Side::kNobody;
}

void SimEmulator::Receive(platform::Millis time, int key, bool key_up) {
  if (key < 0 || key > 255) return;
  const bool was_down = down_.test(static_cast<size_t>(key));
  down_.set(static_cast<size_t>(key), !key_up);
  if (key_up) {
    if (key >= kVk1 && key <= kVk6) chord_open_ = false;
    if (key == kVk6 && was_down && button6_down_at_ >= 0) button6_hold_ = time - button6_down_at_;
    return;
  }
  if (was_down) return;  // the game sees key states, not repeated downs
  if (key == kVkF3) {    // machine reset: the controls go back to the first order
    order_ = SwapOrderRing[0];
    return;
  }
  if (key == kVkF5) {
    ++f5_presses_;
    const int i = platform::SwapOrderIndex(order_);
    order_ = SwapOrderRing[static_cast<size_t>((i < 0 ? 0 : i + 1) % 13)];
    return;
  }
  if (key < kVk1 || key > kVk6) return;
  const Side side = PlayerOneSide();
  const int button = key - kVk1 + 1;
  ++presses_[static_cast<int>(side)][button - 1];
  if (key == kVk6) button6_down_at_ = time;
  if (!chord_open_ || chords_.empty() || chords_.back().side != side) {
    chords_.push_back({time, side, {}});
    chord_open_ = true;
  }
  chords_.back().buttons.push_back(button);
}

std::array<int, 3> SimEmulator::KodeDigits(Side side) const {
  return {Presses(side, 4), Presses(side, 3), Presses(side, 5)};
}

void SimEmulator::ResetCounts() {
  presses_ = {};
  f5_presses_ = 0;
  chords_.clear();
  chord_open_ = false;
  button6_hold_ = -1;
}

}  // namespace quillor::sim
