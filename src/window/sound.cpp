#include "window/sound.h"

#include <string>

#include "platform/resources.h"
#include "window/form1.h"

namespace quillor::window {

void PlayResourceSound(Form1& form, std::int16_t id) {
  auto& bytes = form.SoundBuffer[id];
  if (!bytes) {
    const auto wav = resources::Find("sounds/" + std::to_string(id) + ".wav");
    if (wav.empty()) {
      form.SoundBuffer.erase(id);
      return;
    }
    bytes = std::make_shared<const std::vector<std::uint8_t>>(wav.begin(), wav.end());
  }
  form.ui.host().PlaySoundMemory(bytes);
}

}  // namespace quillor::window
