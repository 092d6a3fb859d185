#include "platform/win32/stray_keys.h"

#include <windows.h>

#include "platform/virtual_key_codes.h"
#include "platform/win32/held_keys_record.h"

namespace quillor::platform::win32 {
namespace {

// Of a dead run's record, the typed keys still down; none when the file
// is not exactly a record as we write it.
KeySet StrayKeys(HANDLE file) {
  KeySet recorded{};
  KeySet stray{};
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart != static_cast<LONGLONG>(sizeof(HeldKeysRecord))) return stray;
  DWORD got = 0;
  if (!ReadFile(file, recorded.data(), sizeof recorded, &got, nullptr) || got != sizeof recorded) return stray;
  for (int key : kTypedKeys) {
    if (HasKey(recorded, key) && (GetAsyncKeyState(key) & 0x8000) != 0) AddKey(stray, key);
  }
  return stray;
}

}  // namespace

int ReleaseStrayKeys() {
  const std::wstring folder = HeldKeysRecordFolder();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + kHeldKeysRecordPattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int released = 0;
  do {
    // Opens only when no program or watcher has the record open; a link
    // is opened (and deleted) itself, not what it points to.
    const std::wstring path = folder + found.cFileName;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    released += LetGoOfKeys(StrayKeys(file));
    CloseHandle(file);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return released;
}

}  // namespace quillor::platform::win32
