/*
 * Keeps a pet's three needs as fractions from 0 to 1, lets them fall with time, raises them
 * through care and turns them into mood texts and JSON. The needs hold as of updatedAt and do not
 * fall by themselves: decayed() works out a later moment on a copy, and applyCare() stores the
 * result. The mood readers use the stored values, so a caller wanting the present mood calls them
 * on a decayed copy.
 */
#include "core/PetStats.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

#include "platform/JsonDocument.h"

namespace kibblet {

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 kReferenceDateMSecs = 978307200000LL;
// Far beyond any real date, and well inside what QDateTime and a 64-bit count of milliseconds hold.
constexpr double kMaxReferenceSeconds = 1e13;

double floorAtZero(double v) { return v <= 0 ? 0 : v; }

// A missing key, a null and a number written as a string all give nothing, since none of them is a
// JSON number.
std::optional<double> number(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

constexpr auto kNeedNames = rawNames<Need>({
    {Need::fed, u"fed"},
    {Need::loved, u"loved"},
    {Need::played, u"played"},
});

}  // namespace

const std::array<Need, kNeedCount>& allNeeds() { return kNeedNames.cases(); }

QString toString(Need need) { return kNeedNames.name(need); }

template <>
std::optional<Need> fromString<Need>(QStringView name) {
  return kNeedNames.find(name);
}

CareIncrements increments(Care care) {
  switch (care) {
    case Care::feed:
      return {0.45, 0.03, 0};
    case Care::treat:
      return {0.12, 0.06, 0.04};
    case Care::pet:
      return {0, 0.04, 0.01};
    case Care::bellyRub:
      return {0, 0.06, 0};
    case Care::rubHeart:
      return {0, 0.03, 0};
    case Care::pounce:
      return {0, 0.02, 0.08};
    case Care::fetch:
      return {0, 0.02, 0.12};
    case Care::fling:
      return {0, 0, 0.04};
    case Care::bonk:
      return {0, 0, 0.03};
    case Care::tug:
      return {0, 0.03, 0.10};
    case Care::bath:
      return {0, 0.06, 0.02};
    case Care::trick:
      return {0, 0.02, 0.05};
  }
  return {};
}

// Each need falls in a straight line at its own rate and stops at 0, so decaying in two steps
// matches one long step, apart from rounding.
PetStats PetStats::decayed(const QDateTime& date) const {
  const double seconds = double(updatedAt.msecsTo(date)) / 1000.0;
  const double hours = std::max(0.0, seconds) / kHour;
  PetStats out = *this;
  out.fed = floorAtZero(fed - hours / kFedHours);
  out.loved = floorAtZero(loved - hours / kLovedHours);
  out.played = floorAtZero(played - hours / kPlayedHours);
  // Moves forward only. With an earlier date nothing decays and the stamp stays, so a clock set
  // back does not make the same hours count twice.
  if (date > updatedAt) out.updatedAt = date;
  return out;
}

// Decay comes first, so the hours already passed are charged to the old values and not to the care
// just given.
void PetStats::applyCare(Care care, const QDateTime& date) {
  *this = decayed(date);
  const CareIncrements inc = increments(care);
  // Surplus care is lost: 0.9 plus 0.45 stops at 1.
  fed = std::min(1.0, fed + inc.fed);
  loved = std::min(1.0, loved + inc.loved);
  played = std::min(1.0, played + inc.played);
}

double PetStats::value(Need need) const {
  switch (need) {
    case Need::fed:
      return fed;
    case Need::loved:
      return loved;
    case Need::played:
      return played;
  }
  return 0;
}

// The floor is left out here. The percent and the hearts apply it themselves, while moodWord
// judges the bare value.
double PetStats::moodValue() const {
  return kPlayedWeight * played + (kFedWeight * fed + kLovedWeight * loved);
}

// Ties go to fed, then loved: 0.3, 0.3 and 0.5 give fed.
Need PetStats::lowestNeed() const {
  if (fed <= loved && fed <= played) return Need::fed;
  if (loved <= played) return Need::loved;
  return Need::played;
}

int PetStats::happinessPercent() const {
  return int(std::round(std::max(kMoodFloor, moodValue()) * 100));
}

QString PetStats::hearts() const {
  // Needs are kept within 0...1, which gives 1 to 5; the clamp keeps the counts sound regardless.
  const int filled = std::clamp(int(std::round(std::max(kMoodFloor, moodValue()) * 5)), 0, 5);
  // A mood of 0.5 makes 2.5, which std::round takes away from zero to 3, so three filled hearts
  // and two outlined ones.
  return QString(filled, QChar(0x2665)) + QString(5 - filled, QChar(0x2661));
}

QString PetStats::moodWord() const {
  const double m = moodValue();
  if (m >= 0.8) return QStringLiteral("over the moon");
  if (m >= 0.6) return QStringLiteral("happy");
  if (m >= 0.4) return QStringLiteral("content");
  return QStringLiteral("a bit lonely");
}

std::optional<QString> PetStats::wish() const {
  const Need lowest = lowestNeed();
  // Only the lowest need can speak, and one exactly at the threshold makes no wish.
  if (!(value(lowest) < kWishThreshold)) return std::nullopt;
  switch (lowest) {
    case Need::fed:
      return QStringLiteral("Could use a snack");
    case Need::loved:
      return QStringLiteral("Could use a belly rub");
    case Need::played:
      return QStringLiteral("Wants to play fetch");
  }
  return std::nullopt;
}

QByteArray PetStats::toJson() const {
  const double seconds = double(updatedAt.toMSecsSinceEpoch() - kReferenceDateMSecs) / 1000.0;
  const QJsonObject o{{"fed", fed}, {"loved", loved}, {"played", played}, {"updatedAt", seconds}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<PetStats> PetStats::fromJson(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument doc = platform::parseJsonDocument(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();

  PetStats s;
  const QJsonValue fedValue = o.value(QLatin1String("fed"));
  // A record without `fed` is read in its other form: hunger 0.3 becomes fed 0.7, and happiness
  // fills both loved and played. A `fed` of the wrong type does not lead here; it makes the whole
  // record fail.
  if (fedValue.isUndefined() || fedValue.isNull()) {
    const auto hunger = number(o, "hunger");
    const auto happiness = number(o, "happiness");
    if (!hunger || !happiness) return std::nullopt;
    s.fed = 1 - *hunger;
    s.loved = *happiness;
    s.played = *happiness;
  } else {
    const auto fed = number(o, "fed");
    const auto loved = number(o, "loved");
    const auto played = number(o, "played");
    if (!fed || !loved || !played) return std::nullopt;
    s.fed = *fed;
    s.loved = *loved;
    s.played = *played;
  }
  // An edited or damaged record can hold needs outside 0...1, which would push the percent past
  // 100 and the hearts past five.
  s.fed = std::clamp(s.fed, 0.0, 1.0);
  s.loved = std::clamp(s.loved, 0.0, 1.0);
  s.played = std::clamp(s.played, 0.0, 1.0);

  const auto seconds = number(o, "updatedAt");
  // Checked before the conversion below, because rounding a double too large for 64 bits has no
  // defined result. At the limit, 1e13 seconds make 1e16 milliseconds, which fits.
  if (!seconds || std::abs(*seconds) > kMaxReferenceSeconds) return std::nullopt;
  s.updatedAt = QDateTime::fromMSecsSinceEpoch(
      kReferenceDateMSecs + qint64(std::llround(*seconds * 1000.0)), QTimeZone::utc());
  return s;
}

}  // namespace kibblet
