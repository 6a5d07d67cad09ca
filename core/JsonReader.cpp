#include "core/JsonReader.h"

#include <string>
#include <string_view>

#include "core/JsonScanner.h"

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
  return jsonNumberToDouble(std::string_view(text_.constData(), size_t(text_.size())));
}

std::optional<int64_t> JsonValue::toInt64() const {
  if (type_ != Type::number) return std::nullopt;
  return jsonNumberToInt64(std::string_view(text_.constData(), size_t(text_.size())));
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
        members.emplace_back(QString::fromUtf8(key.data(), qsizetype(key.size())), std::move(v));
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
    default: {
      const std::optional<std::string_view> literal = in.readNumberLiteral();
      if (!literal) return false;
      out = JsonValue::number(QByteArray(literal->data(), qsizetype(literal->size())));
      return true;
    }
  }
}

}  // namespace

std::optional<JsonValue> parseJson(QByteArrayView bytes) {
  JsonScanner in(
      bytes, {.maxDepth = kMaxJsonDepth, .loneSurrogates = JsonScanner::LoneSurrogates::refused});
  JsonValue v;
  if (!readValue(in, v) || !in.atEnd()) return std::nullopt;
  return v;
}

}  // namespace kibblet
