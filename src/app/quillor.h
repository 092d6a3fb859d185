// The program on any host: the window with every subsystem wired in. Each
// host's main only makes its host and hands it over.
#pragma once

#include <memory>

#include "platform/host.h"
#include "window/form1.h"

namespace quillor::app {

// Builds the window on `host` with the handlers of every subsystem.
std::unique_ptr<Form1> BuildQuillor(platform::Host& host);
// Builds the window, starts it and runs its events until it unloads.
void RunQuillor(platform::Host& host);

}  // namespace quillor::app
