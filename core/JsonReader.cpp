#include "core/JsonReader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/JsonScanner.h"

namespace kibblet {

JsonValue JsonValue::boolean(bool b) {
  JsonValue v;
  v.value_ = b;
  return v;
}

JsonValue JsonValue::number(std::string_view literal) {
  JsonValue v;
  // A literal of 23 characters still fits in place; one of 24 goes to a QByteArray. The size is
  // kept apart because the text has no terminator.
  if (literal.size() <= sizeof(ShortLiteral::text)) {
    ShortLiteral l;
    l.size = uint8_t(literal.size());
    std::copy(literal.begin(), literal.end(), l.text);
    v.value_ = l;
  } else {
    v.value_ = QByteArray(literal.data(), qsizetype(literal.size()));
  }
  return v;
}

JsonValue JsonValue::string(QString s) {
  JsonValue v;
  v.value_ = std::move(s);
  return v;
}

JsonValue JsonValue::array(std::vector<JsonValue> items) {
  JsonValue v;
  // Drops the spare capacity left by growing the vector, as the tree may hold very many of these.
  items.shrink_to_fit();
  v.value_ = std::move(items);
  return v;
}

JsonValue JsonValue::object(std::vector<Member> members) {
  JsonValue v;
  members.shrink_to_fit();
  v.value_ = std::move(members);
  return v;
}

JsonValue::Type JsonValue::type() const {
  // The numbers are positions in the declaration of value_, so reordering its alternatives means
  // changing these cases. Numbers have two: short literals and long ones.
  switch (value_.index()) {
    case 1:
      return Type::boolean;
    case 2:
    case 3:
      return Type::number;
    case 4:
      return Type::string;
    case 5:
      return Type::array;
    case 6:
      return Type::object;
    default:
      return Type::null;
  }
}

bool JsonValue::toBool() const {
  const bool* b = std::get_if<bool>(&value_);
  // Gives false for a value that is not a boolean, so check type() where the difference matters.
  return b && *b;
}

// The view points into this value and is valid only while the value lives unchanged; numberLiteral
// returns a copy instead.
std::string_view JsonValue::literal() const {
  if (const auto* l = std::get_if<ShortLiteral>(&value_)) return std::string_view(l->text, l->size);
  if (const auto* l = std::get_if<QByteArray>(&value_))
    return std::string_view(l->constData(), size_t(l->size()));
  return {};
}

QByteArray JsonValue::numberLiteral() const {
  const std::string_view l = literal();
  return QByteArray(l.data(), qsizetype(l.size()));
}

QString JsonValue::toString() const {
  const QString* s = std::get_if<QString>(&value_);
  return s ? *s : QString();
}

const std::vector<JsonValue>& JsonValue::items() const {
  static const std::vector<JsonValue> none;
  const auto* items = std::get_if<std::vector<JsonValue>>(&value_);
  return items ? *items : none;
}

const std::vector<JsonValue::Member>& JsonValue::members() const {
  static const std::vector<Member> none;
  const auto* members = std::get_if<std::vector<Member>>(&value_);
  return members ? *members : none;
}

const JsonValue* JsonValue::member(QStringView key) const {
  const std::vector<Member>& all = members();
  // Searching from the back makes the last of repeated names win: for {"a":1,"a":2} the member "a"
  // is 2. The search is linear, and a value that is not an object has no members to search.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->first == key) return &it->second;
  return nullptr;
}

std::optional<double> JsonValue::toDouble() const {
  if (type() != Type::number) return std::nullopt;
  return jsonNumberToDouble(literal());
}

std::optional<int64_t> JsonValue::toInt64() const {
  if (type() != Type::number) return std::nullopt;
  return jsonNumberToInt64(literal());
}

namespace {

// Builds the value the scanner is positioned at into `out`.
bool readValue(JsonScanner& in, JsonValue& out) {
  switch (in.peek()) {
    case '{': {
      std::vector<JsonValue::Member> members;
      const bool ok = in.readObject([&](const std::string& key) {
        JsonValue v;
        if (!readValue(in, v)) return false;
        // Repeated names are kept here in file order; member() settles which one counts.
        members.emplace_back(JsonScanner::toQString(key), std::move(v));
        return true;
      });
      if (!ok) return false;
      out = JsonValue::object(std::move(members));
      return true;
    }
    case '[': {
      std::vector<JsonValue> items;
      const bool ok = in.readArray([&] {
        JsonValue v;
        if (!readValue(in, v)) return false;
        items.push_back(std::move(v));
        return true;
      });
      if (!ok) return false;
      out = JsonValue::array(std::move(items));
      return true;
    }
    case '"': {
      QString s = in.readString();
      // An empty string is a valid value, so only the scanner's state tells it from a failed read.
      if (!in.ok()) return false;
      out = JsonValue::string(std::move(s));
      return true;
    }
    case 't':
    case 'f': {
      const std::optional<bool> b = in.readBool();
      if (!b) return false;
      out = JsonValue::boolean(*b);
      return true;
    }
    case 'n':
      out = JsonValue();
      return in.readNull();
    // Also reached at the end of the text, where peek gives '\0', and for stray characters; the
    // number reader then rejects them.
    default: {
      const std::optional<std::string_view> literal = in.readNumberLiteral();
      if (!literal) return false;
      out = JsonValue::number(*literal);
      return true;
    }
  }
}

}  // namespace

std::optional<JsonValue> parseJson(QByteArrayView bytes) {
  JsonScanner in(
      bytes, {.maxDepth = kMaxJsonDepth, .loneSurrogates = JsonScanner::LoneSurrogates::refused});
  JsonValue v;
  // Without the atEnd test, text after a complete value, as in "1 2", would be accepted.
  if (!readValue(in, v) || !in.atEnd()) return std::nullopt;
  return v;
}

}  // namespace kibblet
