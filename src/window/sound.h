// The five sounds, played from memory without waiting.
#pragma once

#include <cstdint>

namespace quillor {
class Form1;
namespace window {

inline constexpr std::int16_t kStartSound = 101;
inline constexpr std::int16_t kMileenaSound = 102;
inline constexpr std::int16_t kErmacSound = 103;
inline constexpr std::int16_t kSubZeroSound = 104;
inline constexpr std::int16_t kCloseSound = 105;

// Loads the sound's WAV bytes (once; they are kept for the window's life,
// so a sound that plays always reads valid bytes) and asks the platform
// to play them. A request while one of our sounds plays is dropped; no
// device, or no such sound, means silence.
void PlayResourceSound(Form1& form, std::int16_t id);

}  // namespace window
}  // namespace quillor
