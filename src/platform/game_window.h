// The game's window, as every host finds it: by this exact title.
#pragma once

namespace quillor::platform {

inline constexpr char kGameWindowTitle[] = "Ultimate Mortal Kombat 3 (rev 1.2)";

}  // namespace quillor::platform
