#include "platform/win32/key_watcher_process.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "platform/win32/held_keys_record.h"

namespace quillor::platform::win32 {
namespace {

HANDLE HandleOf(const char* number) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::strtoull(number, nullptr, 10)));
}

void Watch(HANDLE program, HANDLE file, HANDLE mapping, HANDLE end) {
  auto* record = static_cast<HeldKeysRecord*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(HeldKeysRecord)));
  if (record == nullptr) return;
  const HANDLE ends[2] = {program, end};
  DWORD woke = WaitForMultipleObjects(2, ends, FALSE, INFINITE);
  // The program is gone, or ends and has let go of its keys already.
  if (woke == WAIT_OBJECT_0 || woke == WAIT_OBJECT_0 + 1) {
    KeySet held{};
    for (size_t word = 0; word < held.size(); ++word) held[word] = record->held[word].exchange(0);
    LetGoOfKeys(held);
  }
  UnmapViewOfFile(record);
  CloseHandle(mapping);
  CloseHandle(program);
  CloseAndDelete(file);
}

}  // namespace

void RunKeyWatcherIfAsked(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], kKeyWatcherArgument) != 0) return;
  if (argc == 6) Watch(HandleOf(argv[2]), HandleOf(argv[3]), HandleOf(argv[4]), HandleOf(argv[5]));
  ExitProcess(0);
}

}  // namespace quillor::platform::win32
