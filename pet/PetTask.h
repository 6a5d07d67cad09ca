#pragma once
// The commands of the task buttons above a hovered pet: treat, ball, bath, butterfly, a trick (or
// one learned trick each), the focus timer, the Happiness Meter and Settings.
#include <QColor>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "pet/Trick.h"

namespace kibblet {

// The length of the focus session the focus button starts, in minutes.
inline constexpr int kTaskFocusMinutes = 25;

class PetTask {
 public:
  // In declared order; `learned` carries its trick.
  enum class Kind { treat, ball, bath, butterfly, trick, learned, focus, happiness, settings };

  static PetTask treat() { return PetTask(Kind::treat); }
  static PetTask ball() { return PetTask(Kind::ball); }
  static PetTask bath() { return PetTask(Kind::bath); }
  static PetTask butterfly() { return PetTask(Kind::butterfly); }
  static PetTask trick() { return PetTask(Kind::trick); }
  static PetTask learned(Trick t) { return PetTask(Kind::learned, t); }
  static PetTask focus() { return PetTask(Kind::focus); }
  static PetTask happiness() { return PetTask(Kind::happiness); }
  static PetTask settings() { return PetTask(Kind::settings); }

  Kind kind() const { return kind_; }
  // The trick of a `learned` task; none for every other kind.
  std::optional<Trick> learnedTrick() const { return trick_; }

  friend bool operator==(const PetTask&, const PetTask&) = default;

  // The button's hover text and its icon's description; the focus button's depends on whether a
  // focus session runs.
  QString title(bool isFocusing) const;
  // The icon's symbol; none for learned(playDead), whose icon is drawn (TaskBar::skullImage).
  std::optional<QString> symbolName(bool isFocusing) const;
  // The icon's colour (sRGB, opaque).
  QColor tint() const;

  // The buttons of the row, in order: treat, ball, bath, butterfly; then trick when no trick is
  // learned, else one button per learned trick in the given order; then focus, happiness and
  // settings.
  static std::vector<PetTask> list(const std::vector<Trick>& learnedTricks);

 private:
  explicit PetTask(Kind kind, std::optional<Trick> t = std::nullopt) : kind_(kind), trick_(t) {}

  Kind kind_;
  std::optional<Trick> trick_;
};

}  // namespace kibblet

template <>
struct std::hash<kibblet::PetTask> {
  std::size_t operator()(const kibblet::PetTask& task) const noexcept;
};
