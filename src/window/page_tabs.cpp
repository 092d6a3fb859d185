// The page tabs and Back buttons: hovers that light them and clicks that
// switch between the main, Help and Options pages.
#include "window/form1.h"
#include "window/handlers.h"
#include "window/steps.h"

namespace quillor::window {
namespace {

constexpr StepList kHovers[] = {
    On(ctl::cmdOptions1,
       {{ctl::cmdOptions1, kHide}, {ctl::cmdHelp2, kHide}, {ctl::cmdOptions2, kShow}, {ctl::cmdHelp1, kShow}}),
    On(ctl::cmdHelpBack1, {{ctl::cmdHelpBack2, kShow}, {ctl::cmdHelpBack1, kHide}}),
    On(ctl::cmdOptionsBack1, {{ctl::cmdOptionsBack2, kShow}, {ctl::cmdOptionsBack1, kHide}}),
};

// Lights the main page's Help tab; does nothing while the Options page is
// shown.
constexpr StepList kHelpTabHover =
    On(ctl::cmdHelp1, {{ctl::cmdOptions2, kHide}, {ctl::cmdHelp2, kShow}, {ctl::cmdOptions1, kShow}, {ctl::cmdHelp1, kHide}});

constexpr StepList kClicks[] = {
    On(ctl::cmdOptions2, {{ctl::frmOptions, kShow}, {ctl::cmdOptions2, kHide}, {ctl::cmdOptions1, kShow}}),
    On(ctl::cmdHelp2, {{ctl::frmHelp, kShow}, {ctl::cmdHelp2, kHide}, {ctl::cmdHelp1, kShow}}),
    On(ctl::cmdHelpOptions1, {{ctl::frmHelp, kHide}, {ctl::frmOptions, kShow}}),
    On(ctl::cmdOptionsHelp1, {{ctl::frmOptions, kHide}, {ctl::frmHelp, kShow}}),
    On(ctl::cmdHelpBack2, {{ctl::frmHelp, kHide}, {ctl::cmdHelp1, kShow}, {ctl::cmdHelp2, kHide}}),
    On(ctl::cmdOptionsBack2, {{ctl::frmOptions, kHide}, {ctl::cmdOptions1, kShow}, {ctl::cmdOptions2, kHide}}),
};

}  // namespace

void InstallPageTabs(Form1& form) {
  for (const StepList& hover : kHovers) {
    form.ui.OnMouseMove(hover.control, [&form, &hover](const ui::MouseArgs&) { Apply(form.ui, hover); });
  }
  form.ui.OnMouseMove(kHelpTabHover.control, [&form](const ui::MouseArgs&) {
    if (!form.ui.Visible(ctl::frmOptions)) Apply(form.ui, kHelpTabHover);
  });
  for (const StepList& click : kClicks) {
    form.ui.OnClick(click.control, [&form, &click] { Apply(form.ui, click); });
  }
}

}  // namespace quillor::window
