// Hit-testing and routing of pointer and keyboard input to the controls.
#include <cstdlib>

#include "platform/ui/form.h"
#include "platform/ui/text_edit.h"

namespace quillor::ui {

using platform::InputEvent;

Form::Rect Form::ScreenRect(ControlId id) const {
  const Control& c = controls_[id];
  if (id == kFormId) return {0, 0, TwipsToPixels(c.width), TwipsToPixels(c.height)};
  Rect base = ScreenRect(c.container);
  return {base.x + TwipsToPixels(c.left), base.y + TwipsToPixels(c.top), TwipsToPixels(c.width),
          TwipsToPixels(c.height)};
}

ControlId Form::HitTest(int x, int y) const {
  if (!ScreenRect(kFormId).Contains(x, y)) return kNoControl;
  // A shown page covers the main page; the page created last lies on top.
  ControlId container = kFormId;
  for (size_t i = controls_.size(); i-- > 1;) {
    const Control& c = controls_[i];
    if (c.kind == ControlKind::kPage && c.visible && c.container == kFormId &&
        ScreenRect(static_cast<ControlId>(i)).Contains(x, y)) {
      container = static_cast<ControlId>(i);
      break;
    }
  }
  // Picture boxes and the text box lie above labels; later above earlier.
  // A label takes the pointer without running anything.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = controls_.size(); i-- > 1;) {
      const Control& c = controls_[i];
      if (c.container != container || !c.visible || c.kind == ControlKind::kPage) continue;
      if ((c.kind == ControlKind::kLabel) != (pass == 1)) continue;
      if (ScreenRect(static_cast<ControlId>(i)).Contains(x, y)) return static_cast<ControlId>(i);
    }
  }
  return container;
}

void Form::Dispatch(const InputEvent& event) {
  if (unloading_) return;
  switch (event.kind) {
    case InputEvent::Kind::kMouseDown:
    case InputEvent::Kind::kMouseMove:
    case InputEvent::Kind::kMouseUp:
      DispatchMouse(event);
      break;
    case InputEvent::Kind::kText:
    case InputEvent::Kind::kEditKey:
      DispatchKey(event);
      break;
    case InputEvent::Kind::kQuit:
      Unload();
      break;
  }
}

void Form::Deliver(ControlId id, const MouseHandler Control::*which, const InputEvent& e, int buttons) {
  // Labels have no events: they take the pointer and run nothing.
  if (id == kNoControl || unloading_ || controls_[id].kind == ControlKind::kLabel) return;
  const MouseHandler& handler = controls_[id].*which;
  if (!handler) return;
  const Rect r = ScreenRect(id);
  MouseArgs args{buttons, e.shift, static_cast<float>((e.x - r.x) * kTwipsPerPixel),
                 static_cast<float>((e.y - r.y) * kTwipsPerPixel)};
  MouseHandler copy = handler;
  ++depth_;
  copy(args);
  --depth_;
}

void Form::DispatchMouse(const InputEvent& e) {
  const Millis now = host_.Now();
  switch (e.kind) {
    case InputEvent::Kind::kMouseDown: {
      const ControlId target = capture_ != kNoControl ? capture_ : HitTest(e.x, e.y);
      buttons_held_ |= e.button;
      if (target == kNoControl) return;
      capture_ = target;  // held until the last button comes up
      focus_ = controls_[target].kind == ControlKind::kTextBox ? target : kNoControl;
      if (e.button == platform::kLeftButton) {
        // The second press of a double-click gives no Click.
        const bool second = target == last_click_control_ && now - last_click_time_ <= kDoubleClickTime &&
                            std::abs(e.x - last_click_x_) <= kDoubleClickSlop &&
                            std::abs(e.y - last_click_y_) <= kDoubleClickSlop;
        suppress_click_ = second;
        last_click_control_ = second ? kNoControl : target;
        last_click_time_ = now;
        last_click_x_ = e.x;
        last_click_y_ = e.y;
      }
      Deliver(target, &Control::on_mouse_down, e, e.button);
      break;
    }
    case InputEvent::Kind::kMouseMove:
      Deliver(capture_ != kNoControl ? capture_ : HitTest(e.x, e.y), &Control::on_mouse_move, e, buttons_held_);
      break;
    case InputEvent::Kind::kMouseUp: {
      const ControlId pressed = capture_;
      const ControlId target = pressed != kNoControl ? pressed : HitTest(e.x, e.y);
      buttons_held_ &= ~e.button;
      if (buttons_held_ == 0) capture_ = kNoControl;
      Deliver(target, &Control::on_mouse_up, e, e.button);
      const bool click = e.button == platform::kLeftButton && pressed != kNoControl && !suppress_click_ &&
                         HitTest(e.x, e.y) == pressed;
      if (click) Invoke(controls_[pressed].on_click);
      break;
    }
    default:
      break;
  }
}

void Form::DispatchKey(const InputEvent& e) {
  if (focus_ == kNoControl || !ShownOnScreen(focus_)) return;
  Control& box = controls_[focus_];
  if (e.kind == InputEvent::Kind::kText) {
    InsertText(box.text, box.caret, e.text);
  } else {
    ApplyEditKey(box.text, box.caret, e.edit_key);
  }
  MarkDirty();
}

}  // namespace quillor::ui
