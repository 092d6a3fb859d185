// The kode script that every Kombat Kode click runs with its row.
#pragma once

#include "kodes/kode_row.h"

namespace quillor {
class Form1;
namespace kodes {

// Raises the game window, saves the swap order, sets ScriptRunning, moves
// player 1 to the left side, types the P1 side, hands over to the right
// side, types the P2 side and returns with the row's return step.
void RunKodeScript(Form1& form, const KodeRow& row);

}  // namespace kodes
}  // namespace quillor
