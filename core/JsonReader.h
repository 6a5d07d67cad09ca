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
#include <utility>
#include <vector>

namespace kibblet {

class JsonValue {
 public:
  enum class Type { null, boolean, number, string, array, object };
  using Member = std::pair<QString, JsonValue>;

  JsonValue() = default;  // null
  static JsonValue boolean(bool b);
  static JsonValue number(QByteArray literal);  // the literal must follow the JSON grammar
  static JsonValue string(QString s);
  static JsonValue array(std::vector<JsonValue> items);
  static JsonValue object(std::vector<Member> members);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::null; }

  bool toBool() const { return bool_; }
  const QByteArray& numberLiteral() const { return text_; }
  const QString& toString() const { return string_; }
  const std::vector<JsonValue>& items() const { return items_; }
  const std::vector<Member>& members() const { return members_; }

  // The member named `key` (the last one when the name repeats), or nothing.
  const JsonValue* member(QStringView key) const;

  // A number as a finite double; nothing when its magnitude is beyond what a double holds.
  std::optional<double> toDouble() const;
  // A number as a 64-bit integer: only when its value is a whole number within range
  // ("3", "3.0" and "3e0" are 3; "3.5" and "9223372036854775808" are nothing).
  std::optional<int64_t> toInt64() const;

 private:
  Type type_ = Type::null;
  bool bool_ = false;
  QByteArray text_;
  QString string_;
  std::vector<JsonValue> items_;
  std::vector<Member> members_;
};

// The value of a whole JSON text (any value at the top, with white space around it), or nothing
// when the bytes are not valid JSON.
std::optional<JsonValue> parseJson(QByteArrayView bytes);

inline constexpr int kMaxJsonDepth = 512;

}  // namespace kibblet
