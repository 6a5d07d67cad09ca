#pragma once
// A strict JSON reader (RFC 8259) that keeps numbers as their literal text, so a decoder can tell
// an integer from a fraction and a value that fits from one that does not, and keeps the members
// of an object in file order.
//
// Strict means: UTF-8 only (an initial byte-order mark is skipped), no comments, no trailing
// commas, no unescaped control characters, no lone surrogates, at most 512 levels of nesting.
// The text is read by JsonScanner.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kibblet {

class JsonValue {
 public:
  enum class Type : uint8_t { null, boolean, number, string, array, object };
  using Member = std::pair<QString, JsonValue>;

  JsonValue() = default;  // null
  static JsonValue boolean(bool b);
  static JsonValue number(std::string_view literal);  // the literal must follow the JSON grammar
  static JsonValue string(QString s);
  static JsonValue array(std::vector<JsonValue> items);
  static JsonValue object(std::vector<Member> members);

  Type type() const;
  bool isNull() const { return type() == Type::null; }

  bool toBool() const;
  QByteArray numberLiteral() const;
  QString toString() const;  // empty unless a string
  const std::vector<JsonValue>& items() const;  // empty unless an array
  const std::vector<Member>& members() const;   // empty unless an object

  // The member named `key` (the last one when the name repeats), or nothing.
  const JsonValue* member(QStringView key) const;

  // A number as a finite double; nothing when its magnitude is beyond what a double holds.
  std::optional<double> toDouble() const;
  // A number as a 64-bit integer: only when its value is a whole number within range
  // ("3", "3.0" and "3e0" are 3; "3.5" and "9223372036854775808" are nothing).
  std::optional<int64_t> toInt64() const;

 private:
  // Kept small, since a document holds one per value (32 bytes): number literals of up to 23
  // characters are stored in place.
  struct ShortLiteral {
    uint8_t size = 0;
    char text[23] = {};
  };
  std::string_view literal() const;

  std::variant<std::monostate, bool, ShortLiteral, QByteArray, QString, std::vector<JsonValue>,
               std::vector<Member>>
      value_;
};

// The value of a whole JSON text (any value at the top, with white space around it), or nothing
// when the bytes are not valid JSON.
std::optional<JsonValue> parseJson(QByteArrayView bytes);

inline constexpr int kMaxJsonDepth = 512;

}  // namespace kibblet
