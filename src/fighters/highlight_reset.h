// The highlight reset at the end of a forward fade.
#pragma once

namespace quillor {
class Form1;
namespace fighters {

// Hides the highlighted pictures of the 38 main-page buttons and of the
// close button, then shows their normal pictures. The minimize button,
// the winner buttons and the page tabs stay as they are.
void ResetHighlightsAtFadeEnd(Form1& form);

}  // namespace fighters
}  // namespace quillor
