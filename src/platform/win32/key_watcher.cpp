#include "platform/win32/key_watcher.h"

#include <windows.h>

#include <new>
#include <string>

#include "platform/win32/key_watcher_process.h"

namespace quillor::platform::win32 {
namespace {

// The record of the process's one watcher, nullptr for none.
std::atomic<HeldKeysRecord*> g_record{nullptr};

// How long the program waits at its end for the watcher to exit.
constexpr DWORD kExitWaitMs = 500;

std::wstring Number(HANDLE handle) { return std::to_wstring(reinterpret_cast<std::uintptr_t>(handle)); }

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return L"";
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

// Starts `program` as the watcher of this process, handing it `handles`
// (program process, record file, mapping, end event); nullptr on failure.
HANDLE StartWatcher(const std::wstring& program, const HANDLE (&handles)[4]) {
  std::wstring command = L"\"" + program + L"\" ";
  for (char c : std::string(kKeyWatcherArgument)) command += static_cast<wchar_t>(c);
  for (HANDLE handle : handles) command += L" " + Number(handle);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // No busy cursor for a program that shows nothing; no console, nor a
  // console host that would hold the record open.
  startup.dwFlags = STARTF_FORCEOFFFEEDBACK;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                      &startup, &info)) {
    return nullptr;
  }
  CloseHandle(info.hThread);
  return info.hProcess;
}

}  // namespace

KeyWatcher::KeyWatcher() {
  if (g_record.load() != nullptr) return;
  const std::wstring program = ProgramPath();
  if (program.empty()) return;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  // Shared for reading and writing, never for deletion: while the program
  // or its watcher has it open, no later start takes the record for a
  // dead run's, nor can delete it.
  const std::wstring path = HeldKeysRecordFolder() + NewHeldKeysRecordName();
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            &inherited, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  file_ = file;
  mapping_ = CreateFileMappingW(file, &inherited, PAGE_READWRITE, 0, sizeof(HeldKeysRecord), nullptr);
  void* view = mapping_ != nullptr ? MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(HeldKeysRecord)) : nullptr;
  end_ = CreateEventW(&inherited, TRUE, FALSE, nullptr);
  HANDLE self = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self, SYNCHRONIZE, TRUE, 0);
  if (view != nullptr && end_ != nullptr && self != nullptr) {
    record_ = new (view) HeldKeysRecord{};
    process_ = StartWatcher(program, {self, file_, mapping_, end_});
  } else if (view != nullptr) {
    UnmapViewOfFile(view);
  }
  if (self != nullptr) CloseHandle(self);
  if (process_ == nullptr) {
    Close();
    return;
  }
  // Programs started later get none of these.
  for (void* handle : {file_, mapping_, end_}) SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
  g_record.store(record_);
}

KeyWatcher::~KeyWatcher() {
  if (process_ == nullptr) return;
  if (g_record.load() == record_) g_record.store(nullptr);
  SetEvent(end_);
  WaitForSingleObject(process_, kExitWaitMs);
  Close();
}

void KeyWatcher::Close() {
  if (record_ != nullptr) UnmapViewOfFile(record_);
  if (mapping_ != nullptr) CloseHandle(mapping_);
  if (file_ != nullptr) CloseAndDelete(file_);
  for (void* handle : {end_, process_}) {
    if (handle != nullptr) CloseHandle(handle);
  }
  record_ = nullptr;
  file_ = mapping_ = end_ = process_ = nullptr;
}

unsigned long KeyWatcher::process_id() const { return process_ != nullptr ? GetProcessId(process_) : 0; }

void KeyWatcher::NoteHeld(std::uint8_t virtual_key) {
  if (HeldKeysRecord* record = g_record.load()) {
    record->held[KeyWord(virtual_key)].fetch_or(KeyMask(virtual_key));
  }
}

void KeyWatcher::NoteReleased(std::uint8_t virtual_key) {
  if (HeldKeysRecord* record = g_record.load()) {
    record->held[KeyWord(virtual_key)].fetch_and(~KeyMask(virtual_key));
  }
}

}  // namespace quillor::platform::win32
