#include "core/Bundle.h"

#include <QFileInfo>

namespace kibblet {

Bundle Bundle::main() {
  static const QString folder = QStringLiteral(":/kibblet");
  if (!QFileInfo(folder).isDir()) return Bundle{};
  return Bundle{folder};
}

}  // namespace kibblet
