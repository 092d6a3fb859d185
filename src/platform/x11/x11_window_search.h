// Knows the top-level windows of other programs from X events: their
// titles, whether they are mapped and whether one holds the input focus.
// The windows are read once at start and then followed through the root
// window's notifications (create, destroy, the window manager's client
// list) and each window's own (title, map, focus), so finding the game or
// asking about it costs no round trip. Works with or without a window
// manager.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillor::platform::x11 {

class WindowSearch {
 public:
  explicit WindowSearch(Display* display);

  // Takes an event about the windows we follow; false for other events.
  bool Handle(const XEvent& event);

  // A window whose _NET_WM_NAME (UTF-8) or WM_NAME is exactly `title`:
  // a child of the root, a client the window manager lists, or one found
  // a few levels down at start. 0 when none has it.
  Window Find(std::string_view title) const;
  // The window exists (asked of the server for windows we do not follow).
  bool Exists(Window window);
  // The window exists and is not viewable: unmapped, or iconified by the
  // window manager.
  bool Iconic(Window window);
  // The followed window that holds the input focus (it or a window inside
  // it), `preferred` when that one does (its frame holds it as well); else
  // the window manager's active window; else 0. 0 while another client
  // grabs the keyboard.
  Window Focused(Window preferred);
  // A window manager runs (asked of the server).
  bool ManagerRuns();

 private:
  struct Known {
    std::string title;
    bool mapped = false;
    bool iconic = false;  // WM_STATE says IconicState
    bool focused = false;
  };

  void Follow(Window window);
  void ReadTitle(Window window, Known& known);
  void ReadWmState(Window window, Known& known);
  void ReadClientList();
  void ReadActiveWindow();
  void ScanTree(Window parent, int depth);
  // Marks the followed windows that hold the focus now (the focus window
  // and those around it); with `only`, that window alone.
  void SeedFocus(Window only);
  // A grab that a focus event told of is asked of the server again: its
  // end may have reached no window we follow (the focused one went while
  // the keyboard was grabbed), and no event would tell us then.
  void RecheckGrab();
  bool ReadText(Window window, Atom property, Atom type, std::string& out);
  // A property of 32-bit items; empty when absent or the window is gone.
  std::vector<unsigned long> ReadLongs(Window window, Atom property, Atom type, long most);

  Display* display_;
  Window root_;
  Atom net_wm_name_;
  Atom utf8_string_;
  Atom wm_state_;
  Atom client_list_;
  Atom active_window_;
  Atom wm_check_;
  std::unordered_map<Window, Known> known_;
  Window active_ = 0;
  bool grabbed_ = false;  // the keyboard is grabbed, as the last focus event said
  bool started_ = false;  // the windows of the start have been read
};

}  // namespace quillor::platform::x11
