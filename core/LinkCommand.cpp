#include "core/LinkCommand.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <optional>

namespace kibblet {

QString toString(LinkCommand command) {
  switch (command) {
    case LinkCommand::focusOff:
      return QStringLiteral("focusOff");
    case LinkCommand::focusOn:
      return QStringLiteral("focusOn");
    case LinkCommand::treat:
      return QStringLiteral("treat");
    case LinkCommand::ball:
      return QStringLiteral("ball");
    case LinkCommand::bath:
      return QStringLiteral("bath");
    case LinkCommand::butterfly:
      return QStringLiteral("butterfly");
    case LinkCommand::happiness:
      return QStringLiteral("happiness");
    case LinkCommand::none:
      return QStringLiteral("none");
  }
  return {};
}

namespace {

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexValue(QChar c) {
  if (isAsciiDigit(c)) return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

// The scheme (RFC 3986: a letter, then letters, digits, "+", "-" or "."), or none.
std::optional<QStringView> schemeOf(QStringView url, qsizetype& end) {
  const qsizetype colon = url.indexOf(u':');
  if (colon <= 0) return std::nullopt;
  const QStringView scheme = url.first(colon);
  if (!isAsciiLetter(scheme[0])) return std::nullopt;
  for (QChar c : scheme)
    if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.')
      return std::nullopt;
  end = colon + 1;
  return scheme;
}

// A path component with its percent escapes decoded as UTF-8, or none when an escape is broken.
std::optional<QString> percentDecoded(QStringView component) {
  if (!component.contains(u'%')) return component.toString();
  QByteArray bytes;
  const QByteArray utf8 = component.toUtf8();
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '%') {
      bytes.append(utf8[i]);
      continue;
    }
    if (i + 2 >= utf8.size()) return std::nullopt;
    const int hi = hexValue(QChar(utf8[i + 1]));
    const int lo = hexValue(QChar(utf8[i + 2]));
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.append(char(hi * 16 + lo));
    i += 2;
  }
  return QString::fromUtf8(bytes);
}

}  // namespace

LinkCommand parseLinkCommand(QStringView url) {
  qsizetype at = 0;
  const auto scheme = schemeOf(url, at);
  if (!scheme || scheme->toString().toLower() != u"kibblet") return LinkCommand::none;

  // The query and the fragment are not looked at.
  QStringView rest = url.sliced(at);
  const qsizetype cut = [&] {
    const qsizetype q = rest.indexOf(u'?');
    const qsizetype f = rest.indexOf(u'#');
    if (q < 0) return f;
    if (f < 0) return q;
    return std::min(q, f);
  }();
  if (cut >= 0) rest = rest.first(cut);

  // Without "//" there is no authority, so no host.
  if (!rest.startsWith(u"//")) return LinkCommand::none;
  rest = rest.sliced(2);
  const qsizetype slash = rest.indexOf(u'/');
  QStringView authority = slash < 0 ? rest : rest.first(slash);
  const QStringView path = slash < 0 ? QStringView() : rest.sliced(slash);

  // The host is the authority without the user information and the port, as written.
  const qsizetype atSign = authority.lastIndexOf(u'@');
  if (atSign >= 0) authority = authority.sliced(atSign + 1);
  const qsizetype portColon = authority.lastIndexOf(u':');
  if (portColon >= 0 && !authority.startsWith(u'[')) {
    for (QChar c : authority.sliced(portColon + 1))
      if (!isAsciiDigit(c)) return LinkCommand::none;  // not a port: not a link at all
    authority = authority.first(portColon);
  }
  if (authority.isEmpty()) return LinkCommand::none;
  const QString host = authority.toString().toLower();

  // The path's components, decoded, without the empty ones and without any that are just "/".
  QList<QString> components;
  for (QStringView piece : path.split(u'/', Qt::SkipEmptyParts)) {
    auto decoded = percentDecoded(piece);
    if (!decoded) return LinkCommand::none;
    if (*decoded != u"/") components.append(*decoded);
  }

  if (host == u"focus") {
    if (components.isEmpty()) return LinkCommand::none;
    const QString word = components.first().toLower();
    if (word == u"on") return LinkCommand::focusOn;
    if (word == u"off") return LinkCommand::focusOff;
    return LinkCommand::none;
  }
  for (LinkCommand c : {LinkCommand::treat, LinkCommand::ball, LinkCommand::bath,
                        LinkCommand::butterfly, LinkCommand::happiness}) {
    if (host == toString(c)) return components.isEmpty() ? c : LinkCommand::none;
  }
  return LinkCommand::none;
}

}  // namespace kibblet
