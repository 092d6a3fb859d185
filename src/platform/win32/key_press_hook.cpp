#include "platform/win32/key_press_hook.h"

#include <windows.h>

#include <future>

namespace quillor::platform::win32 {
namespace {

// The hook procedure has no context argument; one hook per process.
std::atomic<KeyPressHook*> g_hook{nullptr};

LRESULT CALLBACK OnKey(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION) {
    auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
    if (KeyPressHook* hook = g_hook.load(); hook != nullptr) {
      bool up = wparam == WM_KEYUP || wparam == WM_SYSKEYUP;
      hook->Note(info->vkCode, up);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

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
    HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, OnKey, GetModuleHandleW(nullptr), 0);
    active_.store(hook != nullptr);
    started.set_value();
    if (hook == nullptr) return;
    Run();
    UnhookWindowsHookEx(hook);
  });
  ready.wait();
}

KeyPressHook::~KeyPressHook() {
  if (thread_.joinable()) {
    PostThreadMessageW(thread_id_.load(), WM_QUIT, 0, 0);
    thread_.join();
  }
  KeyPressHook* self = this;
  g_hook.compare_exchange_strong(self, nullptr);
}

void KeyPressHook::Run() {
  // Low-level hooks are called through this thread's message loop.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

void KeyPressHook::Note(unsigned virtual_key, bool key_up) {
  if (virtual_key >= keys_.size()) return;
  std::atomic<std::uint32_t>& key = keys_[virtual_key];
  std::uint32_t was = key.load();
  std::uint32_t now = 0;
  do {
    const bool down = (was & 1) != 0;
    // A key-down of a key already down is auto-repeat, no press.
    now = key_up ? (was & ~1u) : down ? was : (was + 2) | 1u;
  } while (now != was && !key.compare_exchange_weak(was, now));
}

KeyPressHook::Take KeyPressHook::TakePresses(int virtual_key) {
  if (virtual_key < 0 || virtual_key >= static_cast<int>(keys_.size())) return {};
  const std::uint32_t was = keys_[static_cast<size_t>(virtual_key)].fetch_and(1u);
  return {static_cast<int>(was >> 1), (was & 1) != 0};
}

}  // namespace quillor::platform::win32
