#include "kodes/side_script.h"

#include <algorithm>

#include "engine/keys.h"

namespace quillor::kodes {

void TypeChord(Form1& form, std::span<const int> keys, engine::Wait wait_after) {
  for (int key : keys) engine::SendKeyDown(form, key);
  engine::Sleep50(form);
  for (int key : keys) engine::SendKeyUp(form, key);
  engine::SleepFor(form, wait_after);
}

void TypeSideScript(Form1& form, std::span<const int> key_order, const SideScript& side) {
  // Counts beyond the key order are ignored; a negative count is 0.
  const size_t n = std::min(key_order.size(), side.Presses.size());
  int chords = 0;
  for (size_t k = 0; k < n; ++k) chords = std::max(chords, side.Presses[k]);
  std::vector<int> keys;
  keys.reserve(n);
  for (int i = 1; i <= chords; ++i) {
    keys.clear();
    for (size_t k = 0; k < n; ++k) {
      if (side.Presses[k] >= i) keys.push_back(key_order[k]);
    }
    TypeChord(form, keys, i < chords ? engine::Wait(50) : side.EndWait);
  }
}

}  // namespace quillor::kodes
