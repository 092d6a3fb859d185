// Chords and side scripts: a side script is the number of presses of each
// key of a key order; chord i holds every key whose count is at least i.
#pragma once

#include <span>
#include <vector>

#include "engine/wait.h"

namespace quillor {
class Form1;
namespace kodes {

struct SideScript {
  std::vector<int> Presses;   // one count per key of the key order
  engine::Wait EndWait = 50;  // after the last chord: 50, 500 or 1000 ms
};

// Keys down in order, 50 ms, keys up in the same order, then the wait.
void TypeChord(Form1& form, std::span<const int> keys, engine::Wait wait_after);
// Types the side's chords; a side whose counts are all 0 types nothing and
// waits nothing.
void TypeSideScript(Form1& form, std::span<const int> key_order, const SideScript& side);

}  // namespace kodes
}  // namespace quillor
