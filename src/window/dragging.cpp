#include "window/dragging.h"

#include "window/form1.h"

namespace quillor::window {

void DragPress(Form1& form, const ui::MouseArgs& args) {
  form.Dragging = true;
  form.DragStartX = args.x;
  form.DragStartY = args.y;
}

void DragStep(Form1& form, const ui::MouseArgs& args) {
  if (!form.Dragging || !form.DragStartX || !form.DragStartY) return;
  form.ui.SetLeft(static_cast<float>(form.ui.Left()) + (args.x - *form.DragStartX));
  form.ui.SetTop(static_cast<float>(form.ui.Top()) + (args.y - *form.DragStartY));
}

void DragRelease(Form1& form) { form.Dragging = false; }

}  // namespace quillor::window
