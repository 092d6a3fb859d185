// Each file's wiring of its event handlers into the window.
#pragma once

namespace quillor {
class Form1;
namespace window {

void InstallFades(Form1& form);
void InstallCaptionButtons(Form1& form);
void InstallPageBackgrounds(Form1& form);
void InstallPageTabs(Form1& form);
void InstallPictureButtons(Form1& form);
// The Players tile, the player switches, the portrait slots and the
// Update button's hover.
void InstallHighlightResets(Form1& form);
void InstallOrderHover(Form1& form);
void InstallPlayerNumberHover(Form1& form);

}  // namespace window
}  // namespace quillor
