/*
 * Supplies the text, icon, colour and order of the task buttons, plus the hash of a task. The look
 * is chosen by a switch on the kind, with a second switch on the trick for learned tasks. list
 * builds the row from the same factories that callers use, so a learned task always carries its
 * trick.
 */
#include "pet/PetTask.h"

#include <QHash>

namespace kibblet {

// isFocusing matters only for the focus kind; the others ignore it.
QString PetTask::title(bool isFocusing) const {
  switch (kind_) {
    case Kind::treat:
      return QStringLiteral("Give a treat");
    case Kind::ball:
      return QStringLiteral("Throw a ball");
    case Kind::bath:
      return QStringLiteral("Give a bath");
    case Kind::butterfly:
      return QStringLiteral("Call a butterfly");
    case Kind::trick:
      return QStringLiteral("Do a trick");
    case Kind::learned:
      // The dereference relies on kind learned having a trick. The constructor is private and
      // learned(), the factory for that kind, requires one.
      switch (*trick_) {
        case Trick::chaseTail:
          return QStringLiteral("Chase your tail");
        case Trick::playDead:
          return QStringLiteral("Play dead");
        case Trick::highFive:
          return QStringLiteral("High five");
      }
      // Reached when the trick matches no case; control then goes on to the empty title at the
      // end.
      break;
    case Kind::focus:
      // When idle the text is built from the constant, giving "Focus for 25 minutes", so it
      // follows a change of the session length.
      return isFocusing ? QStringLiteral("Stop focus timer")
                        : QStringLiteral("Focus for ") + QString::number(kTaskFocusMinutes) +
                              QStringLiteral(" minutes");
    case Kind::happiness:
      return QStringLiteral("Happiness Meter");
    case Kind::settings:
      return QStringLiteral("Settings");
  }
  return {};
}

std::optional<QString> PetTask::symbolName(bool isFocusing) const {
  switch (kind_) {
    case Kind::treat:
      return QStringLiteral("fork.knife");
    case Kind::ball:
      return QStringLiteral("tennisball.fill");
    case Kind::bath:
      return QStringLiteral("bathtub.fill");
    case Kind::butterfly:
      return QStringLiteral("ladybug.fill");
    case Kind::trick:
      return QStringLiteral("sparkles");
    case Kind::learned:
      switch (*trick_) {
        case Trick::chaseTail:
          return QStringLiteral("arrow.clockwise");
        // nullopt here means that the icon is drawn elsewhere, not that the button has none.
        case Trick::playDead:
          return std::nullopt;
        case Trick::highFive:
          return QStringLiteral("hand.raised.fill");
      }
      break;
    case Kind::focus:
      return isFocusing ? QStringLiteral("stop.circle.fill") : QStringLiteral("timer");
    case Kind::happiness:
      return QStringLiteral("heart.fill");
    case Kind::settings:
      return QStringLiteral("gearshape.fill");
  }
  return std::nullopt;
}

QColor PetTask::tint() const {
  switch (kind_) {
    case Kind::treat:
      return QColor::fromRgbF(0.96f, 0.64f, 0.36f);
    case Kind::ball:
      return QColor::fromRgbF(0.6f, 0.76f, 0.3f);
    case Kind::bath:
      return QColor::fromRgbF(0.45f, 0.72f, 0.82f);
    case Kind::butterfly:
      return QColor::fromRgbF(0.91f, 0.76f, 0.36f);
    // The generic trick and each learned trick share one colour, so learned buttons differ by icon
    // and title only.
    case Kind::trick:
    case Kind::learned:
      return QColor::fromRgbF(0.7f, 0.53f, 0.92f);
    case Kind::focus:
      return QColor::fromRgbF(0.93f, 0.45f, 0.4f);
    case Kind::happiness:
      return QColor::fromRgbF(0.95f, 0.5f, 0.65f);
    case Kind::settings:
      return QColor::fromRgbF(0.62f, 0.62f, 0.68f);
  }
  return {};
}

std::vector<PetTask> PetTask::list(const std::vector<Trick>& learnedTricks) {
  std::vector<PetTask> tasks{treat(), ball(), bath(), butterfly()};
  // With no tricks the row has 4 + 1 + 3 = 8 buttons; with three learned tricks it has 4 + 3 + 3 =
  // 10. A trick passed twice gets two buttons, as nothing removes duplicates.
  if (learnedTricks.empty()) {
    tasks.push_back(trick());
  } else {
    for (Trick t : learnedTricks) tasks.push_back(learned(t));
  }
  tasks.insert(tasks.end(), {focus(), happiness(), settings()});
  return tasks;
}

}  // namespace kibblet

std::size_t std::hash<kibblet::PetTask>::operator()(const kibblet::PetTask& task) const noexcept {
  // The kind alone is the hash for tasks without a trick: treat gives 0, ball 1. A learned task
  // mixes in its trick's name, using the kind as seed. Equality compares kind and trick, so equal
  // tasks hash alike.
  std::size_t h = static_cast<std::size_t>(task.kind());
  if (const auto t = task.learnedTrick()) h = qHashMulti(h, kibblet::toString(*t));
  return h;
}
