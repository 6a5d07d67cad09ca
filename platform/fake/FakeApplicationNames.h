#pragma once
// Application names for tests: the running applications are the keys of `names`.
#include <QMap>

#include "platform/ApplicationNames.h"

namespace kibblet::platform {

class FakeApplicationNames final : public ApplicationNames {
 public:
  QMap<QString, QString> names;  // running application id → its name (empty: no name)
  std::optional<QString> fileManagerId = QStringLiteral("org.gnome.Nautilus");
  int lookups = 0;

  std::optional<QString> fileManager() override { return fileManagerId; }

  std::optional<QString> runningName(const QString& applicationId) override {
    ++lookups;
    const auto it = names.constFind(applicationId);
    if (it == names.constEnd() || it->isEmpty()) return std::nullopt;
    return *it;
  }
};

}  // namespace kibblet::platform
