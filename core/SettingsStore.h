#pragma once
// Every user setting, observable, written straight through to the user defaults.
//
// The stored values are read and normalised once, at construction (clamps, legacy keys, retired
// pet identifiers, a squad of one); afterwards only the setters change them. Each setter writes its
// key every time it is called and wakes observers only when the value changed. Setters neither
// clamp nor normalise.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>

#include "core/PetSize.h"
#include "core/Reaction.h"
#include "core/Wardrobe.h"
#include "platform/Observable.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"

namespace kibblet {

class SettingsStore {
 public:
  // Keys of the settings.
  static constexpr const char* kIsPetVisibleKey = "isPetVisible";
  static constexpr const char* kHideDockIconKey = "hideDockIcon";
  static constexpr const char* kReducesMotionKey = "reducesMotion";
  static constexpr const char* kShowsTaskBarKey = "showsTaskBar";
  static constexpr const char* kPlaysSoundsKey = "playsSounds";
  static constexpr const char* kSoundVolumeKey = "soundVolume";
  static constexpr const char* kPetSizeKey = "petSize";
  static constexpr const char* kWardrobeKey = "wardrobe";
  static constexpr const char* kBedtimeKey = "bedtime";
  static constexpr const char* kSquadKey = "squad";
  static constexpr const char* kLegacyPetIdKey = "petID";  // read only while "squad" is absent
  static constexpr const char* kPetNamesKey = "petNames";
  // Day markers, each a pet day key.
  static constexpr const char* kAdoptedDayKey = "adoptedDay";
  static constexpr const char* kGreetedDayKey = "greetedDay";
  static constexpr const char* kBedtimeDayKey = "bedtimeDay";  // written by the bedtime nudge

  static constexpr double kDefaultSoundVolume = 0.6;
  static constexpr int64_t kDefaultBedtimeMinutes = 1350;  // 22:30
  static constexpr int64_t kLastMinuteOfDay = 1439;
  static constexpr int kSquadLimit = 1;
  static constexpr qsizetype kNameLimit = 24;  // user-perceived characters

  // "reaction." followed by the reaction's raw name.
  static QString reactionKey(Reaction reaction);
  // The built-in pet, which stands in wherever no other pet is chosen.
  static QString fallbackPetId();
  // Identifiers of pets that no longer exist; a stored one becomes the built-in pet.
  static bool isRetiredPetId(const QString& id);

  // Registers the defaults, then reads and normalises every stored value. Writes nothing.
  SettingsStore(platform::UserDefaults& defaults, const platform::WallClock& clock);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Over the standard user defaults and the system clock.
  static SettingsStore& shared();

  platform::UserDefaults& defaults() const { return defaults_; }

  // Reading any setting registers observation.
  bool isPetVisible() const { return isPetVisible_.get(); }
  void setPetVisible(bool v);
  bool hideDockIcon() const { return hideDockIcon_.get(); }
  void setHideDockIcon(bool v);
  bool reducesMotion() const { return reducesMotion_.get(); }
  void setReducesMotion(bool v);
  bool showsTaskBar() const { return showsTaskBar_.get(); }
  void setShowsTaskBar(bool v);
  bool playsSounds() const { return playsSounds_.get(); }
  void setPlaysSounds(bool v);
  double soundVolume() const { return soundVolume_.get(); }
  void setSoundVolume(double v);  // a NaN always counts as a change
  PetSize petSize() const { return petSize_.get(); }
  void setPetSize(PetSize v);
  Wardrobe wardrobe() const { return wardrobe_.get(); }
  void setWardrobe(Wardrobe v);
  int64_t bedtimeMinutes() const { return bedtimeMinutes_.get(); }
  void setBedtimeMinutes(int64_t v);
  const QStringList& squad() const { return squad_.get(); }
  void setSquad(QStringList v);
  const QMap<QString, QString>& petNames() const { return petNames_.get(); }
  void setPetNames(QMap<QString, QString> v);

  const std::set<Reaction>& enabledReactions() const { return enabledReactions_.get(); }
  // Replaces the whole set, notifying when it differs. Writes nothing: the switches are kept
  // only through setReaction.
  void setEnabledReactions(std::set<Reaction> v) { enabledReactions_.set(std::move(v)); }
  // Switches one reaction, always announcing it, and writes its key.
  void setReaction(Reaction reaction, bool enabled);

  // The pet's name as shown: at most 24 characters, trimmed; none when there is no name or it is
  // blank.
  std::optional<QString> displayName(const QString& petId) const;
  // The stored name, unchanged.
  std::optional<QString> petName(const QString& petId) const;
  // Stores the first 24 characters of `name` (untrimmed), or removes the entry when they are
  // blank. Always announces the change and writes every name.
  void setPetName(const QString& name, const QString& petId);
  // Chooses or unchooses a pet; with a squad of one, choosing another pet replaces the current
  // one and choosing the current pet changes nothing.
  void toggleSquadMember(const QString& petId);

  // The pet day the pet was adopted on: the stored day, or else the day of installDate(), stored
  // now so that it never changes afterwards.
  QString adoptedDay();
  // When the settings file came into being, or now when that is not known; never later than now.
  QDateTime installDate() const;
  // Whether the bedtime nudge already ran on the pet day `dayKey`.
  bool isBedtimeDone(const QString& dayKey) const;
  // True (and remembered) the first time it is called for a pet day; false after that.
  bool markGreeted(const QString& dayKey);

 private:
  platform::UserDefaults& defaults_;
  const platform::WallClock& clock_;

  platform::Observable<bool> isPetVisible_;
  platform::Observable<bool> hideDockIcon_;
  platform::Observable<bool> reducesMotion_;
  platform::Observable<bool> showsTaskBar_;
  platform::Observable<bool> playsSounds_;
  platform::Observable<double> soundVolume_;
  platform::Observable<PetSize> petSize_;
  platform::Observable<Wardrobe> wardrobe_;
  platform::Observable<int64_t> bedtimeMinutes_;
  platform::Observable<QStringList> squad_;
  platform::Observable<QMap<QString, QString>> petNames_;
  platform::Observable<std::set<Reaction>> enabledReactions_;
};

}  // namespace kibblet
