/*
 * Checks that the X11 sources answer with no value, and don't fail, when no X server can be
 * reached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/linux/X11PointerSource.h"
#include "platform/linux/X11WindowListSource.h"

namespace kibblet::platform {
namespace {

// Restores $DISPLAY after the test points it elsewhere.
class DisplayVariable {
 public:
  // Copies the text, since a later setenv may invalidate the pointer; an empty saved_ means the
  // variable was unset.
  DisplayVariable() {
    if (const char* d = std::getenv("DISPLAY")) saved_ = d;
  }
  ~DisplayVariable() {
    if (saved_)
      setenv("DISPLAY", saved_->c_str(), 1);
    else
      unsetenv("DISPLAY");
  }

 private:
  std::optional<std::string> saved_;
};

TEST(X11Sources, ReportNothingWithoutAnXServer) {
  DisplayVariable keep;
  // Covers an unset variable and a display number on which no server is expected.
  for (const char* display : {static_cast<const char*>(nullptr), ":9876"}) {
    SCOPED_TRACE(display ? display : "unset");
    if (display)
      setenv("DISPLAY", display, 1);
    else
      unsetenv("DISPLAY");
    // Built after the variable is set, so that it meets this round's display.
    X11PointerSource pointer;
    EXPECT_EQ(pointer.location(), std::nullopt);
    X11WindowListSource windows;
    EXPECT_EQ(windows.windows(), std::nullopt);
    EXPECT_EQ(windows.watch([](WindowListChange) {}), 0);
  }
}

}  // namespace
}  // namespace kibblet::platform
