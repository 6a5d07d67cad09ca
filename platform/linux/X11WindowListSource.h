#pragma once
// The window manager's client list (_NET_CLIENT_LIST_STACKING) with each client's frame, process,
// workspace, state and type, and notices from the root window's properties and the active
// window's state. Queries and notices use separate connections, so a query never swallows a
// notice.
#include <QPointer>
#include <QSocketNotifier>
#include <map>

#include "platform/WindowListSource.h"
#include "platform/linux/XcbDesktop.h"

namespace kibblet::platform {

class X11WindowListSource final : public WindowListSource {
 public:
  X11WindowListSource();
  ~X11WindowListSource() override;

  std::optional<std::vector<WindowInfo>> windows() override;
  Token watch(std::function<void(WindowListChange)> fn) override;
  void unwatch(Token token) override;

 private:
  bool startWatching();
  void readNotices();
  void followActiveWindow();
  void announce(WindowListChange change);

  XcbDesktop query_;
  XcbDesktop notices_;
  QPointer<QSocketNotifier> notifier_;  // owned by the application, which may go first
  uint32_t activeWindow_ = 0;
  std::map<Token, std::function<void(WindowListChange)>> watchers_;
  Token last_ = 0;
};

}  // namespace kibblet::platform
