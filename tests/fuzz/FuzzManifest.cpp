// Feeds arbitrary bytes to the pack manifest reader. Besides the sanitizers' checks: a failure
// is always an invalidManifest with a message, and the reader's integers agree with its doubles
// wherever a double holds the value exactly.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/JsonReader.h"
#include "core/PackManifest.h"

using namespace kibblet;

namespace {

// The significant digits of a number literal (its mantissa without leading or trailing zeros).
int significantDigits(const QByteArray& literal) {
  QByteArray digits;
  for (char c : literal) {
    if (c == 'e' || c == 'E') break;
    if (c >= '0' && c <= '9') digits.append(c);
  }
  qsizetype first = 0, last = digits.size();
  while (first < last && digits[first] == '0') ++first;
  while (last > first && digits[last - 1] == '0') --last;
  return int(last - first);
}

void checkNumbers(const JsonValue& v) {
  switch (v.type()) {
    case JsonValue::Type::number: {
      const std::optional<double> d = v.toDouble();
      const std::optional<int64_t> i = v.toInt64();
      // Every integer is a number a double can hold, and where the double is exact they agree.
      if (i && !d) std::abort();
      if (i && std::fabs(double(*i)) < 9007199254740992.0 && double(*i) != *d) std::abort();
      // A literal of at most 15 significant digits is the only such decimal for its double, so
      // when that double is a whole number below 10^15 the literal is one too.
      if (d && !i && std::fabs(*d) < 1e15 && std::trunc(*d) == *d &&
          significantDigits(v.numberLiteral()) <= 15)
        std::abort();
      break;
    }
    case JsonValue::Type::array:
      for (const JsonValue& item : v.items()) checkNumbers(item);
      break;
    case JsonValue::Type::object:
      for (const auto& member : v.members()) checkNumbers(member.second);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (std::optional<JsonValue> v = parseJson(bytes)) checkNumbers(*v);
  try {
    const PackManifest m = readManifest(bytes);
    for (const auto& [key, animation] : m.animations)
      if (!std::isfinite(animation.fps)) std::abort();
  } catch (const PackError& e) {
    if (e.kind() != PackError::Kind::invalidManifest) std::abort();
    if (!e.errorDescription().startsWith(QStringLiteral("pack.json: "))) std::abort();
  }
  return 0;
}
