/*
 * Keeps the user's settings in observable members backed by the user defaults. The constructor
 * registers the defaults, then loads each key and replaces values it cannot use; later changes go
 * through the setters, which update both the member and the stored key. The adopted, greeted and
 * bedtime days have no member and are looked up in the defaults at each call.
 */
#include "core/SettingsStore.h"

#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "core/Graphemes.h"
#include "core/PetDay.h"
#include "core/Squad.h"

namespace kibblet {

namespace {

// Each of these serves both as the registered default and as the fallback while loading, so the
// two cannot drift apart.
constexpr bool kDefaultIsPetVisible = true;
constexpr bool kDefaultHideDockIcon = true;
constexpr bool kDefaultShowsTaskBar = true;

QString key(const char* k) { return QString::fromLatin1(k); }

}  // namespace

// Reaction::music gives "reaction.music". The key depends on the raw name, so renaming a case
// abandons its stored switch.
QString SettingsStore::reactionKey(Reaction reaction) {
  return QStringLiteral("reaction.") + toString(reaction);
}

QString SettingsStore::fallbackPetId() { return QStringLiteral("corgi"); }

// The constructor replaces these ids with the fallback pet while loading; setSquad() does not
// check for them.
bool SettingsStore::isRetiredPetId(const QString& id) {
  return id == QLatin1String("cat") || id == QLatin1String("dog") ||
         id == QLatin1String("sketch-cat");
}

SettingsStore::SettingsStore(platform::UserDefaults& defaults, const platform::WallClock& clock)
    : defaults_(defaults), clock_(clock) {
  QJsonObject registered{
      {kIsPetVisibleKey, kDefaultIsPetVisible},      {kHideDockIconKey, kDefaultHideDockIcon},
      {kShowsTaskBarKey, kDefaultShowsTaskBar},      {kSoundVolumeKey, kDefaultSoundVolume},
      {kBedtimeKey, double(kDefaultBedtimeMinutes)},
  };
  for (Reaction r : allReactions()) registered.insert(reactionKey(r), isOnByDefault(r));
  defaults_.registerDefaults(registered);

  // A stored value of the wrong type reads as missing, and then the registered value applies.
  isPetVisible_.set(defaults_.boolean(key(kIsPetVisibleKey)).value_or(kDefaultIsPetVisible));
  hideDockIcon_.set(defaults_.boolean(key(kHideDockIconKey)).value_or(kDefaultHideDockIcon));
  reducesMotion_.set(defaults_.boolean(key(kReducesMotionKey)).value_or(false));
  showsTaskBar_.set(defaults_.boolean(key(kShowsTaskBarKey)).value_or(kDefaultShowsTaskBar));
  playsSounds_.set(defaults_.boolean(key(kPlaysSoundsKey)).value_or(false));

  double volume = defaults_.real(key(kSoundVolumeKey)).value_or(kDefaultSoundVolume);
  // This has to precede the clamp, which would let NaN through and turn infinity into full volume.
  // A finite 1.7 becomes 1.
  if (!std::isfinite(volume)) volume = kDefaultSoundVolume;
  soundVolume_.set(std::clamp(volume, 0.0, 1.0));

  const int64_t bedtime = defaults_.integer(key(kBedtimeKey)).value_or(kDefaultBedtimeMinutes);
  // A stored -5 becomes 0, and a value past the last minute of the day becomes that minute.
  bedtimeMinutes_.set(std::clamp<int64_t>(bedtime, 0, kLastMinuteOfDay));

  std::optional<PetSize> size;
  if (const auto stored = defaults_.string(key(kPetSizeKey)))
    size = petSizeFromStoredValue(*stored);
  petSize_.set(size.value_or(PetSize::regular));

  std::optional<Wardrobe> wardrobe;
  if (const auto stored = defaults_.string(key(kWardrobeKey)))
    wardrobe = fromString<Wardrobe>(*stored);
  wardrobe_.set(wardrobe.value_or(Wardrobe::nothing()));

  // The legacy single id is read only when no list is stored; an empty stored list still takes
  // precedence over it.
  QStringList squad;
  if (const auto stored = defaults_.strings(key(kSquadKey)))
    squad = *stored;
  else if (const auto legacy = defaults_.string(key(kLegacyPetIdKey)))
    squad = QStringList{*legacy};
  // Replacing comes before normalizing, so normalizedSquad() sees the final ids: a stored "cat"
  // and "dog" reach it as "corgi" twice.
  for (QString& id : squad)
    if (isRetiredPetId(id)) id = fallbackPetId();
  squad_.set(normalizedSquad(squad, fallbackPetId(), kSquadLimit));

  petNames_.set(defaults_.dictionary(key(kPetNamesKey)).value_or(QMap<QString, QString>{}));

  std::set<Reaction> enabled;
  for (Reaction r : allReactions())
    if (defaults_.boolean(reactionKey(r)).value_or(isOnByDefault(r))) enabled.insert(r);
  enabledReactions_.set(std::move(enabled));
}

SettingsStore& SettingsStore::shared() {
  static SettingsStore store(platform::UserDefaults::standard(),
                             platform::SystemWallClock::instance());
  return store;
}

// Each setter writes first, so an observer woken by the change finds the key already stored.

void SettingsStore::setPetVisible(bool v) {
  defaults_.setBool(key(kIsPetVisibleKey), v);
  isPetVisible_.set(v);
}

void SettingsStore::setHideDockIcon(bool v) {
  defaults_.setBool(key(kHideDockIconKey), v);
  hideDockIcon_.set(v);
}

void SettingsStore::setReducesMotion(bool v) {
  defaults_.setBool(key(kReducesMotionKey), v);
  reducesMotion_.set(v);
}

void SettingsStore::setShowsTaskBar(bool v) {
  defaults_.setBool(key(kShowsTaskBarKey), v);
  showsTaskBar_.set(v);
}

void SettingsStore::setPlaysSounds(bool v) {
  defaults_.setBool(key(kPlaysSoundsKey), v);
  playsSounds_.set(v);
}

// The value is stored and published as given; the limit to 0...1 is applied when the constructor
// loads it.
void SettingsStore::setSoundVolume(double v) {
  defaults_.setReal(key(kSoundVolumeKey), v);
  soundVolume_.set(v);  // NaN compares unequal to everything, so it always notifies
}

void SettingsStore::setPetSize(PetSize v) {
  defaults_.setString(key(kPetSizeKey), toString(v));
  petSize_.set(v);
}

void SettingsStore::setWardrobe(Wardrobe v) {
  defaults_.setString(key(kWardrobeKey), toString(v));
  wardrobe_.set(v);
}

void SettingsStore::setBedtimeMinutes(int64_t v) {
  defaults_.setInteger(key(kBedtimeKey), v);
  bedtimeMinutes_.set(v);
}

void SettingsStore::setSquad(QStringList v) {
  defaults_.setStrings(key(kSquadKey), v);
  squad_.set(std::move(v));
}

void SettingsStore::setPetNames(QMap<QString, QString> v) {
  defaults_.setDictionary(key(kPetNamesKey), v);
  petNames_.set(std::move(v));
}

// Changes a copy of the whole set, taken with peek() so that a caller being observed does not
// start to depend on it. Observers are notified even if the switch already had this state.
void SettingsStore::setReaction(Reaction reaction, bool enabled) {
  std::set<Reaction> next = enabledReactions_.peek();
  if (enabled)
    next.insert(reaction);
  else
    next.erase(reaction);
  enabledReactions_.setAlways(std::move(next));
  defaults_.setBool(reactionKey(reaction), enabled);
}

// The name as shown: cut to kNameLimit graphemes, then trimmed, so a stored "Rex " gives "Rex". A
// missing or blank name gives nothing, leaving the caller to choose a substitute. petName()
// returns the stored text unchanged.
std::optional<QString> SettingsStore::displayName(const QString& petId) const {
  const auto& names = petNames_.get();
  const auto it = names.constFind(petId);
  if (it == names.constEnd()) return std::nullopt;
  const QString shown = graphemePrefix(*it, kNameLimit).trimmed();
  if (shown.isEmpty()) return std::nullopt;
  return shown;
}

std::optional<QString> SettingsStore::petName(const QString& petId) const {
  const auto& names = petNames_.get();
  const auto it = names.constFind(petId);
  if (it == names.constEnd()) return std::nullopt;
  return *it;
}

void SettingsStore::setPetName(const QString& name, const QString& petId) {
  QMap<QString, QString> names = petNames_.peek();
  // The cut comes before the blank test, so a name whose first kNameLimit graphemes are all spaces
  // is removed even if letters follow. Otherwise outer spaces are kept.
  const QString kept = graphemePrefix(name, kNameLimit);
  if (kept.trimmed().isEmpty())
    names.remove(petId);
  else
    names.insert(petId, kept);
  defaults_.setDictionary(key(kPetNamesKey), names);
  petNames_.setAlways(std::move(names));
}

void SettingsStore::toggleSquadMember(const QString& petId) {
  setSquad(toggledSquad(petId, squad_.peek(), kSquadLimit));
}

// The first call fixes the day and stores it; later calls return that text, even if the time zone
// has changed since.
QString SettingsStore::adoptedDay() {
  if (const auto stored = defaults_.string(key(kAdoptedDayKey))) return *stored;
  const QString day = petDayKey(installDate(), clock_.zone());
  defaults_.setString(key(kAdoptedDayKey), day);
  return day;
}

QDateTime SettingsStore::installDate() const {
  const QDateTime now = clock_.now();
  const auto created = defaults_.creationTime();
  if (!created || !created->isValid()) return now;
  // Taking the earlier time keeps a creation time in the future from giving an adoption day that
  // has not come yet.
  return std::min(*created, now);
}

bool SettingsStore::isBedtimeDone(const QString& dayKey) const {
  // A missing key compares unequal to any day, so it counts as not done.
  return defaults_.string(key(kBedtimeDayKey)) == dayKey;
}

// Tests and marks in one call: the first call for a day stores it and returns true, a repeat
// returns false. Only the latest day is kept, so a different day, even an earlier one, counts as
// new.
bool SettingsStore::markGreeted(const QString& dayKey) {
  if (defaults_.string(key(kGreetedDayKey)) == dayKey) return false;
  defaults_.setString(key(kGreetedDayKey), dayKey);
  return true;
}

}  // namespace kibblet
