#include "platform/ui/form.h"

#include <algorithm>
#include <cmath>

namespace quillor::ui {

Form::Form(platform::Host& host) : host_(host) {}

void Form::AddControl(ControlId id, ControlDesign design) {
  if (controls_.size() <= id) controls_.resize(static_cast<size_t>(id) + 1);
  static_cast<ControlDesign&>(controls_[id]) = std::move(design);
  MarkDirty();
}

void Form::AddTimer(TimerId id, std::string name, int interval, bool enabled) {
  if (timers_.size() <= id) timers_.resize(static_cast<size_t>(id) + 1);
  Timer& t = timers_[id];
  t.name = std::move(name);
  t.interval = interval;
  t.enabled = false;
  if (enabled) EnableTimer(id);
}

ControlId Form::FindControl(std::string_view name) const {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i].name == name) return static_cast<ControlId>(i);
  }
  return kNoControl;
}

void Form::SetVisible(ControlId id, bool visible) {
  Control& c = controls_[id];
  if (c.visible == visible) return;
  c.visible = visible;
  MarkDirty();
}

bool Form::ShownOnScreen(ControlId id) const {
  const Control& c = controls_[id];
  if (!c.visible) return false;
  if (id == kFormId) return true;
  return ShownOnScreen(c.container);
}

void Form::Move(ControlId id, int left, int top) {
  controls_[id].left = left;
  controls_[id].top = top;
  MarkDirty();
}

void Form::Resize(ControlId id, int width, int height) {
  controls_[id].width = width;
  controls_[id].height = height;
  MarkDirty();
}

void Form::SetCaption(ControlId id, std::string caption) {
  if (controls_[id].caption == caption) return;
  controls_[id].caption = std::move(caption);
  MarkDirty();
}

void Form::SetText(ControlId id, std::string text) {
  Control& c = controls_[id];
  c.text = std::move(text);
  c.caret = std::min(c.caret, c.text.size());
  MarkDirty();
}

void Form::Refresh() {
  MarkDirty();
  PresentIfDirty();
}

void Form::EnableTimer(TimerId id) {
  Timer& t = timers_[id];
  if (t.enabled) {
    if (t.dozing) Wake(t);
    return;
  }
  t.enabled = true;
  t.dozing = false;
  t.due = host_.Now() + std::max(t.interval, kMinTimerInterval);
  t.enabled_seq = ++enable_count_;
}

void Form::DisableTimer(TimerId id) {
  timers_[id].enabled = false;
  timers_[id].dozing = false;
}

void Form::DozeUntilKeys(TimerId id, std::int64_t key_activity) {
  Timer& t = timers_[id];
  if (!t.enabled || key_activity == platform::kNoKeyActivity) return;
  t.dozing = true;
  t.doze_mark = key_activity;
}

bool Form::Create(const std::string& title, const Image* icon) {
  platform::WindowDesign design;
  design.title = title;
  design.width = width_px();
  design.height = height_px();
  design.icon = icon;
  created_ = host_.CreateMainWindow(design);
  platform::ScreenPoint p = host_.WindowPosition();
  left_ = p.x * kTwipsPerPixel;
  top_ = p.y * kTwipsPerPixel;
  MarkDirty();
  return created_;
}

namespace {
// The window's place is kept in whole twips; a value the screen can't take
// (not a number, far off any screen) leaves it where it is.
bool ToTwips(double value, int& out) {
  if (!std::isfinite(value) || std::fabs(value) > 1e8) return false;
  out = static_cast<int>(std::lround(value));
  return true;
}
}  // namespace

void Form::SetLeft(double twips) {
  if (!ToTwips(twips, left_)) return;
  host_.MoveWindow({TwipsToPixels(left_), TwipsToPixels(top_)});
}

void Form::SetTop(double twips) {
  if (!ToTwips(twips, top_)) return;
  host_.MoveWindow({TwipsToPixels(left_), TwipsToPixels(top_)});
}

void Form::Minimize() { host_.MinimizeWindow(); }

void Form::Unload() {
  if (unloading_) return;
  unloading_ = true;
  for (Handler& h : on_unload_) {
    if (h) h();
  }
  if (created_) host_.DestroyMainWindow();
}

}  // namespace quillor::ui
