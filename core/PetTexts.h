#pragma once
// The pet's greeting and the texts of its walk nudge and charging cheer.
#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace kibblet {

// The day's holiday greeting, or a greeting by the hour of `date` in `zone`.
QString greeting(const QDateTime& date, const QTimeZone& zone);

// "You've been at it for <duration>. Time for a walk?" for a stretch of work in seconds.
QString walkNudgeText(double seconds);

// What the pet says when the battery has charged to `percent`.
QString chargedText(int percent);

}  // namespace kibblet
