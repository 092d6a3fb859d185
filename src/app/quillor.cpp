#include "app/quillor.h"

#include "engine/install.h"
#include "fighters/install.h"
#include "kodes/install.h"
#include "window/install.h"

namespace quillor::app {

std::unique_ptr<Form1> BuildQuillor(platform::Host& host) {
  auto form = std::make_unique<Form1>(host);
  engine::Install(*form);
  window::Install(*form);
  kodes::Install(*form);
  fighters::Install(*form);
  return form;
}

void RunQuillor(platform::Host& host) {
  std::unique_ptr<Form1> form = BuildQuillor(host);
  form->Start();
  form->ui.Run();
}

}  // namespace quillor::app
