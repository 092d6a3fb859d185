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
  Ctl normal;                    // normal picture of the button
  Ctl highlighted;               // highlighted picture, takes the Click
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
    {.name = "Mileena",
     .normal = ctl::cmdMileena1,
     .highlighted = ctl::cmdMileena2,
     .percent = &Form1::MileenaPercent,
     .forward_timer = tmrMileenaTrans,
     .reverse_timer = tmrMileenaTrans2,
     .sound_id = window::kMileenaSound,
     .p1_presses = {2, 2, 2, 6, 4},
     .p2_presses = {2, 2, 2, 6, 4},
     .slot = ctl::Picture6,
     .emblem = ctl::Picture11,
     .portrait = ctl::Picture8},
    {.name = "Ermac",
     .normal = ctl::cmdErmac1,
     .highlighted = ctl::cmdErmac2,
     .percent = &Form1::ErmacPercent,
     .forward_timer = tmrErmacTrans,
     .reverse_timer = tmrErmacTrans2,
     .sound_id = window::kErmacSound,
     .p1_presses = {1, 2, 3, 4, 4},
     .p2_presses = {4, 4, 3, 2, 1},
     .slot = ctl::Picture5,
     .emblem = ctl::Picture10,
     .portrait = ctl::Picture7},
    {.name = "SubZero",
     .normal = ctl::cmdSubZero1,
     .highlighted = ctl::cmdSubZero2,
     .percent = &Form1::SubZeroPercent,
     .forward_timer = tmrSubZeroTrans,
     .reverse_timer = tmrSubZeroTrans2,
     .sound_id = window::kSubZeroSound,
     .p1_presses = {8, 1, 8, 3, 5},
     .p2_presses = {8, 1, 8, 3, 5},
     .slot = ctl::Picture4,
     .emblem = ctl::Picture9,
     .portrait = ctl::Picture3},
}};

}  // namespace quillor::fighters
