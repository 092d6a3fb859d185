// The window's start-up: every variable gets its start value before any
// timer can tick, the pages move to the window's origin, and the window
// starts fully transparent with its fade-in running.
#include "window/alpha.h"
#include "window/form1.h"

namespace quillor {

void Form1::Load() {
  FadeInAlpha = 0;
  FadeOutAlpha = 255;
  SubZeroPercent = 0;
  ErmacPercent = 0;
  MileenaPercent = 0;
  Player1HasLost = false;
  Player2HasLost = false;
  Player3HasLost = false;
  Player4HasLost = false;
  F5Handled = false;
  SwapOrder = "1234";
  SavedSwapOrder = "1234";
  True2on2Enabled = false;
  F5HeldTicks = 0;
  GameWasRunning = false;
  ScriptRunning = false;
  Round = 0;
  Team1 = 0;
  Team2 = 0;
  P1Lost = 0;
  P2Lost = 0;
  SwapArmed = false;
  LossArmed = false;
  IdleReturnArmed = true;
  ui.Move(ctl::frmOptions, 0, 0);
  ui.Move(ctl::frmHelp, 0, 0);
  window::SetWindowAlpha(*this, FadeInAlpha);
  ui.EnableTimer(tmrFadeIn);
}

}  // namespace quillor
