// Compiled alone with -DLENGTH=<ms>: a wait of a length that has a timer
// compiles, any other length must not.
#include "engine/wait.h"

constexpr quillor::engine::Wait kProbe = LENGTH;
int main() { return kProbe.ms() == LENGTH ? 0 : 1; }
