// Moving the borderless window by dragging a page background.
#pragma once

#include "platform/ui/form.h"

namespace quillor {
class Form1;
namespace window {

// A press on a page background (any button, any shift state) takes the
// pressed point.
void DragPress(Form1& form, const ui::MouseArgs& args);
// While dragging, moves the window so that the pressed point comes back
// under the pointer.
void DragStep(Form1& form, const ui::MouseArgs& args);
// A release on a page background ends the drag.
void DragRelease(Form1& form);

}  // namespace window
}  // namespace quillor
