#include "window/form1.h"

#include "platform/game_window.h"
#include "platform/resources.h"

namespace quillor {
namespace {

struct ControlRow {
  const char* name;
  ui::ControlKind kind;
  Ctl container;
  int left, top, width, height;
  bool visible;
  const char* bitmap;
  ui::Color color;
  const char* caption;
};

constexpr ControlRow kControls[] = {
#define QUILLOR_CONTROL(name, kind, container, left, top, width, height, visible, bitmap, color, caption) \
  {#name, ui::ControlKind::kind, ctl::container, left, top, width, height, visible, bitmap, color, caption},
#include "window/controls.def"
#undef QUILLOR_CONTROL
};

struct TimerRow {
  const char* name;
  int interval;
  bool enabled;
};

constexpr TimerRow kTimers[] = {
#define QUILLOR_TIMER(name, interval, enabled) {#name, interval, enabled},
#include "window/timers.def"
#undef QUILLOR_TIMER
};

// The bitmap of a control: its embedded resource, or a plain stand-in of
// the control's size while no artwork exists for it.
std::shared_ptr<ui::Image> DesignBitmap(const ControlRow& row) {
  if (row.bitmap[0] != '\0') {
    ui::Image image = ui::DecodeBmp(resources::Find(row.bitmap));
    if (!image.Empty()) return std::make_shared<ui::Image>(std::move(image));
  }
  if (row.kind == ui::ControlKind::kPicture || row.kind == ui::ControlKind::kPage ||
      row.kind == ui::ControlKind::kForm) {
    return std::make_shared<ui::Image>(ui::TwipsToPixels(row.width), ui::TwipsToPixels(row.height),
                                       ui::Rgb(24, 20, 40));
  }
  return nullptr;
}

}  // namespace

Form1::Form1(platform::Host& host) : ui(host), link(host, platform::kGameWindowTitle) {
  static_assert(std::size(kControls) == kControlCount);
  static_assert(std::size(kTimers) == kTimerCount);
  for (size_t i = 0; i < std::size(kControls); ++i) {
    const ControlRow& row = kControls[i];
    ui::ControlDesign design;
    design.name = row.name;
    design.kind = row.kind;
    design.container = row.container;
    design.left = row.left;
    design.top = row.top;
    design.width = row.width;
    design.height = row.height;
    design.visible = row.visible;
    design.picture = DesignBitmap(row);
    if (row.kind == ui::ControlKind::kTextBox) {
      design.fore_color = row.color;
    } else {
      design.back_color = row.color;
    }
    design.caption = row.caption;
    ui.AddControl(static_cast<ui::ControlId>(i), std::move(design));
  }
  for (size_t i = 0; i < std::size(kTimers); ++i) {
    ui.AddTimer(static_cast<ui::TimerId>(i), kTimers[i].name, kTimers[i].interval, false);
  }
  ui.OnUnload([this] { link.Close(); });
}

void Form1::Start() {
  ui::Image icon = ui::DecodeBmp(resources::Find("icon.bmp"));
  ui.Create(kWindowCaption, icon.Empty() ? nullptr : &icon);
  Load();
  // Timers enabled at design start ticking once the window has loaded.
  for (size_t i = 0; i < std::size(kTimers); ++i) {
    if (kTimers[i].enabled) ui.EnableTimer(static_cast<ui::TimerId>(i));
  }
}

}  // namespace quillor
