#pragma once
// A strict reader of JSON text that hands out values one at a time, so that a large file can be
// read straight into records without building a document first.
//
// It follows RFC 8259: no comments, no trailing commas, no raw control characters in strings,
// valid UTF-8 only. Every method returns false (or none) on malformed text, and the scanner is
// then of no further use.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace kibblet {

class JsonScanner {
 public:
  // Nested arrays and objects deeper than this are refused rather than followed.
  static constexpr int kMaxDepth = 256;

  // `text` must outlive the scanner. Invalid UTF-8 fails at once; a leading byte-order mark is
  // skipped.
  explicit JsonScanner(QByteArrayView text);

  bool ok() const { return ok_; }

  // The next significant character, without taking it; '\0' at the end.
  char peek();
  // Takes `c` when it is the next significant character.
  bool take(char c);
  // Only white space remains.
  bool atEnd();

  // Reads one string into `out` as UTF-8.
  bool readString(std::string& out);
  QString readString();  // check ok() afterwards
  // "null"
  bool readNull();
  // A finite number.
  std::optional<double> readNumber();
  // A number that is a whole number an int64 holds exactly (also when written as 3.0 or 3e0).
  std::optional<int64_t> readInteger();
  // Skips one value of any kind.
  bool skipValue(int depth = 0);

  // Reads the members of an object, calling `member(key)` positioned at each value; `member`
  // must read or skip that value and return whether it could.
  template <class Member>
  bool readObject(Member&& member) {
    if (!take('{')) return fail();
    if (take('}')) return true;
    std::string key;
    do {
      if (!readString(key) || !take(':') || !member(key)) return fail();
    } while (take(','));
    return take('}') || fail();
  }

  // Reads the elements of an array, calling `element()` positioned at each.
  template <class Element>
  bool readArray(Element&& element) {
    if (!take('[')) return fail();
    if (take(']')) return true;
    do {
      if (!element()) return fail();
    } while (take(','));
    return take(']') || fail();
  }

 private:
  struct NumberText {
    const char* begin;
    const char* end;
    bool integral;  // no fraction and no exponent
  };
  std::optional<NumberText> scanNumber();
  void skipWhitespace();
  bool fail() {
    ok_ = false;
    return false;
  }

  const char* p_;
  const char* end_;
  bool ok_ = true;
};

}  // namespace kibblet
