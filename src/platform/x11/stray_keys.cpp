#include "platform/x11/stray_keys.h"

#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "platform/x11/held_keys_record.h"
#include "platform/x11/key_repeat.h"
#include "platform/x11/x11_error_trap.h"

namespace quillor::platform::x11 {
namespace {

bool IsXTestDevice(Display* display, const XIDeviceInfo& device) {
  Atom property = XInternAtom(display, "XTEST Device", True);
  if (property == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  bool xtest = XIGetProperty(display, device.deviceid, property, 0, 1, False, AnyPropertyType, &type, &format,
                             &items, &after, &value) == Success &&
               value != nullptr && format == 8 && items == 1 && value[0] != 0;
  if (value != nullptr) XFree(value);
  return xtest;
}

// The keys a keyboard device holds down.
KeySet KeysDown(Display* display, int device_id) {
  KeySet down;
  XDevice* device = XOpenDevice(display, static_cast<XID>(device_id));
  if (device == nullptr) return down;
  if (XDeviceState* state = XQueryDeviceState(display, device)) {
    auto* item = state->data;
    for (int i = 0; i < state->num_classes; ++i) {
      if (item->c_class == KeyClass) {
        auto* keys = reinterpret_cast<XKeyState*>(item);
        down |= KeySetOf(keys->keys);
      }
      item = reinterpret_cast<XInputClass*>(reinterpret_cast<char*>(item) + item->length);
    }
    XFreeDeviceState(state);
  }
  XCloseDevice(display, device);
  return down;
}

// The keys that keyboards other than the XTest device hold (the user's).
KeySet KeysHeldByOthers(Display* display) {
  KeySet by_others;
  int opcode = 0;
  int event_base = 0;
  int error_base = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event_base, &error_base)) return by_others;
  int major = 2;
  int minor = 0;
  if (XIQueryVersion(display, &major, &minor) != Success) return by_others;
  XErrorTrap trap(display);
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    if (devices[i].use != XISlaveKeyboard || !devices[i].enabled || IsXTestDevice(display, devices[i])) continue;
    by_others |= KeysDown(display, devices[i].deviceid);
  }
  if (devices != nullptr) XIFreeDeviceInfo(devices);
  return by_others;
}

}  // namespace

int ReleaseStrayKeys(Display* display, Atom only) {
  const HeldKeysRecords records = ReadHeldKeysRecords(display, /*take_dead=*/true, only);
  if (records.dead.empty()) return 0;
  char keymap[32] = {};
  XQueryKeymap(display, keymap);
  const KeySet down = KeySetOf(keymap) & ~KeysHeldByOthers(display);
  KeySet done = records.live;  // a live run's keys are its own
  int released = 0;
  for (const HeldKeys& record : records.dead) {
    for (unsigned code = 0; code < record.held.size(); ++code) {
      if (!record.held.test(code) || done.test(code)) continue;
      done.set(code);
      if (down.test(code)) {
        LetGoOfKey(display, code, record.repeat.test(code));
        ++released;
      } else {
        SetKeyRepeat(display, code, record.repeat.test(code));
      }
    }
  }
  XSync(display, False);
  return released;
}

int ReleaseStrayKeys(const char* display_name) {
  Display* display = XOpenDisplay(display_name);
  if (display == nullptr) return 0;
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  int released = 0;
  if (XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) released = ReleaseStrayKeys(display);
  XCloseDisplay(display);
  return released;
}

}  // namespace quillor::platform::x11
