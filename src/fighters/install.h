// Wires this subsystem's event handlers into the window.
#pragma once

namespace quillor {
class Form1;
namespace fighters {
void Install(Form1& form);
}  // namespace fighters
}  // namespace quillor
