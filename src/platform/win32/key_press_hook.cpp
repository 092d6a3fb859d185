#include "platform/win32/key_press_hook.h"

#include <windows.h>

#include <future>

namespace quillor::platform::win32 {
namespace {

// Messages to the hook's thread.
constexpr UINT kReinstallMessage = WM_APP + 1;
constexpr UINT kDropMessage = WM_APP + 2;

constexpr std::uint32_t kDown = 1;
constexpr std::uint32_t kSeen = 2;
constexpr std::uint32_t kOnePress = 4;

// The hook procedure has no context argument; one hook per process.
std::atomic<KeyPressHook*> g_hook{nullptr};

LRESULT CALLBACK OnKey(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION) {
    auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
    if (KeyPressHook* hook = g_hook.load(); hook != nullptr) {
      bool up = wparam == WM_KEYUP || wparam == WM_SYSKEYUP;
      hook->Note(info->vkCode, up, info->time);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Whether a tick of GetTickCount's 32-bit clock comes after another; true
// within 24 days after it, across the clock's wrap.
bool After(std::uint32_t tick, std::uint32_t other) { return static_cast<std::int32_t>(tick - other) > 0; }

HHOOK Install() { return SetWindowsHookExW(WH_KEYBOARD_LL, OnKey, GetModuleHandleW(nullptr), 0); }

}  // namespace

KeyPressHook::KeyPressHook() {
  KeyPressHook* none = nullptr;
  if (!g_hook.compare_exchange_strong(none, this)) return;
  std::promise<void> started;
  std::future<void> ready = started.get_future();
  thread_ = std::thread([this, started = std::move(started)]() mutable {
    thread_id_.store(GetCurrentThreadId());
    // The thread's message queue, before anyone posts to it.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    HHOOK hook = Install();
    active_.store(hook != nullptr);
    started.set_value();
    if (hook == nullptr) return;
    Run(hook);
  });
  ready.wait();
}

KeyPressHook::~KeyPressHook() {
  if (thread_.joinable()) {
    Post(WM_QUIT);
    thread_.join();
  }
  KeyPressHook* self = this;
  g_hook.compare_exchange_strong(self, nullptr);
}

void KeyPressHook::Post(unsigned message) { PostThreadMessageW(thread_id_.load(), message, 0, 0); }

void KeyPressHook::Run(void* installed) {
  auto hook = static_cast<HHOOK>(installed);
  // Low-level hooks are called through this thread's message loop, so no
  // key is noted while a message below is handled.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == kDropMessage) {
      UnhookWindowsHookEx(hook);
      hook = nullptr;
    } else if (message.hwnd == nullptr && message.message == kReinstallMessage) {
      // Windows may have removed the old one already.
      if (hook != nullptr) UnhookWindowsHookEx(hook);
      hook = Install();
      // What the lost hook thought held is unknown now; its untaken
      // presses stay.
      for (auto& key : keys_) key.fetch_and(~(kDown | kSeen));
      active_.store(hook != nullptr);
      reinstalls_.fetch_add(1);
      reinstalling_.store(false);
      if (hook == nullptr) return;
    } else {
      DispatchMessageW(&message);
    }
  }
  if (hook != nullptr) UnhookWindowsHookEx(hook);
}

void KeyPressHook::Note(unsigned virtual_key, bool key_up, std::uint32_t event_time) {
  if (virtual_key >= keys_.size()) return;
  last_event_[virtual_key].store(static_cast<std::int64_t>(GetTickCount64()));
  // A call Windows delivers late, after the key state counted its press.
  bool counted_from_state = false;
  std::uint32_t until = counted_until_[virtual_key].load();
  if (until != 0 && event_time != 0) {
    counted_from_state = !After(event_time, until);
    // Later events are later still; the mark goes before the clock wraps.
    if (!counted_from_state) counted_until_[virtual_key].compare_exchange_strong(until, 0);
  }
  std::atomic<std::uint32_t>& key = keys_[virtual_key];
  std::uint32_t was = key.load();
  std::uint32_t now = 0;
  do {
    // A key-down of a key already down is auto-repeat, no press.
    const bool press = !key_up && (was & kDown) == 0 && !counted_from_state;
    now = key_up ? (was & ~kDown) | kSeen : (was + (press ? kOnePress : 0)) | kDown | kSeen;
  } while (now != was && !key.compare_exchange_weak(was, now));
}

KeyPressHook::Take KeyPressHook::TakePresses(int virtual_key) {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(keys_.size())) return {};
  const std::uint32_t was = keys_[static_cast<size_t>(virtual_key)].fetch_and(kDown | kSeen);
  return {static_cast<int>(was / kOnePress), (was & kDown) != 0, (was & kSeen) != 0};
}

std::int64_t KeyPressHook::LastEvent(int virtual_key) const {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(keys_.size())) return 0;
  return last_event_[static_cast<size_t>(virtual_key)].load();
}

void KeyPressHook::NoteHeldBefore(int virtual_key) {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(keys_.size())) return;
  std::atomic<std::uint32_t>& key = keys_[static_cast<size_t>(virtual_key)];
  std::uint32_t was = key.load();
  // An event of the key since the look that called this wins.
  while ((was & (kDown | kSeen)) == 0 && !key.compare_exchange_weak(was, was | kDown)) {
  }
}

void KeyPressHook::PressesCountedUntil(int virtual_key, std::uint32_t time) {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(keys_.size())) return;
  // 0 stands for none; the moment before it is as good.
  counted_until_[static_cast<size_t>(virtual_key)].store(time != 0 ? time : ~std::uint32_t{0});
}

void KeyPressHook::Reinstall() {
  if (!thread_.joinable() || reinstalling_.exchange(true)) return;
  Post(kReinstallMessage);
}

void KeyPressHook::DropSilently() {
  if (thread_.joinable()) Post(kDropMessage);
}

bool HookLostKey(const KeyLook& look) {
  const bool async_down = (look.async & 0x8000) != 0;
  const bool async_pressed = (look.async & 1) != 0;
  if (async_down != look.hook.down && look.now - look.hook_last_event > kHookQuietMs) return true;
  return async_pressed && look.previous_look != 0 && look.hook_last_event < look.previous_look - kHookQuietMs;
}

}  // namespace quillor::platform::win32
