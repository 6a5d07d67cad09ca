/*
 * Keeps the squad list in shape and words the sentences about it; the functions share no state and
 * return lists rather than changing their input.
 */
#include "core/Squad.h"

namespace kibblet {

QStringList normalizedSquad(const QStringList& ids, const QString& fallback, int limit) {
  QStringList out;
  for (const QString& id : ids) {
    if (out.size() >= limit) break;
    if (!out.contains(id)) out << id;
  }
  // A limit of 0 also ends here, with the fallback alone.
  if (out.isEmpty()) out << fallback;
  return out;
}

QStringList toggledSquad(const QString& id, const QStringList& squad, int limit) {
  QStringList out = squad;
  if (squad.contains(id)) {
    if (squad.size() < 2) return squad;
    out.removeAll(id);
    return out;
  }
  if (squad.size() < limit) {
    out << id;
    return out;
  }
  // With a limit of 2, choosing c in [a, b] gives [b, c].
  if (!out.isEmpty()) out.removeFirst();
  out << id;
  return out;
}

QString statusSentence(const QString& tail, int petCount, const std::optional<QString>& name) {
  if (petCount >= 2) return QStringLiteral("Your pets are ") + tail;
  if (name) return *name + QStringLiteral(" is ") + tail;
  return QStringLiteral("Your pet is ") + tail;
}

}  // namespace kibblet
