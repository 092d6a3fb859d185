// Form1: the one window object. It owns every control and timer (the
// toolkit Form `ui`), the game link, and every variable of the system's
// state. Every subsystem's handlers work on it, on its one thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_link.h"
#include "platform/host.h"
#include "platform/ui/form.h"
#include "window/controls.h"

namespace quillor {

inline constexpr const char* kWindowCaption = "Quillor 1.1";

class Form1 {
 public:
  explicit Form1(platform::Host& host);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Creates the platform window, runs the start-up (Load) and shows it.
  void Start();
  // The start-up: every variable gets its start value (before any tick).
  void Load();

  ui::Form ui;
  platform::GameLink link;

  // --- window dragging ---
  bool Dragging = false;
  std::optional<float> DragStartX;
  std::optional<float> DragStartY;
  // --- fades ---
  std::int16_t FadeInAlpha = 0;
  std::int16_t FadeOutAlpha = 0;
  // --- secret fighters: 0 emblem (locked) .. 100 portrait (unlocked) ---
  std::int16_t SubZeroPercent = 0;
  std::int16_t ErmacPercent = 0;
  std::int16_t MileenaPercent = 0;
  // --- engine ---
  bool Player1HasLost = false;
  bool Player2HasLost = false;
  bool Player3HasLost = false;
  bool Player4HasLost = false;
  bool True2on2Enabled = false;
  bool GameRunning = false;
  bool GameWasRunning = false;
  std::string SwapOrder;
  bool F5Handled = false;
  std::int16_t F5HeldTicks = 0;
  std::string SavedSwapOrder;
  bool ScriptRunning = false;
  // The bytes of every sound loaded so far, by resource id; kept for the
  // life of the window so a playing sound's bytes always stay valid.
  std::map<int, std::shared_ptr<const std::vector<std::uint8_t>>> SoundBuffer;
  std::string LeftSample;
  std::string RightSample;
  // --- team mode round state ---
  std::int16_t Round = 0;
  std::int16_t Team1 = 0;
  std::int16_t Team2 = 0;
  std::int16_t P1Lost = 0;
  std::int16_t P2Lost = 0;
  bool SwapArmed = false;
  bool LossArmed = false;
  bool IdleReturnArmed = false;
  // A tick of the full-auto tracker is running (its presses pump events).
  bool FullAutoTicking = false;
};

}  // namespace quillor
