#include "window/steps.h"

namespace quillor::window {

void Apply(ui::Form& ui, std::span<const Step> steps) {
  for (const Step& step : steps) ui.SetVisible(step.id, step.show);
}

}  // namespace quillor::window
