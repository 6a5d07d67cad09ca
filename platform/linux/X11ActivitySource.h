#pragma once
// Session input through X: raw key presses from XInput2 on the root window (whichever window has
// the focus), the idle time from the MIT-SCREEN-SAVER extension and the Caps Lock indicator from
// XKB. Each part the server lacks reports nothing. The indicator is asked for again only after XKB
// reports an indicator change (or when it cannot report them), so frequent polls stay local.
#include <optional>

#include "platform/ActivitySource.h"
#include "platform/linux/XConnection.h"

namespace kibblet::platform {

class X11ActivitySource final : public ActivitySource {
 public:
  X11ActivitySource();

  double secondsSinceKeyDown() override;
  double secondsSinceAnyInput() override;
  bool isCapsLockOn() override;

  // Which parts the server offers.
  bool seesKeys() const { return xinputOpcode_ != 0; }
  bool seesIdle() const { return hasScreenSaver_; }
  bool seesCapsLock() const { return hasXkb_; }

 private:
  void handle(const xcb_generic_event_t& event);

  XConnection x_;
  uint8_t xinputOpcode_ = 0;
  bool hasScreenSaver_ = false;
  bool hasXkb_ = false;
  xcb_atom_t capsLockName_ = XCB_ATOM_NONE;
  uint8_t xkbEvent_ = 0;  // the XKB event code, when indicator changes are reported
  std::optional<bool> capsLockOn_;  // the last answer, until an indicator changes
  std::optional<double> lastKeyDown_;  // on the monotonic clock
};

}  // namespace kibblet::platform
