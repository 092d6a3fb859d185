// The record of the keys a run of the program holds: a small file in the
// user's temp folder that the program and its key watcher both map. The
// program marks a key before it goes down and clears it once it is up.
// The file outlives both processes, so a later start can let go of what
// a run killed together with its watcher left held. While the program or
// its watcher lives, the file is open and no one else can open it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/win32/key_set.h"

namespace quillor::platform::win32 {

// The file's contents as both processes map them.
struct HeldKeysRecord {
  std::atomic<std::uint64_t> held[kKeyWords];
};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
static_assert(sizeof(HeldKeysRecord) == sizeof(KeySet));

// "<temp folder>\", where the records lie.
std::wstring HeldKeysRecordFolder();
inline constexpr wchar_t kHeldKeysRecordPattern[] = L"quillor-keys-*.dat";
// A file name of the pattern no other process uses.
std::wstring NewHeldKeysRecordName();

// A key-up for every key of `keys` that the game link types (F5, '1' to
// '6'): no run of ours holds another. The number sent.
int LetGoOfKeys(const KeySet& keys);
// Closes the record's file (a HANDLE) and deletes it unless another
// process still has it open; unmap and close its mapping first.
void CloseAndDelete(void* file);

}  // namespace quillor::platform::win32
