#include "engine/install.h"

#include "engine/handlers.h"
#include "engine/keys.h"
#include "window/form1.h"

namespace quillor::engine {

void Install(Form1& form) {
  InstallWaits(form);
  InstallTracker(form);
  InstallWatcher(form);
  InstallWinnerButtons(form);
  InstallPlayerSwitches(form);
  InstallResync(form);
  InstallTeamMode(form);
  InstallFullAuto(form);
}

}  // namespace quillor::engine
