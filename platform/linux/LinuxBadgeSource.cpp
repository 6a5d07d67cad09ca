#include "platform/linux/LinuxBadgeSource.h"

#include "platform/linux/X11Clients.h"

namespace kibblet::platform {

std::vector<AppBadgeState> LinuxBadgeSource::applications() {
  std::vector<AppBadgeState> apps;
  for (const X11Client& client : listX11Clients(x_))
    apps.push_back({client.appID, client.isRegular, client.demandsAttention, std::nullopt});
  // A launcher entry stands for an application with a dock icon.
  for (const auto& [id, entry] : launcher_.entries())
    apps.push_back({id, true, entry.urgent, entry.label()});
  return apps;
}

BadgeSource& BadgeSource::session() {
  static LinuxBadgeSource source;
  return source;
}

}  // namespace kibblet::platform
