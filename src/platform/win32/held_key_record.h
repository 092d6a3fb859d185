// The record of the keys a run of the program holds: a small file in the
// user's temp folder that the program and its key watcher both map. The
// program marks a key before it goes down and clears it once it is up.
// The file outlives both processes, so a later start can let go of what
// a run killed together with its watcher left held. While the program or
// its watcher lives, the file is open and no one else can open it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace quillor::platform::win32 {

// One bit per virtual key.
using KeyBits = std::array<std::uint64_t, 4>;

// The file's contents as both processes map them.
struct HeldKeyRecord {
  std::atomic<std::uint64_t> held[4];
};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
static_assert(sizeof(HeldKeyRecord) == sizeof(KeyBits));

// "<temp folder>\", where the records lie.
std::wstring HeldKeyRecordFolder();
inline constexpr wchar_t kHeldKeyRecordPattern[] = L"quillor-keys-*.dat";
// A file name of the pattern no other process uses.
std::wstring NewHeldKeyRecordName();

inline bool HasKey(const KeyBits& keys, int key) { return (keys[key / 64] >> (key % 64) & 1) != 0; }
// A key-up for every key of `keys`; the number sent.
int LetGoOfKeys(const KeyBits& keys);
// Closes the record's file (a HANDLE) and deletes it unless another
// process still has it open; unmap and close its mapping first.
void CloseAndDelete(void* file);

}  // namespace quillor::platform::win32
