#include "kodes/install.h"

#include "kodes/kode_script.h"
#include "kodes/kode_table.h"
#include "window/form1.h"

namespace quillor::kodes {

// The Click of each kode's highlighted picture runs the kode script with
// its row; the normal picture takes no Click.
void Install(Form1& form) {
  for (const KodeRow& row : kKodeTable) {
    form.ui.OnClick(row.Highlighted, [&form, &row] { RunKodeScript(form, row); });
  }
}

}  // namespace quillor::kodes
