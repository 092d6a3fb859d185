#include "support/sim_app.h"

#include "app/quillor.h"

namespace quillor::testing {

namespace {
// The control's rectangle in window pixels (pages lie at the origin once
// the window has loaded).
struct PixelRect {
  int x, y, w, h;
};
PixelRect RectOf(const ui::Form& f, Ctl id) {
  const ui::Control& c = f.control(id);
  int x = ui::TwipsToPixels(c.left);
  int y = ui::TwipsToPixels(c.top);
  if (id != ctl::Form1 && c.container != ctl::Form1) {
    x += ui::TwipsToPixels(f.control(c.container).left);
    y += ui::TwipsToPixels(f.control(c.container).top);
  }
  return {x, y, ui::TwipsToPixels(c.width), ui::TwipsToPixels(c.height)};
}
}  // namespace

SimApp::SimApp(bool start) : form(app::BuildQuillor(host)) {
  if (start) form->Start();
}

int SimApp::CenterX(Ctl id) const {
  PixelRect r = RectOf(form->ui, id);
  return r.x + r.w / 2;
}

int SimApp::CenterY(Ctl id) const {
  PixelRect r = RectOf(form->ui, id);
  return r.y + r.h / 2;
}

void SimApp::MoveOnto(sim::Millis time, Ctl id) { host.MouseMove(time, CenterX(id), CenterY(id)); }

void SimApp::HoverAndClick(sim::Millis time, Ctl normal) {
  const int x = CenterX(normal);
  const int y = CenterY(normal);
  host.MouseMove(time, x, y);
  host.MouseMove(time + 1, x + 1, y);
  host.Click(time + 2, x + 1, y);
}

void SimApp::ClickOn(sim::Millis time, Ctl id) { host.Click(time, CenterX(id), CenterY(id)); }

void SimApp::StartGame(sim::Millis at) {
  host.OpenGame(at);
  RunUntil(at + 500);
}

bool SimApp::Snapshot(const std::string& path) { return ui::WritePng(form->ui.Render(), path); }

}  // namespace quillor::testing
