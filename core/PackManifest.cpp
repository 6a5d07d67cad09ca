#include "core/PackManifest.h"

#include "core/JsonReader.h"

namespace kibblet {

namespace {

// Walks a parsed document the way a typed decoder does: member by member in declaration order,
// keeping the coding path, and stopping at the first failure.
class ManifestDecoder {
 public:
  PackManifest manifest(const JsonValue& root) {
    const JsonValue& o = object(root);
    PackManifest m;
    {
      Step step(*this, u"name");
      m.name = string(required(o, u"name"));
    }
    {
      Step step(*this, u"frameSize");
      m.frameSize = frameSize(required(o, u"frameSize"));
    }
    if (const JsonValue* v = optional(o, u"scale")) {
      Step step(*this, u"scale");
      m.scale = real(*v);
    }
    if (const JsonValue* v = optional(o, u"sheet")) {
      Step step(*this, u"sheet");
      m.sheet = string(*v);
    }
    Step step(*this, u"animations");
    m.animations = animations(required(o, u"animations"));
    return m;
  }

 private:
  std::vector<DecodingError::Key> path_;

  // Enters a key of the path for the lifetime of the object.
  struct Step {
    Step(ManifestDecoder& d, DecodingError::Key key) : d(d) { d.path_.push_back(std::move(key)); }
    Step(ManifestDecoder& d, const char16_t* key)
        : Step(d, DecodingError::Key{QString::fromUtf16(key), {}}) {}
    ~Step() { d.path_.pop_back(); }
    ManifestDecoder& d;
  };

  [[noreturn]] void fail(DecodingError::Kind kind) { throw DecodingError{kind, path_}; }

  const JsonValue& object(const JsonValue& v) {
    if (v.type() != JsonValue::Type::object) fail(DecodingError::Kind::wrongType);
    return v;
  }

  // A required member. The caller has already entered its key, so the path of a missing key
  // ends with that key.
  const JsonValue& required(const JsonValue& o, const char16_t* key) {
    const JsonValue* v = o.member(QStringView(key));
    if (!v) fail(DecodingError::Kind::missingKey);
    return *v;
  }

  // An optional member: absent and null are both nothing.
  static const JsonValue* optional(const JsonValue& o, const char16_t* key) {
    const JsonValue* v = o.member(QStringView(key));
    return v && !v->isNull() ? v : nullptr;
  }

  QString string(const JsonValue& v) {
    if (v.type() != JsonValue::Type::string) fail(DecodingError::Kind::wrongType);
    return v.toString();
  }

  double real(const JsonValue& v) {
    if (v.type() != JsonValue::Type::number) fail(DecodingError::Kind::wrongType);
    std::optional<double> d = v.toDouble();
    if (!d) fail(DecodingError::Kind::corrupt);
    return *d;
  }

  int64_t integer(const JsonValue& v) {
    if (v.type() != JsonValue::Type::number) fail(DecodingError::Kind::wrongType);
    std::optional<int64_t> i = v.toInt64();
    if (!i) fail(DecodingError::Kind::corrupt);
    return *i;
  }

  PackManifest::FrameSize frameSize(const JsonValue& v) {
    const JsonValue& o = object(v);
    PackManifest::FrameSize size;
    {
      Step step(*this, u"width");
      size.width = integer(required(o, u"width"));
    }
    Step step(*this, u"height");
    size.height = integer(required(o, u"height"));
    return size;
  }

  PackManifest::Animation animation(const JsonValue& v) {
    const JsonValue& o = object(v);
    PackManifest::Animation a;
    if (const JsonValue* s = optional(o, u"sheet")) {
      Step step(*this, u"sheet");
      a.sheet = string(*s);
    }
    {
      Step step(*this, u"frames");
      const JsonValue& frames = required(o, u"frames");
      if (frames.type() != JsonValue::Type::array) fail(DecodingError::Kind::wrongType);
      int64_t index = 0;
      for (const JsonValue& item : frames.items()) {
        Step itemStep(*this, DecodingError::Key{QString::number(index), index});
        a.frames.push_back(integer(item));
        ++index;
      }
    }
    Step step(*this, u"fps");
    a.fps = real(required(o, u"fps"));
    return a;
  }

  // A map key that reads as a whole number (an optional sign and decimal digits, within 64
  // bits) carries that number, as the coding path writes it.
  static std::optional<int64_t> integerKey(const QString& key) {
    const qsizetype start = (key.startsWith(u'+') || key.startsWith(u'-')) ? 1 : 0;
    if (key.size() == start) return std::nullopt;
    for (qsizetype i = start; i < key.size(); ++i)
      if (key[i] < u'0' || key[i] > u'9') return std::nullopt;
    bool ok = false;
    const qlonglong n = QStringView(key).mid(key.startsWith(u'+') ? 1 : 0).toLongLong(&ok);
    return ok ? std::optional<int64_t>(n) : std::nullopt;
  }

  std::map<QString, PackManifest::Animation> animations(const JsonValue& v) {
    const JsonValue& o = object(v);
    std::map<QString, PackManifest::Animation> result;
    for (const auto& [key, value] : o.members()) {
      Step step(*this, DecodingError::Key{key, integerKey(key)});
      result.insert_or_assign(key, animation(value));
    }
    return result;
  }
};

}  // namespace

PackManifest readManifest(QByteArrayView bytes) {
  std::optional<JsonValue> root = parseJson(bytes);
  if (!root) throw PackError::invalidManifest(PackError::manifestMessage(DecodingError{}));
  try {
    return ManifestDecoder().manifest(*root);
  } catch (const DecodingError& failure) {
    throw PackError::invalidManifest(PackError::manifestMessage(failure));
  }
}

}  // namespace kibblet
