#include "window/highlight_reset.h"

#include "window/form1.h"
#include "window/handlers.h"
#include "window/picture_buttons.h"
#include "window/steps.h"

namespace quillor::window {
namespace {

// Spots whose moves put the 38 buttons and the caption buttons back.
constexpr Ctl kButtonResetSpots[] = {
    ctl::Picture14,     ctl::cmd2checked,   ctl::cmd2unchecked, ctl::cmd3checked,
    ctl::cmd3unchecked, ctl::cmd4checked,   ctl::cmd4unchecked,
};

constexpr Ctl kPortraitSlots[] = {ctl::Picture4, ctl::Picture5, ctl::Picture6};

constexpr Step kPortraitSlotReset[] = {
    {ctl::cmdMileena1, kShow}, {ctl::cmdErmac1, kShow},   {ctl::cmdSubZero1, kShow},
    {ctl::cmdMileena2, kHide}, {ctl::cmdErmac2, kHide},   {ctl::cmdSubZero2, kHide},
    {ctl::cmdOptions2, kHide}, {ctl::cmdHelp2, kHide},    {ctl::cmdOptions1, kShow},
    {ctl::cmdHelp1, kShow},
};

constexpr Step kTabReset[] = {
    {ctl::cmdOptions1, kShow}, {ctl::cmdOptions2, kHide}, {ctl::cmdHelp1, kShow}, {ctl::cmdHelp2, kHide},
};

constexpr Step kHelpPageReset[] = {
    {ctl::cmdHelpBack1, kShow},  {ctl::cmdHelpBack2, kHide}, {ctl::HelpMinimize1, kShow},
    {ctl::HelpClose1, kShow},    {ctl::HelpMinimize2, kHide}, {ctl::HelpClose2, kHide},
};

constexpr Step kOptionsPageReset[] = {
    {ctl::cmdOptionsBack1, kShow},  {ctl::cmdOptionsBack2, kHide}, {ctl::cmdUpdate1, kShow},
    {ctl::cmdUpdate2, kHide},       {ctl::OptionsMinimize1, kShow}, {ctl::OptionsClose1, kShow},
    {ctl::OptionsMinimize2, kHide}, {ctl::OptionsClose2, kHide},
};

constexpr StepList kUpdateHover = On(ctl::cmdUpdate1, {{ctl::cmdUpdate2, kShow}, {ctl::cmdUpdate1, kHide}});

}  // namespace

void WinnerReset(Form1& form) {
  // The player number under a winner button is left as the order display
  // has it: a winner button left over from before the numbers were
  // switched uncovers the number of the player who holds that side now.
  for (const WinnerButton& w : kWinnerButtons) {
    if (form.ui.Visible(w.winner)) form.ui.Hide(w.winner);
  }
}

void MainButtonReset(Form1& form) {
  HideHighlightedPictures(form);
  form.ui.Hide(ctl::Picture2);
  form.ui.Hide(ctl::Picture41);
  ShowNormalPictures(form);
  form.ui.Show(ctl::Picture12);
  form.ui.Show(ctl::Picture13);
}

void MainPageReset(Form1& form) {
  WinnerReset(form);
  MainButtonReset(form);
  if (!form.ui.Visible(ctl::frmOptions)) Apply(form.ui, kTabReset);
}

void HelpPageReset(Form1& form) { Apply(form.ui, kHelpPageReset); }

void OptionsPageReset(Form1& form) { Apply(form.ui, kOptionsPageReset); }

void InstallHighlightResets(Form1& form) {
  for (Ctl spot : kButtonResetSpots) {
    form.ui.OnMouseMove(spot, [&form](const ui::MouseArgs&) { MainButtonReset(form); });
  }
  for (Ctl slot : kPortraitSlots) {
    form.ui.OnMouseMove(slot, [&form](const ui::MouseArgs&) { Apply(form.ui, kPortraitSlotReset); });
  }
  form.ui.OnMouseMove(kUpdateHover.control, [&form](const ui::MouseArgs&) { Apply(form.ui, kUpdateHover); });
}

}  // namespace quillor::window
