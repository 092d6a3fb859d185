#include "platform/sim/sim_host.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/game_window.h"
#include "platform/swap_order_ring.h"
#include "platform/wav_image.h"

namespace quillor::sim {

using platform::InputEvent;

namespace {
constexpr Millis kNever = std::numeric_limits<Millis>::max();
constexpr std::string_view kDecoyTitle = "Untitled - Notepad";

// Milliseconds a WAV image plays, -1 when it is none we could play.
Millis PlayingTime(const std::vector<std::uint8_t>* wav) {
  if (wav == nullptr) return -1;
  std::optional<platform::WavPcm> pcm = platform::ParseWav(*wav);
  return pcm ? platform::PlayingTimeMs(*pcm) : -1;
}
}  // namespace

SimHost::SimHost() = default;

Millis SimHost::NextWorldTime() const { return world_.empty() ? kNever : world_.begin()->first.first; }

// Moves the clock to `target`, running every world change due on the way.
void SimHost::Advance(Millis target) {
  while (!world_.empty() && world_.begin()->first.first <= target) {
    auto it = world_.begin();
    now_ = std::max(now_, it->first.first);
    std::function<void()> action = std::move(it->second);
    world_.erase(it);
    action();
  }
  now_ = std::max(now_, target);
}

void SimHost::WaitForInput(Millis deadline) { WaitForInputOrKeys(deadline, platform::kNoKeyActivity); }

void SimHost::WaitForInputOrKeys(Millis deadline, std::int64_t seen_key_activity) {
  ++waits_;
  const auto keys_moved = [&] {
    return tells_key_activity_ && seen_key_activity != platform::kNoKeyActivity && key_activity_ != seen_key_activity;
  };
  Advance(now_);
  if (keys_moved()) return;
  if (!input_.empty() && input_.begin()->first.first <= now_) return;
  Millis target = deadline;
  if (!input_.empty()) target = std::min(target, input_.begin()->first.first);
  // Nothing will ever happen, unless a key of the world's is waited for.
  if (target == kNever && seen_key_activity == platform::kNoKeyActivity) return;
  // World changes may schedule input earlier than the target.
  while (!world_.empty() && NextWorldTime() <= target) {
    Advance(NextWorldTime());
    if (keys_moved()) return;
    if (!input_.empty()) target = std::min(target, std::max(now_, input_.begin()->first.first));
  }
  if (target != kNever) Advance(target);
}

bool SimHost::PollInput(InputEvent& out) {
  Advance(now_);
  if (input_.empty() || input_.begin()->first.first > now_) return false;
  out = input_.begin()->second;
  input_.erase(input_.begin());
  return true;
}

bool SimHost::CreateMainWindow(const platform::WindowDesign& design) {
  window_design_ = design;
  window_design_.icon = nullptr;
  window_created_ = true;
  window_pos_ = {(kScreenWidth - design.width) / 2, (kScreenHeight - design.height) / 2};
  return true;
}

void SimHost::Present(const ui::Image&) { ++frames_presented_; }

bool SimHost::SetWindowAlpha(std::uint8_t alpha) {
  if (!alpha_supported_) return false;
  alpha_log_.push_back({now_, alpha});
  return true;
}

void SimHost::MinimizeWindow() { ++minimize_count_; }

void SimHost::MoveWindow(platform::ScreenPoint top_left) { window_pos_ = top_left; }

platform::WindowHandle SimHost::FindWindowA(std::string_view title) {
  if (title == platform::kGameWindowTitle && game_open_) return {kGameWindow};
  if (title == kDecoyTitle) return {kDecoyWindow};
  return {};
}

bool SimHost::BringWindowToTop(platform::WindowHandle window) {
  if (!IsWindow(window)) return false;
  ++raise_count_;
  if (!raise_obeyed_) return true;
  focus_ = window.value;
  if (window.value == kGameWindow) game_minimized_ = false;
  return true;
}

bool SimHost::IsIconic(platform::WindowHandle window) {
  return window.value == kGameWindow && game_open_ && game_minimized_;
}

bool SimHost::IsWindow(platform::WindowHandle window) {
  return (window.value == kGameWindow && game_open_) || window.value == kDecoyWindow;
}

void SimHost::KeyEvent(int key, bool up, bool injected) {
  const auto k = static_cast<size_t>(key & 0xFF);
  async_pending_.push_back({now_, key, up});
  CatchUpAsyncState();
  if (!up && !key_down_[k]) ++presses_since_count_[k];
  if (up == key_down_[k]) ++key_activity_;
  key_down_[k] = !up;
  if (injected) injected_down_[k] = !up;
  key_log_.push_back({now_, key, up, injected, focus_});
  if (focus_ == kGameWindow && game_open_ && !game_minimized_) emulator_.Receive(now_, key, up);
}

void SimHost::KeybdEvent(std::uint8_t virtual_key, bool key_up) { KeyEvent(virtual_key, key_up, true); }

void SimHost::CatchUpAsyncState() {
  auto change = async_pending_.begin();
  for (; change != async_pending_.end() && change->time + async_lag_ <= now_; ++change) {
    const auto k = static_cast<size_t>(change->key & 0xFF);
    if (!change->up) pressed_since_ask_[k] = true;
    async_down_[k] = !change->up;
  }
  async_pending_.erase(async_pending_.begin(), change);
}

void SimHost::AfterKeyCall(KeyCall call, int virtual_key) {
  if (on_key_call_) on_key_call_(call, virtual_key);
}

std::int16_t SimHost::GetAsyncKeyState(int virtual_key) {
  CatchUpAsyncState();
  const auto k = static_cast<size_t>(virtual_key & 0xFF);
  const int state = (async_down_[k] ? 0x8000 : 0) | (pressed_since_ask_[k] ? 1 : 0);
  pressed_since_ask_[k] = false;
  AfterKeyCall(KeyCall::kGetAsyncKeyState, virtual_key);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(state));
}

platform::KeyPresses SimHost::TakeKeyPresses(int virtual_key) {
  const auto k = static_cast<size_t>(virtual_key & 0xFF);
  const platform::KeyPresses presses{presses_since_count_[k], key_down_[k]};
  presses_since_count_[k] = 0;
  AfterKeyCall(KeyCall::kTakeKeyPresses, virtual_key);
  return presses;
}

std::int64_t SimHost::KeyActivity() {
  const std::int64_t activity = tells_key_activity_ ? key_activity_ : platform::kNoKeyActivity;
  AfterKeyCall(KeyCall::kKeyActivity, 0);
  return activity;
}

std::uint32_t SimHost::GetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return platform::kInvalidColor;
  auto it = pixels_.find({x, y});
  return it == pixels_.end() ? 0x00404040u : it->second;
}

bool SimHost::PlaySoundMemory(std::shared_ptr<const std::vector<std::uint8_t>> wav) {
  const Millis duration = PlayingTime(wav.get());
  const bool play = sound_device_ && now_ >= sound_until_ && duration >= 0;
  if (play) {
    sound_until_ = now_ + duration;
    playing_.push_back(wav);  // read while it plays
  }
  sounds_.push_back({now_, wav ? wav->size() : 0, play, play ? sound_until_ : now_});
  return play;
}

void SimHost::At(Millis time, std::function<void()> action) {
  world_.emplace(std::make_pair(time, seq_++), std::move(action));
}

void SimHost::Stall(Millis time, Millis length) {
  At(time, [this, time, length] { Advance(time + length); });
}

void SimHost::Input(Millis time, InputEvent event) { input_.emplace(std::make_pair(time, seq_++), std::move(event)); }

namespace {
InputEvent Mouse(InputEvent::Kind kind, int x, int y, int button, int shift) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  e.shift = shift;
  return e;
}
}  // namespace

void SimHost::MouseMove(Millis time, int x, int y, int buttons) {
  Input(time, Mouse(InputEvent::Kind::kMouseMove, x, y, buttons, 0));
}

void SimHost::MouseDown(Millis time, int x, int y, int button, int shift) {
  Input(time, Mouse(InputEvent::Kind::kMouseDown, x, y, button, shift));
}

void SimHost::MouseUp(Millis time, int x, int y, int button, int shift) {
  Input(time, Mouse(InputEvent::Kind::kMouseUp, x, y, button, shift));
}

void SimHost::Click(Millis time, int x, int y) {
  MouseDown(time, x, y);
  MouseUp(time, x, y);
}

void SimHost::Type(Millis time, const std::string& text) {
  InputEvent e;
  e.kind = InputEvent::Kind::kText;
  e.text = text;
  Input(time, e);
}

void SimHost::UserKeyDown(Millis time, int key) {
  At(time, [this, key] { KeyEvent(key, false, false); });
}

void SimHost::UserKeyUp(Millis time, int key) {
  At(time, [this, key] { KeyEvent(key, true, false); });
}

void SimHost::UserTap(Millis time, int key, Millis hold) {
  UserKeyDown(time, key);
  UserKeyUp(time + hold, key);
}

void SimHost::OpenGame(Millis time) {
  At(time, [this] {
    game_open_ = true;
    focus_ = kGameWindow;
  });
}

void SimHost::CloseGame(Millis time) {
  At(time, [this] {
    game_open_ = false;
    game_minimized_ = false;
    if (focus_ == kGameWindow) focus_ = 0;
    emulator_.set_order(std::string(platform::SwapOrderRing[0]));  // the next run of the game starts afresh
  });
}

void SimHost::FocusDecoy(Millis time) {
  At(time, [this] { focus_ = kDecoyWindow; });
}

void SimHost::MinimizeGame(Millis time) {
  At(time, [this] {
    if (!game_open_) return;
    game_minimized_ = true;
    focus_ = kDecoyWindow;
  });
}

void SimHost::RestoreGame(Millis time) {
  At(time, [this] {
    if (!game_open_) return;
    game_minimized_ = false;
    focus_ = kGameWindow;
  });
}

void SimHost::SetPixel(Millis time, int x, int y, std::uint32_t color) {
  At(time, [this, x, y, color] { pixels_[{x, y}] = color; });
}

std::vector<SimHost::KeyRecord> SimHost::InjectedKeys() const {
  std::vector<KeyRecord> out;
  std::copy_if(key_log_.begin(), key_log_.end(), std::back_inserter(out), [](const KeyRecord& r) { return r.injected; });
  return out;
}

bool SimHost::AnyInjectedKeyDown() const {
  return std::any_of(injected_down_.begin(), injected_down_.end(), [](bool d) { return d; });
}

}  // namespace quillor::sim
