// Feeds arbitrary text to the kibblet:// link parser.
#include <QString>
#include <cstdint>

#include "core/LinkCommand.h"

using namespace kibblet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  (void)parseLinkCommand(url);
  return 0;
}
