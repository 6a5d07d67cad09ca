#pragma once
// A strict reader of JSON text that hands out values one at a time, so that a large file can be
// read straight into records without building a document first. It is also the lexer under the
// document reader (core/JsonReader.h).
//
// It follows RFC 8259: no comments, no trailing commas, no raw control characters in strings,
// valid UTF-8 only (a leading byte-order mark is skipped). Every method returns false (or none)
// on malformed text, and the scanner is then of no further use.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kibblet {

class JsonScanner {
 public:
  // What a \u escape of one half of a surrogate pair, with no other half after it, reads as. It
  // has no UTF-8 form: it stands as U+FFFD or the text is refused.
  enum class LoneSurrogates { replaced, refused };

  // What the reader of a format accepts where the grammar leaves a choice.
  struct Rules {
    int maxDepth = 0;  // levels of arrays and objects one inside the other; deeper text is refused
    LoneSurrogates loneSurrogates = LoneSurrogates::refused;
  };

  // `text` must outlive the scanner. Invalid UTF-8 fails at once.
  JsonScanner(QByteArrayView text, Rules rules);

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
  // UTF-8 text as a QString with every code point kept, a leading U+FEFF too.
  static QString toQString(std::string_view utf8);
  // "null"
  bool readNull();
  // "true" or "false"
  std::optional<bool> readBool();
  // One number as it is written, e.g. "-2.5E-3"; it stays valid as long as the text.
  std::optional<std::string_view> readNumberLiteral();
  // A finite number (see jsonNumberToDouble).
  std::optional<double> readNumber();
  // A number that is a whole number an int64 holds (see jsonNumberToInt64).
  std::optional<int64_t> readInteger();
  // Skips one value of any kind; a number in it must be finite, as readNumber reads it.
  bool skipValue();

  // Reads the members of an object, calling `member(key)` positioned at each value; `member`
  // must read or skip that value and return whether it could. A key that repeats is handed out
  // each time.
  template <class Member>
  bool readObject(Member&& member) {
    if (!enter('{')) return fail();
    if (!take('}')) {
      std::string key;
      do {
        if (!readString(key) || !take(':') || !member(key)) return fail();
      } while (take(','));
      if (!take('}')) return fail();
    }
    --depth_;
    return true;
  }

  // Reads the elements of an array, calling `element()` positioned at each.
  template <class Element>
  bool readArray(Element&& element) {
    if (!enter('[')) return fail();
    if (!take(']')) {
      do {
        if (!element()) return fail();
      } while (take(','));
      if (!take(']')) return fail();
    }
    --depth_;
    return true;
  }

 private:
  void skipWhitespace();
  bool literal(std::string_view word);
  // Takes the bracket that opens an array or object one level deeper, within the limit.
  bool enter(char bracket);
  bool fail() {
    ok_ = false;
    return false;
  }

  const char* p_;
  const char* end_;
  Rules rules_;
  int depth_ = 0;
  bool ok_ = true;
};

// The value of a number literal that follows the JSON grammar, as a finite double; nothing when
// its magnitude is beyond what a double holds.
std::optional<double> jsonNumberToDouble(std::string_view literal);
// The value of a number literal as a 64-bit integer: only when it is a whole number within range,
// exactly ("3", "3.0" and "3e0" are 3; "3.5" and "9223372036854775808" are nothing).
std::optional<int64_t> jsonNumberToInt64(std::string_view literal);

}  // namespace kibblet
