#include "engine/install.h"

#include "engine/keys.h"
#include "window/form1.h"

namespace quillor::engine {

void Install(Form1& form) { InstallWaits(form); }

}  // namespace quillor::engine
