#pragma once
// The session's input state: how long ago a key went down, how long ago any input came, and
// whether Caps Lock is on.
namespace kibblet::platform {

class ActivitySource {
 public:
  virtual ~ActivitySource() = default;

  // Seconds since the last key went down anywhere in the session; a very large number when no
  // key has gone down since the source started or when key presses cannot be seen.
  virtual double secondsSinceKeyDown() = 0;
  // Seconds since the last input of any kind (the idle time); 0 when it cannot be read.
  virtual double secondsSinceAnyInput() = 0;
  // The Caps Lock indicator is lit; false when it cannot be read.
  virtual bool isCapsLockOn() = 0;

  // The X session's input, opened on first use. Without an X display it reports nothing.
  static ActivitySource& session();
};

}  // namespace kibblet::platform
