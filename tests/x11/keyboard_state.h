// The server's keyboard as the tests see it through their own connection:
// which keys are down and which auto-repeat.
#pragma once

#include <cstdint>

#include "platform/x11/key_set.h"

struct _XDisplay;

namespace quillor::testing {

using platform::x11::KeySet;

unsigned KeycodeOf(_XDisplay* display, std::uint32_t keysym);
// Every key down on the core keyboard.
KeySet KeysDown(_XDisplay* display);
// Each key's own auto-repeat setting, as the server reports it.
KeySet KeyRepeats(_XDisplay* display);
void SetKeyRepeat(_XDisplay* display, std::uint32_t keysym, bool on);
// A test starts from no key down: a key an earlier test or program left
// down is let go of, and a message says which.
void ReleaseKeysLeftDown(_XDisplay* display);
// And with F5 and '1' to '6', the keys the program types, repeating: a
// key an earlier test or program left not repeating gets its repeat back,
// and a message says which.
void RepeatTypedKeys(_XDisplay* display);

// Puts every key's auto-repeat back as it was when made.
class KeyRepeatsKept {
 public:
  explicit KeyRepeatsKept(_XDisplay* display);
  ~KeyRepeatsKept();
  KeyRepeatsKept(const KeyRepeatsKept&) = delete;
  KeyRepeatsKept& operator=(const KeyRepeatsKept&) = delete;
  const KeySet& before() const { return before_; }

 private:
  _XDisplay* display_;
  KeySet before_;
};

}  // namespace quillor::testing
