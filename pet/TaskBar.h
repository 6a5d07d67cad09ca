#pragma once
// The row of round task buttons in a capsule above a hovered pet. The bar draws, highlights and
// hit-tests its buttons; the pet view that hosts its layer places it, shows and hides it and
// decides what a press does.
//
// Geometry is in points with y up. The bar's layer sits in the host's layer (the pet view's
// root layer), and the points taskAt, hover and press take are in that host's coordinates.
#include <QColor>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pet/PetTask.h"
#include "pet/Trick.h"
#include "platform/layers/Geometry.h"

namespace kibblet::platform {
class Symbols;
}
namespace kibblet::layers {
class Layer;
}

namespace kibblet {

class TaskBar final {
 public:
  struct Button {
    PetTask task;
    std::shared_ptr<layers::Layer> circle;  // in the bar
    std::shared_ptr<layers::Layer> icon;    // in the circle
  };

  // Circles of 30 points, 6 points apart, 2 points in from the capsule's ends.
  static constexpr double kCircleSize = 30;
  static constexpr double kButtonPitch = 36;
  static constexpr double kInset = 2;
  static constexpr double kHeight = 34;
  // The highlight's pace, and the entrance's.
  static constexpr double kHighlightDuration = 0.12;
  static constexpr double kAppearDuration = 0.16;

  explicit TaskBar(const platform::Symbols& symbols);
  TaskBar();
  ~TaskBar();
  TaskBar(const TaskBar&) = delete;
  TaskBar& operator=(const TaskBar&) = delete;

  // The capsule: hidden at first, sized by rebuildButtons (bounds origin kept). The host adds it
  // to its layer, places it and shows it.
  const std::shared_ptr<layers::Layer>& layer() const { return layer_; }
  const std::vector<Button>& buttons() const { return buttons_; }

  // Whether a focus session runs; chooses the focus button's title and icon (refreshIcons after
  // a change).
  bool isFocusing() const { return isFocusing_; }
  void setFocusing(bool focusing) { isFocusing_ = focusing; }
  // The learned tricks, in order (rebuildButtons after a change).
  const std::vector<Trick>& learnedTricks() const { return learnedTricks_; }
  void setLearnedTricks(std::vector<Trick> tricks) { learnedTricks_ = std::move(tricks); }
  // The button under the pointer.
  const std::optional<PetTask>& highlighted() const { return highlighted_; }
  // Pixels per point of the icons: the host window's backing scale (refreshIcons after a
  // change).
  double scale() const { return scale_; }
  void setScale(double scale) { scale_ = scale; }

  // Makes one button per task of PetTask::list(learnedTricks()) and sizes the capsule; a
  // highlighted task that is no longer in the row is cleared.
  void rebuildButtons();
  // Draws every button's icon for isFocusing() at scale().
  void refreshIcons();
  // Highlights the button of `task` (none: no button), animating the change.
  void setHighlighted(const std::optional<PetTask>& task);
  // The task of the button whose circle holds `point` (host coordinates); none while the bar is
  // hidden or between and around the circles.
  std::optional<PetTask> taskAt(layers::Point point) const;
  // The entrance, each time the host shows the bar: a fade in, and a short rise unless motion is
  // reduced.
  void appear(bool reducesMotion);

  // Pointer input from the host, in host coordinates. hover highlights the button under the
  // point (or none); press reports the button's task to onTask and returns it.
  void hover(layers::Point point) { setHighlighted(taskAt(point)); }
  std::optional<PetTask> press(layers::Point point);
  // Called with the task of a pressed button.
  std::function<void(const PetTask&)> onTask;

  // The icon of learned(playDead): a skull in `tint`, 16 points square at `scale` pixels per
  // point, with see-through eyes, nose and tooth gaps.
  static QImage skullImage(const QColor& tint, double scale);

 private:
  Button makeButton(size_t index, const PetTask& task);
  void restyle();

  const platform::Symbols& symbols_;
  std::shared_ptr<layers::Layer> layer_;
  std::vector<Button> buttons_;
  bool isFocusing_ = false;
  std::vector<Trick> learnedTricks_;
  std::optional<PetTask> highlighted_;
  double scale_ = 2;
};

}  // namespace kibblet
