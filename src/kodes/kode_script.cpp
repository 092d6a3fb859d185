#include "kodes/kode_script.h"

#include "engine/keys.h"
#include "engine/return_step.h"
#include "kodes/rotation.h"
#include "window/form1.h"

namespace quillor::kodes {

void RunKodeScript(Form1& form, const KodeRow& row) {
  engine::RaiseGameWindow(form);
  form.SavedSwapOrder = form.SwapOrder;
  form.ScriptRunning = true;
  PreRotation(form);
  TypeSideScript(form, kKodeKeyOrder, row.P1Side.ToSideScript());
  HandOver(form);
  TypeSideScript(form, kKodeKeyOrder, row.P2Side.ToSideScript());
  if (row.ReturnStep == ReturnProc::kRestoreSwapOrderFast) {
    engine::RestoreSwapOrderFast(form);
  } else {
    engine::RestoreSwapOrder(form);
  }
}

}  // namespace quillor::kodes
