#include "core/JsonScanner.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace kibblet {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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

JsonScanner::JsonScanner(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {
  if (!text.isValidUtf8()) {
    ok_ = false;
    p_ = end_;
    return;
  }
  if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
}

void JsonScanner::skipWhitespace() {
  while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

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

bool JsonScanner::readString(std::string& out) {
  out.clear();
  if (!take('"')) return fail();
  for (;;) {
    // The run up to the next quote, escape or control character is copied as it is.
    const char* run = p_;
    while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
    out.append(run, size_t(p_ - run));
    if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20) return fail();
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
        // A lone surrogate has no UTF-8 form: it stands as the replacement character.
        if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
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
  if (!readString(text)) return QString();
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool JsonScanner::readNull() {
  if (peek() != 'n' || end_ - p_ < 4 || std::memcmp(p_, "null", 4) != 0) return fail();
  p_ += 4;
  return true;
}

std::optional<JsonScanner::NumberText> JsonScanner::scanNumber() {
  if (!ok_) return std::nullopt;
  skipWhitespace();
  const char* begin = p_;
  const char* q = p_;
  bool integral = true;
  if (q < end_ && *q == '-') ++q;
  if (q < end_ && *q == '0') {
    ++q;
  } else if (q < end_ && isDigit(*q)) {
    while (q < end_ && isDigit(*q)) ++q;
  } else {
    fail();
    return std::nullopt;
  }
  if (q < end_ && *q == '.') {
    integral = false;
    ++q;
    if (q == end_ || !isDigit(*q)) {
      fail();
      return std::nullopt;
    }
    while (q < end_ && isDigit(*q)) ++q;
  }
  if (q < end_ && (*q == 'e' || *q == 'E')) {
    integral = false;
    ++q;
    if (q < end_ && (*q == '+' || *q == '-')) ++q;
    if (q == end_ || !isDigit(*q)) {
      fail();
      return std::nullopt;
    }
    while (q < end_ && isDigit(*q)) ++q;
  }
  p_ = q;
  return NumberText{begin, q, integral};
}

std::optional<double> JsonScanner::readNumber() {
  const auto text = scanNumber();
  if (!text) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text->begin, text->end, value);
  if (ec != std::errc() || end != text->end || !std::isfinite(value)) {
    fail();
    return std::nullopt;
  }
  return value;
}

std::optional<int64_t> JsonScanner::readInteger() {
  const auto text = scanNumber();
  if (!text) return std::nullopt;
  if (text->integral) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->begin, text->end, value);
    if (ec != std::errc() || end != text->end) {
      fail();
      return std::nullopt;
    }
    return value;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(text->begin, text->end, value);
  // -2^63 is exact as a double; 2^63 is already out of range.
  if (ec != std::errc() || end != text->end || value != std::trunc(value) ||
      value < -9223372036854775808.0 || value >= 9223372036854775808.0) {
    fail();
    return std::nullopt;
  }
  return int64_t(value);
}

bool JsonScanner::skipValue(int depth) {
  if (depth > kMaxDepth) return fail();
  switch (peek()) {
    case '"': {
      std::string ignored;
      return readString(ignored);
    }
    case '{':
      return readObject([&](const std::string&) { return skipValue(depth + 1); });
    case '[':
      return readArray([&] { return skipValue(depth + 1); });
    case 't':
      if (end_ - p_ >= 4 && std::memcmp(p_, "true", 4) == 0) {
        p_ += 4;
        return true;
      }
      return fail();
    case 'f':
      if (end_ - p_ >= 5 && std::memcmp(p_, "false", 5) == 0) {
        p_ += 5;
        return true;
      }
      return fail();
    case 'n':
      return readNull();
    default:
      return readNumber().has_value();
  }
}

}  // namespace kibblet
