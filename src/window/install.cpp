#include "window/install.h"

#include "window/form1.h"
#include "window/handlers.h"

namespace quillor::window {

void Install(Form1& form) {
  InstallFades(form);
  InstallCaptionButtons(form);
  InstallPageBackgrounds(form);
  InstallPageTabs(form);
  InstallPictureButtons(form);
  InstallHighlightResets(form);
  InstallOrderHover(form);
  InstallPlayerNumberHover(form);
}

}  // namespace quillor::window
