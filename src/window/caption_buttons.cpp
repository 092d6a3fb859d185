// The minimize and close buttons of the three pages.
#include "window/form1.h"
#include "window/handlers.h"
#include "window/sound.h"
#include "window/steps.h"

namespace quillor::window {
namespace {

// On the Help and Options pages lighting one button puts the other back;
// on the main page only the highlighted pictures' moves do.
constexpr StepList kHovers[] = {
    On(ctl::HelpClose1,
       {{ctl::HelpClose2, kShow}, {ctl::HelpClose1, kHide}, {ctl::HelpMinimize1, kShow}, {ctl::HelpMinimize2, kHide}}),
    On(ctl::HelpClose2, {{ctl::HelpMinimize1, kShow}, {ctl::HelpMinimize2, kHide}}),
    On(ctl::HelpMinimize1,
       {{ctl::HelpMinimize2, kShow}, {ctl::HelpMinimize1, kHide}, {ctl::HelpClose1, kShow}, {ctl::HelpClose2, kHide}}),
    On(ctl::HelpMinimize2, {{ctl::HelpClose1, kShow}, {ctl::HelpClose2, kHide}}),
    On(ctl::OptionsClose1, {{ctl::OptionsClose2, kShow},
                            {ctl::OptionsClose1, kHide},
                            {ctl::OptionsMinimize1, kShow},
                            {ctl::OptionsMinimize2, kHide}}),
    On(ctl::OptionsClose2, {{ctl::OptionsMinimize1, kShow}, {ctl::OptionsMinimize2, kHide}}),
    On(ctl::OptionsMinimize1, {{ctl::OptionsMinimize2, kShow},
                               {ctl::OptionsMinimize1, kHide},
                               {ctl::OptionsClose1, kShow},
                               {ctl::OptionsClose2, kHide}}),
    On(ctl::OptionsMinimize2, {{ctl::OptionsClose1, kShow}, {ctl::OptionsClose2, kHide}}),
    On(ctl::Picture12, {{ctl::Picture2, kShow}, {ctl::Picture12, kHide}}),
    On(ctl::Picture2,
       {{ctl::Picture12, kHide}, {ctl::Picture41, kHide}, {ctl::Picture2, kShow}, {ctl::Picture13, kShow}}),
    On(ctl::Picture13, {{ctl::Picture13, kHide}, {ctl::Picture41, kShow}}),
    On(ctl::Picture41,
       {{ctl::Picture2, kHide}, {ctl::Picture12, kShow}, {ctl::Picture41, kShow}, {ctl::Picture13, kHide}}),
};

struct MinimizeButton {
  Ctl highlighted;
  Ctl normal;
};
constexpr MinimizeButton kMinimizeButtons[] = {
    {ctl::Picture41, ctl::Picture13},
    {ctl::HelpMinimize2, ctl::HelpMinimize1},
    {ctl::OptionsMinimize2, ctl::OptionsMinimize1},
};

constexpr Ctl kCloseButtons[] = {ctl::Picture2, ctl::HelpClose2, ctl::OptionsClose2};

}  // namespace

void InstallCaptionButtons(Form1& form) {
  for (const StepList& hover : kHovers) {
    form.ui.OnMouseMove(hover.control, [&form, &hover](const ui::MouseArgs&) { Apply(form.ui, hover); });
  }
  for (const MinimizeButton& b : kMinimizeButtons) {
    form.ui.OnClick(b.highlighted, [&form, b] {
      form.ui.Minimize();
      form.ui.Hide(b.highlighted);
      form.ui.Show(b.normal);
    });
  }
  for (Ctl close : kCloseButtons) {
    // A further click while the fade-out runs leaves it running as it is.
    form.ui.OnClick(close, [&form] {
      form.ui.EnableTimer(tmrFadeOut);
      PlayResourceSound(form, kCloseSound);
    });
  }
}

}  // namespace quillor::window
