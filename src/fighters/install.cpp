#include "fighters/install.h"

#include "window/form1.h"

namespace quillor::fighters {

void Install(Form1& form) { (void)form; }

}  // namespace quillor::fighters
