// Renders the window on the simulated host to a PNG, optionally after
// pointing at a control: snapshot OUT.png [page] [control-to-hover]
#include <cstdio>
#include <string>

#include "support/sim_app.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s out.png [main|help|options] [control]\n", argv[0]);
    return 2;
  }
  quillor::testing::SimApp app;
  app.RunUntil(600);
  const std::string page = argc > 2 ? argv[2] : "main";
  if (page == "help") app.ui().Show(quillor::ctl::frmHelp);
  if (page == "options") app.ui().Show(quillor::ctl::frmOptions);
  if (argc > 3) {
    const auto id = app.ui().FindControl(argv[3]);
    if (id == quillor::ui::kNoControl) {
      std::fprintf(stderr, "no control %s\n", argv[3]);
      return 2;
    }
    app.MoveOnto(app.host.Now() + 1, static_cast<quillor::Ctl>(id));
    app.RunUntil(app.host.Now() + 10);
  }
  return app.Snapshot(argv[1]) ? 0 : 1;
}
