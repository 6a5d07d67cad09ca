// Feeds arbitrary bytes to the widget snapshot reader. A snapshot that reads writes back as one
// that reads the same.
#include <cstdint>
#include <cstdlib>

#include "shared/WidgetSnapshot.h"

using namespace kibblet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<WidgetSnapshot> snapshot = WidgetSnapshot::decode(bytes);
  if (!snapshot) return 0;
  if (WidgetSnapshot::decode(snapshot->encode()) != snapshot) std::abort();
  return 0;
}
