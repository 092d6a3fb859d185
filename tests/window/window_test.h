// A started window on the simulated host and a pointer that a test moves
// as a person would: onto a control, a pixel further, a click.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "support/sim_app.h"
#include "window/picture_buttons.h"

namespace quillor::testing {

// What a picture button (or any pair of pictures at one place) shows.
enum class Look { kPlain, kLit, kStale, kBlank };

inline const char* LookName(Look look) {
  switch (look) {
    case Look::kPlain: return "plain";
    case Look::kLit: return "lit";
    case Look::kStale: return "stale";
    case Look::kBlank: return "blank";
  }
  return "?";
}

class WindowTest : public ::testing::Test {
 protected:
  SimApp& app() { return *app_; }
  ui::Form& ui() { return app().ui(); }
  Form1& form() { return *app().form; }
  // A new window from time 0; `before_start` sets up the host first.
  template <typename F>
  void Restart(F before_start) {
    app_ = std::make_unique<SimApp>(false);
    before_start(app().host);
    app().form->Start();
    t_ = 0;
  }
  void Restart() {
    Restart([](sim::SimHost&) {});
  }
  bool Shown(Ctl id) { return ui().Visible(id); }
  std::string Name(ui::ControlId id) { return id == ui::kNoControl ? "nothing" : ui().control(id).name; }

  Look LookOf(Ctl normal, Ctl highlighted) {
    const bool n = Shown(normal);
    const bool h = Shown(highlighted);
    return h ? (n ? Look::kStale : Look::kLit) : (n ? Look::kPlain : Look::kBlank);
  }
  Look LookOf(const window::PictureButton& b) { return LookOf(b.normal, b.highlighted); }

  // The topmost shown control at the centre of a control: what is seen
  // there and what the pointer would reach.
  std::string SeenAt(Ctl id) { return Name(ui().HitTest(app().CenterX(id), app().CenterY(id))); }

  // Moves the pointer to a window pixel, 1 ms after the last action, and
  // runs the window until then.
  void PointAt(int x, int y) {
    x_ = x;
    y_ = y;
    app().host.MouseMove(++t_, x, y);
    app().RunUntil(t_);
  }
  void Hover(Ctl id) { PointAt(app().CenterX(id), app().CenterY(id)); }
  // A pixel to the right: the first move over a picture just shown there.
  void Nudge() { PointAt(x_ + 1, y_); }
  // Left press and release where the pointer is.
  void Click() {
    app().host.Click(++t_, x_, y_);
    app().RunUntil(t_);
  }
  // Onto a button's normal picture, onto its highlighted picture, click.
  void HoverAndClick(Ctl normal) {
    Hover(normal);
    Nudge();
    Click();
  }
  // A spot of the shown page's background, clear of every control.
  void OntoBackground() { PointAt(kBackgroundX, kBackgroundY); }
  void Wait(sim::Millis ms) {
    t_ += ms;
    app().RunUntil(t_);
  }
  void RunUntil(sim::Millis t) {
    t_ = t;
    app().RunUntil(t);
  }
  sim::Millis Now() const { return t_; }

  void Set(std::initializer_list<Ctl> ids, bool shown) {
    for (Ctl id : ids) ui().SetVisible(id, shown);
  }

  static constexpr int kBackgroundX = 100;
  static constexpr int kBackgroundY = 10;

  std::unique_ptr<SimApp> app_ = std::make_unique<SimApp>();
  sim::Millis t_ = 0;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace quillor::testing
