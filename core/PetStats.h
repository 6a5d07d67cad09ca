#pragma once
// The pet's three needs, how they fall with time and rise with care, and what they add up to.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

#include "core/Care.h"
#include "core/RawName.h"

namespace kibblet {

enum class Need { fed, loved, played };

inline constexpr std::size_t kNeedCount = 3;

// Every need in declared order.
const std::array<Need, kNeedCount>& allNeeds();

QString toString(Need need);
template <>
std::optional<Need> fromString<Need>(QStringView name);

// How much one care raises each need (each need is capped at 1 afterwards).
struct CareIncrements {
  double fed = 0;
  double loved = 0;
  double played = 0;
};
CareIncrements increments(Care care);

// The needs as they stood at `updatedAt`. Every reading below takes the needs as they are, so
// callers first bring them up to date with decayed(now).
struct PetStats {
  static constexpr double kHour = 3600;
  // Hours in which a full need runs out; decay divides by them (multiplying by their inverse
  // would round differently).
  static constexpr double kFedHours = 24;
  static constexpr double kLovedHours = 12;
  static constexpr double kPlayedHours = 24;
  static constexpr double kFedWeight = 0.35;
  static constexpr double kLovedWeight = 0.35;
  static constexpr double kPlayedWeight = 0.30;
  static constexpr double kMoodFloor = 0.2;
  static constexpr double kWishThreshold = 0.35;
  static constexpr double kNewPetNeed = 0.7;

  double fed = kNewPetNeed;
  double loved = kNewPetNeed;
  double played = kNewPetNeed;
  QDateTime updatedAt;

  static PetStats newPet(const QDateTime& now) {
    return {kNewPetNeed, kNewPetNeed, kNewPetNeed, now};
  }

  bool operator==(const PetStats& o) const {
    return fed == o.fed && loved == o.loved && played == o.played && updatedAt == o.updatedAt;
  }

  // The needs as they stand at `date`; a date before updatedAt decays nothing.
  PetStats decayed(const QDateTime& date) const;
  // Decays to `date`, then adds the care's increments, each need capped at 1.
  void applyCare(Care care, const QDateTime& date);

  double value(Need need) const;
  // The weighted mood, 0 to 1.
  double moodValue() const;
  Need lowestNeed() const;
  int happinessPercent() const;  // 20 to 100
  QString hearts() const;        // five hearts, filled ones first
  QString moodWord() const;
  std::optional<QString> wish() const;

  // The stored form: {"fed", "loved", "played", "updatedAt"}, the date in seconds since
  // 2001-01-01 00:00:00 UTC. Decoding also takes the older {"hunger", "happiness"} form. A record
  // that does not decode gives nothing; needs outside 0...1 are brought into it.
  QByteArray toJson() const;
  static std::optional<PetStats> fromJson(const QByteArray& json);
};

}  // namespace kibblet
