#include "platform/win32/held_keys_record.h"

#include <windows.h>

#include "platform/virtual_key_codes.h"
#include "platform/win32/held_keys.h"

namespace quillor::platform::win32 {

std::wstring HeldKeysRecordFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return L".\\";
  return std::wstring(folder, length);
}

std::wstring NewHeldKeysRecordName() {
  return L"quillor-keys-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) +
         L".dat";
}

int LetGoOfKeys(const KeySet& keys) {
  int sent = 0;
  for (int key : kTypedKeys) {
    if (HasKey(keys, key) && SendKey(static_cast<std::uint8_t>(key), true)) ++sent;
  }
  return sent;
}

void CloseAndDelete(void* file) {
  wchar_t path[MAX_PATH + 8] = {};
  DWORD length = GetFinalPathNameByHandleW(static_cast<HANDLE>(file), path, MAX_PATH + 8, VOLUME_NAME_DOS);
  CloseHandle(static_cast<HANDLE>(file));
  // Fails while the other process has it open: the last one deletes it.
  if (length > 0 && length < MAX_PATH + 8) DeleteFileW(path);
}

}  // namespace quillor::platform::win32
