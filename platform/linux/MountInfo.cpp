/*
 * Turns mountinfo text into entries and compares two such tables. Parsing splits each line at its
 * spaces first and undoes the escapes field by field afterwards, so an escaped space in a path
 * cannot split a field. Both functions depend on their arguments alone.
 */
#include "platform/linux/MountInfo.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <set>

namespace kibblet::platform {

namespace {
QString unescaped(const QByteArray& field) {
  QByteArray out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    const char c = field[i];
    // An escape needs three octal digits after the backslash: "My\040Disk" becomes "My Disk". A
    // backslash followed by anything else is copied as it is.
    if (c == '\\' && i + 3 < field.size()) {
      const QByteArray digits = field.mid(i + 1, 3);
      bool ok = true;
      for (char d : digits) ok = ok && d >= '0' && d <= '7';
      if (ok) {
        out.append(char(digits.toInt(nullptr, 8)));
        i += 3;
        continue;
      }
    }
    out.append(c);
  }
  return QFile::decodeName(out);
}

bool toInt(const QByteArray& field, int& out) {
  bool ok = false;
  out = field.toInt(&ok);
  return ok;
}
}  // namespace

std::vector<MountEntry> parseMountInfo(QByteArrayView text) {
  std::vector<MountEntry> entries;
  for (const QByteArray& line : text.toByteArray().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    // Six fixed fields come first and the number of optional ones varies, so the search for "-"
    // starts at index 6. In the header's example it is found at 7, with the type at 8 and the
    // source at 9. Finding it also proves that the fixed fields exist; the empty piece after the
    // last newline fails here.
    const qsizetype separator = fields.indexOf(QByteArray("-"), 6);
    if (separator < 0 || fields.size() < separator + 3) continue;
    MountEntry e;
    const QList<QByteArray> device = fields[2].split(':');
    bool majorOk = false, minorOk = false;
    if (!toInt(fields[0], e.id) || !toInt(fields[1], e.parentId) || device.size() != 2) continue;
    e.major = device[0].toUInt(&majorOk);
    e.minor = device[1].toUInt(&minorOk);
    if (!majorOk || !minorOk) continue;
    e.root = unescaped(fields[3]);
    e.mountPoint = unescaped(fields[4]);
    e.fsType = unescaped(fields[separator + 1]);
    e.source = unescaped(fields[separator + 2]);
    entries.push_back(std::move(e));
  }
  return entries;
}

MountChanges compareVolumes(const std::vector<MountEntry>& before,
                            const std::vector<MountEntry>& after) {
  // Comparing ids rather than paths shows a remount: a volume back on the same path under a new id
  // is listed as both unmounted and mounted.
  std::set<int> beforeIds, afterIds;
  for (const auto& e : before)
    if (e.isVolume()) beforeIds.insert(e.id);
  for (const auto& e : after)
    if (e.isVolume()) afterIds.insert(e.id);
  MountChanges changes;
  for (const auto& e : before)
    if (e.isVolume() && !afterIds.count(e.id)) changes.unmounted.push_back(e.mountPoint);
  for (const auto& e : after)
    if (e.isVolume() && !beforeIds.count(e.id)) changes.mounted.push_back(e.mountPoint);
  return changes;
}

}  // namespace kibblet::platform
