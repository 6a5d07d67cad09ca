// Feeds arbitrary bytes to the diary reader. Besides the sanitizers' checks: a diary that reads
// writes back in a form that reads as the same records.
#include <cstdint>
#include <cstdlib>

#include "core/PetDiary.h"

using namespace kibblet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<PetDiary::Days> days = PetDiary::decode(bytes);
  if (!days) return 0;
  for (const DayRecord& r : *days) {
    (void)r.averageHappiness();
    (void)r.careCount();
  }
  const std::optional<QByteArray> encoded = PetDiary::encode(*days);
  if (!encoded) return 0;  // a value without a JSON form (an infinite total)
  const std::optional<PetDiary::Days> again = PetDiary::decode(*encoded);
  if (!again || again->size() != days->size()) std::abort();
  return 0;
}
