// The highlight resets: the spots around the buttons whose pointer moves
// put the highlights of their neighbourhood back to normal.
#pragma once

namespace quillor {
class Form1;
namespace window {

// Hides every shown winner button.
void WinnerReset(Form1& form);
// The 38 fighter and kode buttons and the main page's caption buttons
// back to their normal pictures.
void MainButtonReset(Form1& form);
// The main page background: winner reset, button reset, and the page
// tabs back to normal unless the Options page is shown.
void MainPageReset(Form1& form);
void HelpPageReset(Form1& form);
void OptionsPageReset(Form1& form);

}  // namespace window
}  // namespace quillor
