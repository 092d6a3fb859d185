#include "window/install.h"

#include "window/form1.h"

namespace quillor::window {

void Install(Form1& form) { (void)form; }

}  // namespace quillor::window
