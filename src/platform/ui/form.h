// The portable window toolkit: one Form owning picture boxes, labels, a
// text box, pages and timers; pages above the main page, picture boxes
// and the text box above labels, later controls above earlier ones; input
// routed to the topmost visible control under the pointer; an event pump
// with cooperative waits, and a software compositor that draws the whole
// window into one frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/ui/image.h"

namespace quillor::ui {

using platform::Millis;
using ControlId = std::uint16_t;
using TimerId = std::uint16_t;

// Id 0 is the form itself: the main page background.
inline constexpr ControlId kFormId = 0;
inline constexpr ControlId kNoControl = 0xFFFF;
inline constexpr int kTwipsPerPixel = 15;
// No timer ticks faster than this: a shorter interval ticks every 10 ms.
inline constexpr int kMinTimerInterval = 10;
// Presses closer than this (time and pixels) on one control are a double-click.
inline constexpr Millis kDoubleClickTime = 500;
inline constexpr int kDoubleClickSlop = 4;

// Rounds to the nearest pixel (halves away from zero).
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

enum class ControlKind { kForm, kPicture, kLabel, kTextBox, kPage };

// Mouse event arguments: buttons, shift state and the pointer position in
// twips relative to the control that receives the event.
struct MouseArgs {
  int button = 0;
  int shift = 0;
  float x = 0;
  float y = 0;
};
using MouseHandler = std::function<void(const MouseArgs&)>;
using Handler = std::function<void()>;

struct ControlDesign {
  std::string name;
  ControlKind kind = ControlKind::kPicture;
  ControlId container = kFormId;  // the form, or a page
  int left = 0;                   // twips, from the container's top-left
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = true;
  std::shared_ptr<Image> picture;  // picture boxes, pages, the form
  Color back_color = 0;            // labels, text box, pages without picture
  Color fore_color = 0;            // text box and label text
  std::string caption;             // label caption
};

struct Control : ControlDesign {
  MouseHandler on_mouse_down;
  MouseHandler on_mouse_move;
  MouseHandler on_mouse_up;
  Handler on_click;
  // Text box state.
  std::string text;
  size_t caret = 0;
};

struct Timer {
  std::string name;
  int interval = 0;  // ms as designed; ticks never come faster than 10 ms
  bool enabled = false;
  Millis due = 0;
  Millis ticked_due = -1;  // when its last tick was due
  std::uint64_t enabled_seq = 0;  // when it was last enabled, for ties
  // Skipping its ticks until the host's key activity moves off this mark.
  bool dozing = false;
  std::int64_t doze_mark = 0;
  Handler on_timer;
};

class Form {
 public:
  explicit Form(platform::Host& host);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  platform::Host& host() { return host_; }
  Millis Now() { return host_.Now(); }

  // --- design ---
  // Controls are created in stacking order (later lies above earlier).
  void AddControl(ControlId id, ControlDesign design);
  void AddTimer(TimerId id, std::string name, int interval, bool enabled);
  Control& control(ControlId id) { return controls_[id]; }
  const Control& control(ControlId id) const { return controls_[id]; }
  size_t control_count() const { return controls_.size(); }
  ControlId FindControl(std::string_view name) const;

  // --- controls at run time ---
  bool Visible(ControlId id) const { return controls_[id].visible; }
  void SetVisible(ControlId id, bool visible);
  void Show(ControlId id) { SetVisible(id, true); }
  void Hide(ControlId id) { SetVisible(id, false); }
  // Shown and inside a shown container: what the user can see and point at.
  bool ShownOnScreen(ControlId id) const;
  void Move(ControlId id, int left, int top);
  void Resize(ControlId id, int width, int height);
  void SetCaption(ControlId id, std::string caption);
  void SetText(ControlId id, std::string text);
  const std::string& Text(ControlId id) const { return controls_[id].text; }
  // Redraws the window at once (after drawing into a picture's surface).
  void Refresh();

  void OnMouseDown(ControlId id, MouseHandler h) { controls_[id].on_mouse_down = std::move(h); }
  void OnMouseMove(ControlId id, MouseHandler h) { controls_[id].on_mouse_move = std::move(h); }
  void OnMouseUp(ControlId id, MouseHandler h) { controls_[id].on_mouse_up = std::move(h); }
  void OnClick(ControlId id, Handler h) { controls_[id].on_click = std::move(h); }

  // --- timers ---
  // Enabling an enabled timer keeps its interval running.
  void EnableTimer(TimerId id);
  void DisableTimer(TimerId id);
  bool TimerEnabled(TimerId id) const { return timers_[id].enabled; }
  // For a timer whose ticks change nothing while no key goes down or up:
  // it skips its ticks until the host's KeyActivity() is no longer
  // `key_activity` (read before the tick looked at the keys), then ticks
  // on its old beat. On a host that cannot tell it simply ticks on.
  // Enabling or disabling the timer ends the doze.
  void DozeUntilKeys(TimerId id, std::int64_t key_activity);
  void OnTimer(TimerId id, Handler h) { timers_[id].on_timer = std::move(h); }
  const Timer& timer(TimerId id) const { return timers_[id]; }

  // --- event loop ---
  // Dispatches every pending input event, then every due timer tick, each
  // handler running to its end (or to a wait of its own).
  void PumpOnce();
  // Blocks until input arrives or the next timer falls due.
  void BlockUntilNext();
  // A cooperative wait: enables the timer and pumps until the timer's own
  // event has disabled it. Returns at once once the window is unloading.
  // When the wait before it ended late (up to 10 ms), it ends that much
  // earlier, so a late wake-up does not shift the keys that follow.
  void WaitOn(TimerId id);
  // Runs until the window has unloaded and the outermost handler returned.
  void Run();
  // Runs until the clock reaches `until` (or the window unloads).
  void RunUntil(Millis until);
  int handler_depth() const { return depth_; }

  // --- the window ---
  bool Create(const std::string& title, const Image* icon);
  int Left() const { return left_; }  // twips on the screen
  int Top() const { return top_; }
  void SetLeft(double twips);
  void SetTop(double twips);
  void Minimize();
  // Applies the window alpha; false when the platform cannot.
  bool ApplyAlpha(std::uint8_t alpha) { return host_.SetWindowAlpha(alpha); }
  // Starts unloading: waits return at once, no timer ticks any more, and
  // the loop ends when the outermost handler returns.
  void Unload();
  bool unloading() const { return unloading_; }
  bool unloaded() const { return unloading_ && depth_ == 0; }
  // Called once when the unload starts (the game link releases keys here).
  void OnUnload(Handler h) { on_unload_.push_back(std::move(h)); }

  // --- input and drawing ---
  void Dispatch(const platform::InputEvent& event);
  const Image& Render();
  const Image& frame() const { return frame_; }
  int width_px() const { return TwipsToPixels(controls_[kFormId].width); }
  int height_px() const { return TwipsToPixels(controls_[kFormId].height); }
  ControlId HitTest(int x_px, int y_px) const;
  ControlId focused() const { return focus_; }
  ControlId captured() const { return capture_; }

 private:
  struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  };
  Rect ScreenRect(ControlId id) const;  // pixels within the window
  void MarkDirty() { dirty_ = true; }
  void PresentIfDirty();
  // Dispatches every pending input event, then every due timer tick.
  void DispatchPending();
  void DispatchMouse(const platform::InputEvent& event);
  void DispatchKey(const platform::InputEvent& event);
  void Deliver(ControlId id, const MouseHandler Control::*which, const platform::InputEvent& e, int buttons);
  void Invoke(const Handler& h);
  void RunTick(TimerId id);
  Millis NextDeadline() const;
  // Wakes the dozing timers once a key went down or up; returns the key
  // activity the others still doze on, or kNoKeyActivity when none dozes.
  std::int64_t WakeDozers();
  void Wake(Timer& t);
  // Blocks until input, a key change that wakes a dozing timer, or `until`.
  void Sleep(Millis until);
  void DrawControl(ControlId id, Image& out) const;

  platform::Host& host_;
  std::vector<Control> controls_;
  std::vector<Timer> timers_;
  std::vector<Handler> on_unload_;
  std::uint64_t enable_count_ = 0;
  Millis wait_ended_late_ = 0;  // how late the last wait ended after its tick was due
  Image frame_;
  bool dirty_ = true;
  bool created_ = false;
  bool unloading_ = false;
  int depth_ = 0;
  int left_ = 0;  // window place on the screen, twips
  int top_ = 0;
  // Pointer routing.
  ControlId capture_ = kNoControl;
  int buttons_held_ = 0;
  ControlId focus_ = kNoControl;
  ControlId last_click_control_ = kNoControl;
  Millis last_click_time_ = -1'000'000;
  int last_click_x_ = 0;
  int last_click_y_ = 0;
  bool suppress_click_ = false;
};

}  // namespace quillor::ui
