#include "platform/x11/stray_keys.h"

#include <X11/Xatom.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "platform/virtual_key_codes.h"
#include "platform/x11/key_repeat.h"
#include "platform/x11/virtual_keys.h"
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
        for (unsigned code = 0; code < down.size(); ++code) {
          if ((static_cast<unsigned char>(keys->keys[code / 8]) >> (code % 8)) & 1) down.set(code);
        }
      }
      item = reinterpret_cast<XInputClass*>(reinterpret_cast<char*>(item) + item->length);
    }
    XFreeDeviceState(state);
  }
  XCloseDevice(display, device);
  return down;
}

int ReleaseStrayKeys(Display* display) {
  int opcode = 0;
  int event_base = 0;
  int error_base = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event_base, &error_base)) return 0;
  int major = 2;
  int minor = 0;
  if (XIQueryVersion(display, &major, &minor) != Success) return 0;
  XErrorTrap trap(display);
  KeySet by_xtest;
  KeySet by_others;
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    if (devices[i].use != XISlaveKeyboard || !devices[i].enabled) continue;
    (IsXTestDevice(display, devices[i]) ? by_xtest : by_others) |= KeysDown(display, devices[i].deviceid);
  }
  if (devices != nullptr) XIFreeDeviceInfo(devices);
  int released = 0;
  for (int vk : kTypedKeys) {
    KeyCode code = XKeysymToKeycode(display, KeysymForVirtualKey(vk));
    if (code == 0 || !by_xtest.test(code) || by_others.test(code)) continue;
    LetGoOfKey(display, code, true);
    ++released;
  }
  XSync(display, False);
  return released;
}

}  // namespace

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
