#include "kodes/install.h"

#include "window/form1.h"

namespace quillor::kodes {

void Install(Form1& form) { (void)form; }

}  // namespace quillor::kodes
