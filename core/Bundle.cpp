/*
 * Builds the default bundle from the first listed folder alone; later folders are not tried in its
 * place.
 */
#include "core/Bundle.h"

#include <QFileInfo>

#include "platform/ResourceLocator.h"

namespace kibblet {

Bundle Bundle::main() {
  const QStringList& folders = platform::ResourceLocator::bundle().folders();
  if (folders.isEmpty() || !QFileInfo(folders.front()).isDir()) return Bundle{};
  return Bundle{folders.front()};
}

}  // namespace kibblet
