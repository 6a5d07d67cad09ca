#include "core/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kibblet {

JsonValue JsonValue::boolean(bool b) {
  JsonValue v;
  v.type_ = Type::boolean;
  v.bool_ = b;
  return v;
}

JsonValue JsonValue::number(QByteArray literal) {
  JsonValue v;
  v.type_ = Type::number;
  v.text_ = std::move(literal);
  return v;
}

JsonValue JsonValue::string(QString s) {
  JsonValue v;
  v.type_ = Type::string;
  v.string_ = std::move(s);
  return v;
}

JsonValue JsonValue::array(std::vector<JsonValue> items) {
  JsonValue v;
  v.type_ = Type::array;
  v.items_ = std::move(items);
  return v;
}

JsonValue JsonValue::object(std::vector<Member> members) {
  JsonValue v;
  v.type_ = Type::object;
  v.members_ = std::move(members);
  return v;
}

const JsonValue* JsonValue::member(QStringView key) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it)
    if (it->first == key) return &it->second;
  return nullptr;
}

std::optional<double> JsonValue::toDouble() const {
  if (type_ != Type::number) return std::nullopt;
  double d = 0;
  const char* begin = text_.constData();
  const char* end = begin + text_.size();
  auto [ptr, ec] = std::from_chars(begin, end, d, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<int64_t> JsonValue::toInt64() const {
  if (type_ != Type::number) return std::nullopt;
  // The literal is -?digits(.digits)?([eE][+-]?digits)?, checked by the parser. Its value is
  // D x 10^e with D the digits of the integer and fraction parts together.
  const char* p = text_.constData();
  const char* end = p + text_.size();
  bool negative = false;
  if (p != end && *p == '-') {
    negative = true;
    ++p;
  }
  QByteArray digits;
  int64_t fractionDigits = 0;
  for (; p != end && *p >= '0' && *p <= '9'; ++p) digits.append(*p);
  if (p != end && *p == '.') {
    for (++p; p != end && *p >= '0' && *p <= '9'; ++p) {
      digits.append(*p);
      ++fractionDigits;
    }
  }
  int64_t exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
      // Saturate: anything past a billion is far outside every 64-bit value either way.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (p != end) return std::nullopt;

  // Strip leading zeros; an all-zero mantissa is 0 whatever the exponent.
  qsizetype first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  if (first == digits.size()) return 0;
  qsizetype last = digits.size();
  int64_t scale = exponent - fractionDigits;
  while (digits[last - 1] == '0') {
    --last;
    ++scale;
  }
  if (scale < 0) return std::nullopt;  // a fraction remains
  if ((last - first) + scale > 19) return std::nullopt;

  // Accumulate the magnitude, which may be up to 2^63 for a negative number.
  const uint64_t limit =
      negative ? uint64_t(1) << 63 : uint64_t(std::numeric_limits<int64_t>::max());
  uint64_t magnitude = 0;
  auto push = [&](unsigned digit) {
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
    return true;
  };
  for (qsizetype i = first; i < last; ++i)
    if (!push(unsigned(digits[i] - '0'))) return std::nullopt;
  for (int64_t i = 0; i < scale; ++i)
    if (!push(0)) return std::nullopt;
  if (negative)
    return magnitude == (uint64_t(1) << 63) ? std::numeric_limits<int64_t>::min()
                                            : -int64_t(magnitude);
  return int64_t(magnitude);
}

namespace {

class Parser {
 public:
  explicit Parser(QByteArrayView bytes)
      : p_(reinterpret_cast<const unsigned char*>(bytes.data())), end_(p_ + bytes.size()) {}

  std::optional<JsonValue> document() {
    if (end_ - p_ >= 3 && p_[0] == 0xEF && p_[1] == 0xBB && p_[2] == 0xBF) p_ += 3;
    skipSpace();
    JsonValue v;
    if (!value(v, 0)) return std::nullopt;
    skipSpace();
    if (p_ != end_) return std::nullopt;
    return v;
  }

 private:
  const unsigned char* p_;
  const unsigned char* end_;

  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }

  bool literal(const char* word) {
    for (const char* w = word; *w; ++w, ++p_)
      if (p_ == end_ || *p_ != static_cast<unsigned char>(*w)) return false;
    return true;
  }

  bool value(JsonValue& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return object(out, depth + 1);
      case '[':
        return array(out, depth + 1);
      case '"': {
        QString s;
        if (!string(s)) return false;
        out = JsonValue::string(std::move(s));
        return true;
      }
      case 't':
        if (!literal("true")) return false;
        out = JsonValue::boolean(true);
        return true;
      case 'f':
        if (!literal("false")) return false;
        out = JsonValue::boolean(false);
        return true;
      case 'n':
        if (!literal("null")) return false;
        out = JsonValue();
        return true;
      default:
        return number(out);
    }
  }

  bool object(JsonValue& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    ++p_;  // '{'
    std::vector<JsonValue::Member> members;
    skipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      out = JsonValue::object(std::move(members));
      return true;
    }
    for (;;) {
      skipSpace();
      if (p_ == end_ || *p_ != '"') return false;
      QString key;
      if (!string(key)) return false;
      skipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      skipSpace();
      JsonValue v;
      if (!value(v, depth)) return false;
      members.emplace_back(std::move(key), std::move(v));
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != '}') return false;
      ++p_;
      out = JsonValue::object(std::move(members));
      return true;
    }
  }

  bool array(JsonValue& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    ++p_;  // '['
    std::vector<JsonValue> items;
    skipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      out = JsonValue::array(std::move(items));
      return true;
    }
    for (;;) {
      skipSpace();
      JsonValue v;
      if (!value(v, depth)) return false;
      items.push_back(std::move(v));
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != ']') return false;
      ++p_;
      out = JsonValue::array(std::move(items));
      return true;
    }
  }

  static bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

  bool number(JsonValue& out) {
    const unsigned char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_ || !isDigit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && isDigit(*p_)) ++p_;
    }
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !isDigit(*p_)) return false;
      while (p_ != end_ && isDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !isDigit(*p_)) return false;
      while (p_ != end_ && isDigit(*p_)) ++p_;
    }
    out =
        JsonValue::number(QByteArray(reinterpret_cast<const char*>(start), qsizetype(p_ - start)));
    return true;
  }

  static void append(QString& s, char32_t c) {
    if (c < 0x10000) {
      s.append(QChar(char16_t(c)));
    } else {
      s.append(QChar(QChar::highSurrogate(c)));
      s.append(QChar(QChar::lowSurrogate(c)));
    }
  }

  bool hex4(char32_t& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
      unsigned char c = *p_;
      unsigned d;
      if (c >= '0' && c <= '9') {
        d = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        d = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        d = c - 'A' + 10;
      } else {
        return false;
      }
      out = out * 16 + d;
    }
    return true;
  }

  // One UTF-8 sequence starting at p_ (its first byte at least 0x80), well formed: no overlong
  // forms, no surrogates, nothing past U+10FFFF.
  bool utf8(char32_t& out) {
    unsigned char b = *p_;
    int length;
    char32_t min;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2, min = 0x80, out = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3, min = 0x800, out = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4, min = 0x10000, out = b & 0x07;
    } else {
      return false;
    }
    if (end_ - p_ < length) return false;
    for (int i = 1; i < length; ++i) {
      unsigned char c = p_[i];
      if ((c & 0xC0) != 0x80) return false;
      out = (out << 6) | (c & 0x3F);
    }
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return false;
    p_ += length;
    return true;
  }

  bool string(QString& s) {
    ++p_;  // opening quote
    for (;;) {
      if (p_ == end_) return false;
      unsigned char c = *p_;
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++p_;
        if (p_ == end_) return false;
        unsigned char e = *p_++;
        switch (e) {
          case '"':
            s.append(QChar(u'"'));
            break;
          case '\\':
            s.append(QChar(u'\\'));
            break;
          case '/':
            s.append(QChar(u'/'));
            break;
          case 'b':
            s.append(QChar(u'\b'));
            break;
          case 'f':
            s.append(QChar(u'\f'));
            break;
          case 'n':
            s.append(QChar(u'\n'));
            break;
          case 'r':
            s.append(QChar(u'\r'));
            break;
          case 't':
            s.append(QChar(u'\t'));
            break;
          case 'u': {
            char32_t unit;
            if (!hex4(unit)) return false;
            if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low half on its own
            if (unit >= 0xD800 && unit <= 0xDBFF) {
              char32_t low;
              if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
              p_ += 2;
              if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
              unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
            append(s, unit);
            break;
          }
          default:
            return false;
        }
        continue;
      }
      if (c < 0x80) {
        s.append(QChar(char16_t(c)));
        ++p_;
        continue;
      }
      char32_t cp;
      if (!utf8(cp)) return false;
      append(s, cp);
    }
  }
};

}  // namespace

std::optional<JsonValue> parseJson(QByteArrayView bytes) { return Parser(bytes).document(); }

}  // namespace kibblet
