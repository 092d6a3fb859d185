// Wiring of the engine's event handlers, one function per concern.
#pragma once

namespace quillor {
class Form1;
namespace engine {

void InstallTracker(Form1& form);
void InstallWatcher(Form1& form);
void InstallWinnerButtons(Form1& form);
void InstallPlayerSwitches(Form1& form);
void InstallResync(Form1& form);
void InstallTeamMode(Form1& form);
void InstallFullAuto(Form1& form);

}  // namespace engine
}  // namespace quillor
