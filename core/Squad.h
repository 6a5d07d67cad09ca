#pragma once
// The chosen pets (the squad): an ordered list of pet identifiers, and how it is kept in shape.
#include <QString>
#include <QStringList>
#include <optional>

namespace kibblet {

// Drops repeated identifiers (first occurrence wins, in order), keeps at most `limit`, and gives
// just `fallback` when nothing is left.
QStringList normalizedSquad(const QStringList& ids, const QString& fallback, int limit);

// Adds or removes one pet. The last pet is never removed; a full squad drops its first member to
// make room.
QStringList toggledSquad(const QString& id, const QStringList& squad, int limit);

// "Your pets are <tail>", "<name> is <tail>" or "Your pet is <tail>".
QString statusSentence(const QString& tail, int petCount, const std::optional<QString>& name);

}  // namespace kibblet
