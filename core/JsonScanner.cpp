/*
 * Reads JSON straight from a byte range, moving p_ forward one token at a time. The constructor
 * validates the encoding once, so the readers look only at grammar. Reading functions skip leading
 * white space themselves and check ok_ before they consume anything, so after an encoding error
 * they keep failing. Numbers are first cut out as text by readNumberLiteral and then converted by
 * the two free functions at the end, which work on any literal and need no scanner.
 */
#include "core/JsonScanner.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace kibblet {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hex digit in either case, or -1 for any other character.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isSurrogate(char32_t c) { return c >= 0xD800 && c < 0xE000; }

// Writes one to four bytes depending on the size of the code point: U+00E9 becomes C3 A9.
// Surrogates must be replaced or refused beforehand, since the three-byte branch would encode them
// as they are.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

JsonScanner::JsonScanner(QByteArrayView text, Rules rules)
    : p_(text.data()), end_(text.data() + text.size()), rules_(rules) {
  // Checked here once, UTF-8 needs no more checks below: outside strings only ASCII is
  // grammatical, and inside them the bytes are copied as they are.
  if (!text.isValidUtf8()) {
    ok_ = false;
    // Leaves nothing to read, so peek gives '\0' even to a caller that does not look at ok_.
    p_ = end_;
    return;
  }
  if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
}

void JsonScanner::skipWhitespace() {
  while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

// Looks without consuming, apart from white space. '\0' stands for the end of the text and starts
// no JSON token.
char JsonScanner::peek() {
  skipWhitespace();
  return p_ < end_ ? *p_ : '\0';
}

bool JsonScanner::take(char c) {
  if (!ok_ || peek() != c) return false;
  ++p_;
  return true;
}

bool JsonScanner::atEnd() {
  skipWhitespace();
  return ok_ && p_ == end_;
}

bool JsonScanner::enter(char bracket) {
  if (!take(bracket)) return false;
  // A depth equal to maxDepth still passes. False therefore means either that the bracket is
  // absent or that the nesting is too deep.
  return ++depth_ <= rules_.maxDepth;
}

// Clears `out` first, so a buffer can be reused between calls. After a failure it holds whatever
// was decoded up to that point.
bool JsonScanner::readString(std::string& out) {
  out.clear();
  if (!take('"')) return fail();
  for (;;) {
    // The run up to the next quote, escape or control character is copied as it is.
    const char* run = p_;
    while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
    out.append(run, size_t(p_ - run));
    if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20) return fail();
    // The checks above leave only a quote or a backslash here, and the increment consumes either
    // one. Past this line an escape has begun.
    if (*p_++ == '"') return true;
    if (p_ == end_) return fail();
    switch (*p_++) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        // Reads four hex digits as one UTF-16 unit, or gives -1 and leaves p_ where it was.
        const auto unit = [this]() -> int {
          if (end_ - p_ < 4) return -1;
          int v = 0;
          for (int i = 0; i < 4; ++i) {
            const int h = hexValue(p_[i]);
            if (h < 0) return -1;
            v = v * 16 + h;
          }
          p_ += 4;
          return v;
        };
        const int first = unit();
        if (first < 0) return fail();
        char32_t c = char32_t(first);
        if (first >= 0xD800 && first < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
          const char* back = p_;
          p_ += 2;
          const int second = unit();
          if (second >= 0xDC00 && second < 0xE000)
            c = 0x10000 + ((char32_t(first) - 0xD800) << 10) + (char32_t(second) - 0xDC00);
          else
            p_ = back;  // a lone high surrogate, followed by some other escape
        }
        // A joined pair is at least 0x10000 and so passes by. What is caught is a low surrogate on
        // its own or a high one without its partner.
        if (isSurrogate(c)) {
          if (rules_.loneSurrogates == LoneSurrogates::refused) return fail();
          c = 0xFFFD;
        }
        appendUtf8(out, c);
        break;
      }
      default:
        return fail();
    }
  }
}

QString JsonScanner::readString() {
  std::string text;
  // A failed read gives a null string, so callers need ok() to tell failure from an empty value.
  if (!readString(text)) return QString();
  return toQString(text);
}

QString JsonScanner::toQString(std::string_view utf8) {
  // QString::fromUtf8 drops a U+FEFF at the start of the text as if it were a byte-order mark;
  // inside a document it is a character like any other.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
  return decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

bool JsonScanner::literal(std::string_view word) {
  // The order matters: peek skips white space, so p_ is on the word before the length is measured,
  // and the length is known to suffice before memcmp reads. What follows the word is not examined,
  // so "nullx" leaves "x" for the next read to reject.
  if (!ok_ || peek() != word.front() || size_t(end_ - p_) < word.size() ||
      std::memcmp(p_, word.data(), word.size()) != 0)
    return fail();
  p_ += word.size();
  return true;
}

bool JsonScanner::readNull() { return literal("null"); }

std::optional<bool> JsonScanner::readBool() {
  if (peek() == 't') return literal("true") ? std::optional(true) : std::nullopt;
  // Anything that does not start with 't' ends up here and fails unless it is "false".
  return literal("false") ? std::optional(false) : std::nullopt;
}

std::optional<std::string_view> JsonScanner::readNumberLiteral() {
  if (!ok_) return std::nullopt;
  skipWhitespace();
  // Scans ahead with q and moves p_ only once the whole literal is accepted.
  const char* q = p_;
  const auto digits = [&] {
    if (q == end_ || !isDigit(*q)) return false;
    while (q < end_ && isDigit(*q)) ++q;
    return true;
  };
  if (q < end_ && *q == '-') ++q;
  // A leading zero ends the integer part: "01" yields "0" and leaves the "1" behind, where no
  // token is expected.
  if (q < end_ && *q == '0') {
    ++q;
  } else if (!digits()) {
    fail();
    return std::nullopt;
  }
  if (q < end_ && *q == '.') {
    ++q;
    if (!digits()) {
      fail();
      return std::nullopt;
    }
  }
  if (q < end_ && (*q == 'e' || *q == 'E')) {
    ++q;
    if (q < end_ && (*q == '+' || *q == '-')) ++q;
    if (!digits()) {
      fail();
      return std::nullopt;
    }
  }
  // The view points into the scanned text, so it must not outlive those bytes.
  const std::string_view text(p_, size_t(q - p_));
  p_ = q;
  return text;
}

std::optional<double> JsonScanner::readNumber() {
  const auto text = readNumberLiteral();
  if (!text) return std::nullopt;
  const auto value = jsonNumberToDouble(*text);
  if (!value) fail();
  return value;
}

std::optional<int64_t> JsonScanner::readInteger() {
  const auto text = readNumberLiteral();
  if (!text) return std::nullopt;
  const auto value = jsonNumberToInt64(*text);
  // A well-formed number can still fail here, such as 3.5 or one beyond 64 bits.
  if (!value) fail();
  return value;
}

bool JsonScanner::skipValue() {
  switch (peek()) {
    case '"': {
      std::string ignored;
      return readString(ignored);
    }
    case '{':
      // The value is parsed in full even though it is dropped, so bad syntax inside an ignored
      // member still fails the document.
      return readObject([&](const std::string&) { return skipValue(); });
    case '[':
      return readArray([&] { return skipValue(); });
    case 't':
    case 'f':
      return readBool().has_value();
    case 'n':
      return readNull();
    default:
      // Converts as well as scans, so an ignored 1e999 fails for being out of range.
      return readNumber().has_value();
  }
}

std::optional<double> jsonNumberToDouble(std::string_view literal) {
  double d = 0;
  const char* begin = literal.data();
  const char* end = begin + literal.size();
  const auto [ptr, ec] = std::from_chars(begin, end, d, std::chars_format::general);
  // Requires the whole literal to be consumed, so trailing characters are refused and not silently
  // dropped.
  if (ec != std::errc() || ptr != end || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Works on the decimal digits and never through a double, which would lose precision above 2^53.
// For "1.50e2", D is 150 and the exponent is 2 - 2 = 0; dropping the trailing zero leaves 15 with
// a scale of 1, and pushing 15 and one zero gives 150.
std::optional<int64_t> jsonNumberToInt64(std::string_view literal) {
  // The literal is -?int(.fraction)?([eE][+-]?digits)?. Its value is D x 10^e with D the digits
  // of the integer and fraction parts together.
  const char* p = literal.data();
  const char* end = p + literal.size();
  if (p != end && *p == '-') ++p;
  const char* const integerPart = p;
  while (p != end && isDigit(*p)) ++p;
  if (p == end) {
    // Plain digits, the common case.
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(literal.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
  }
  const bool negative = literal.front() == '-';
  const int64_t integerDigits = p - integerPart;
  const char* fraction = p;
  int64_t fractionDigits = 0;
  if (*p == '.') {
    fraction = ++p;
    while (p != end && isDigit(*p)) ++p;
    fractionDigits = p - fraction;
  }
  int64_t exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    for (; p != end && isDigit(*p); ++p) {
      // Saturate: anything past a billion is far outside every 64-bit value either way.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (p != end) return std::nullopt;

  // The i-th digit of D.
  const auto digit = [&](int64_t i) {
    return unsigned(i < integerDigits ? integerPart[i] - '0' : fraction[i - integerDigits] - '0');
  };
  // Strip leading zeros; an all-zero mantissa is 0 whatever the exponent.
  int64_t first = 0;
  const int64_t count = integerDigits + fractionDigits;
  while (first < count && digit(first) == 0) ++first;
  // Covers "-0.0" and "0e999", and guarantees the next loop a nonzero digit to stop at.
  if (first == count) return 0;
  int64_t last = count;
  int64_t scale = exponent - fractionDigits;
  while (digit(last - 1) == 0) {
    --last;
    ++scale;
  }
  // The last digit kept is not zero, so a negative scale is a true fraction: 3.5 has digits 35 and
  // scale -1, while 3.0 has 3 and 0.
  if (scale < 0) return std::nullopt;  // a fraction remains
  // No 64-bit integer has more than 19 digits. This also keeps a huge exponent from driving the
  // zero-pushing loop below.
  if ((last - first) + scale > 19) return std::nullopt;

  // Accumulate the magnitude, which may be up to 2^63 for a negative number.
  const uint64_t limit =
      negative ? uint64_t(1) << 63 : uint64_t(std::numeric_limits<int64_t>::max());
  uint64_t magnitude = 0;
  const auto push = [&](unsigned d) {
    // Tests before multiplying, so the magnitude cannot wrap. With the positive limit
    // 9223372036854775807 and d = 8, the bound is 922337203685477579, so 922337203685477580 is
    // refused.
    if (magnitude > (limit - d) / 10) return false;
    magnitude = magnitude * 10 + d;
    return true;
  };
  for (int64_t i = first; i < last; ++i)
    if (!push(digit(i))) return std::nullopt;
  for (int64_t i = 0; i < scale; ++i)
    if (!push(0)) return std::nullopt;
  // 2^63 has no positive int64 counterpart to negate, so the minimum is returned directly.
  if (negative)
    return magnitude == (uint64_t(1) << 63) ? std::numeric_limits<int64_t>::min()
                                            : -int64_t(magnitude);
  return int64_t(magnitude);
}

}  // namespace kibblet
