// A started window on the simulated host, with helpers to point at its
// controls as a person would.
#pragma once

#include <memory>
#include <string>

#include "platform/sim/sim_host.h"
#include "window/form1.h"

namespace quillor::testing {

struct SimApp {
  sim::SimHost host;
  std::unique_ptr<Form1> form;

  // Builds the window; `start` also runs the start-up at virtual time 0.
  explicit SimApp(bool start = true);

  ui::Form& ui() { return form->ui; }
  // Window-relative pixel at the centre of a control.
  int CenterX(Ctl id) const;
  int CenterY(Ctl id) const;
  // Schedules a pointer move onto the control's centre at `time`.
  void MoveOnto(sim::Millis time, Ctl id);
  // Moves onto a picture button's normal picture, then onto its
  // highlighted picture, and clicks it (1 ms apart, from `time`).
  void HoverAndClick(sim::Millis time, Ctl normal);
  void ClickOn(sim::Millis time, Ctl id);
  // Runs the event loop until the virtual clock reaches `time`.
  void RunUntil(sim::Millis time) { form->ui.RunUntil(time); }
  // Opens the game window and runs until the watcher has seen it.
  void StartGame(sim::Millis at = 0);
  // Writes the current frame to a PNG file (for a person to look at).
  bool Snapshot(const std::string& path);
};

}  // namespace quillor::testing
