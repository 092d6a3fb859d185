// The secret-fighter table: one row of constants per fighter, driving the
// unlock script and the portrait cross-fades.
#pragma once

#include <array>
#include <cstdint>

#include "engine/wait.h"
#include "platform/virtual_key_codes.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/sound.h"

namespace quillor::fighters {

// Key order of the unlock chords: '1', '4', '3', '5', '2'.
inline constexpr std::array<int, 5> kUnlockKeyOrder = {platform::kVk1, platform::kVk4, platform::kVk3, platform::kVk5,
                                                       platform::kVk2};
// Player 1's button 6, held alone after the second side.
inline constexpr int kButton6Key = platform::kVk6;
inline constexpr engine::Wait kButton6Hold = 2000;

struct SecretFighter {
  const char* name;
  Ctl normal;       // normal picture of the button
  Ctl highlighted;  // highlighted picture, takes the Click
  std::int16_t Form1::*percent;  // 0 emblem .. 100 portrait
  Tmr forward_timer;
  Tmr reverse_timer;
  std::int16_t sound_id;
  std::array<int, 5> p1_presses;  // presses per key, in kUnlockKeyOrder
  std::array<int, 5> p2_presses;
  Ctl slot;      // the visible portrait slot
  Ctl emblem;    // source of frame 0
  Ctl portrait;  // source of frame 100
};

inline constexpr std::array<SecretFighter, 3> kSecretFighters = {{
    {"Mileena", ctl::cmdMileena1, ctl::cmdMileena2, &Form1::MileenaPercent, tmrMileenaTrans, tmrMileenaTrans2, window::kMileenaSound,
     {2, 2, 2, 6, 4}, {2, 2, 2, 6, 4}, ctl::Picture6, ctl::Picture11, ctl::Picture8},
    {"Ermac", ctl::cmdErmac1, ctl::cmdErmac2, &Form1::ErmacPercent, tmrErmacTrans, tmrErmacTrans2, window::kErmacSound,
     {1, 2, 3, 4, 4}, {4, 4, 3, 2, 1}, ctl::Picture5, ctl::Picture10, ctl::Picture7},
    {"SubZero", ctl::cmdSubZero1, ctl::cmdSubZero2, &Form1::SubZeroPercent, tmrSubZeroTrans, tmrSubZeroTrans2, window::kSubZeroSound,
     {8, 1, 8, 3, 5}, {8, 1, 8, 3, 5}, ctl::Picture4, ctl::Picture9, ctl::Picture3},
}};

}  // namespace quillor::fighters
