// The three page backgrounds: a press starts a window drag, every move
// runs the page's highlight reset and the drag step, a release ends it.
#include "window/dragging.h"
#include "window/form1.h"
#include "window/handlers.h"
#include "window/highlight_reset.h"

namespace quillor::window {
namespace {

struct PageBackground {
  Ctl page;
  void (*reset)(Form1&);
  bool reset_first;  // the Help and Options pages reset before the drag step
};

constexpr PageBackground kPages[] = {
    {ctl::Form1, MainPageReset, false},
    {ctl::frmHelp, HelpPageReset, true},
    {ctl::frmOptions, OptionsPageReset, true},
};

}  // namespace

void InstallPageBackgrounds(Form1& form) {
  for (const PageBackground& p : kPages) {
    form.ui.OnMouseDown(p.page, [&form](const ui::MouseArgs& args) { DragPress(form, args); });
    form.ui.OnMouseUp(p.page, [&form](const ui::MouseArgs&) { DragRelease(form); });
    form.ui.OnMouseMove(p.page, [&form, p](const ui::MouseArgs& args) {
      if (p.reset_first) p.reset(form);
      DragStep(form, args);
      if (!p.reset_first) p.reset(form);
    });
  }
}

}  // namespace quillor::window
