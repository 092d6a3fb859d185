// The true 2 on 2 team mode: its switch on the Options page, its flag and
// the round state of the full-auto tracker that goes with it.
#pragma once

namespace quillor {
class Form1;
namespace engine {

// The base order of the mode: player 1 against player 3.
inline constexpr const char* kBaseOrder = "1324";

// Sets True2on2Enabled and both pictures of its switch together.
void SetTeamModeSwitch(Form1& form, bool on);
// The seven round variables to 0 / False.
void ClearRoundVariables(Form1& form);
// The mode off as F3 and the watcher end it: switch off, round variables
// cleared, the idle return armed, tmrFullAuto stopped.
void EndTeamMode(Form1& form);

// The switch's Clicks.
void EnableTeamModeClick(Form1& form);
void DisableTeamModeClick(Form1& form);

}  // namespace engine
}  // namespace quillor
