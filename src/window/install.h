// Wires this subsystem's event handlers into the window.
#pragma once

namespace quillor {
class Form1;
namespace window {
void Install(Form1& form);
}  // namespace window
}  // namespace quillor
