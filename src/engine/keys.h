// Key injection, the game window and the cooperative waits that every key
// script of the system uses.
#pragma once

#include "engine/wait.h"
#include "platform/virtual_key_codes.h"
#include "window/controls.h"

namespace quillor {
class Form1;
namespace engine {

// Presses or releases one key system-wide. A key-down goes out only while
// the game window exists; a key-up of a key we hold always goes out.
void SendKeyDown(Form1& form, int key);
void SendKeyUp(Form1& form, int key);
// Key down, 50 ms, key up, 50 ms.
void TapKey(Form1& form, int key);
// Finds the game window by its exact title and brings it to the top.
void RaiseGameWindow(Form1& form);

// Cooperative waits: each enables its own one-shot timer and pumps the
// window's events until that timer's event has disabled it.
void Sleep50(Form1& form);
void Sleep500(Form1& form);
void Sleep1000(Form1& form);
void Sleep1250(Form1& form);
void Sleep1500(Form1& form);
void Sleep1750(Form1& form);
void Sleep2000(Form1& form);
void Sleep2500(Form1& form);
// The wait of the given length; kNoWait returns at once.
void SleepFor(Form1& form, Wait wait);

// Wires the wait timers' Timer events.
void InstallWaits(Form1& form);

}  // namespace engine
}  // namespace quillor
