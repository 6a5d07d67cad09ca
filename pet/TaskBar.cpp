/*
 * Keeps a row of layers in step with a list of tasks. rebuildButtons replaces the circles and
 * sizes the capsule, then calls restyle for the highlight and refreshIcons for the images; the
 * last two can also run alone when just the highlight, the scale or the focus state has changed.
 * Pointer points take one path: taskAt turns a host point into a task, which hover passes to
 * setHighlighted and press hands to onTask. The setters for tricks, focus and scale store a value
 * without redrawing, so the matching refresh must follow.
 */
#include "pet/TaskBar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/Symbols.h"
#include "platform/layers/Animation.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

namespace {

constexpr double kIconPoints = 16;
constexpr double kHighlightScale = 1.18;
constexpr double kHighlightAlpha = 0.16;
constexpr double kRestingIconOpacity = 0.85;

// The image's description, as assistive tools read it.
const QString kDescriptionKey = QStringLiteral("Description");

// The low edges are inside and the high edges outside: the first circle spans x from 2 up to, but
// not including, 32.
bool contains(const layers::Rect& r, layers::Point p) {
  return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY();
}

}  // namespace

TaskBar::TaskBar() : TaskBar(platform::Symbols::shared()) {}

// The symbols are kept by reference, so they must outlive the bar.
TaskBar::TaskBar(const platform::Symbols& symbols)
    : symbols_(symbols), layer_(std::make_shared<layers::Layer>()) {
  layer_->setHidden(true);
  // The capsule itself: a pale, slightly raised pill, so the row reads as one control over the
  // desktop and the Dock.
  layer_->setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.92f));
  layer_->setBorderWidth(0.5);
  layer_->setBorderColor(QColor::fromRgbF(0, 0, 0, 0.1f));
  layer_->setShadowColor(Qt::black);
  layer_->setShadowOpacity(0.18);
  layer_->setShadowRadius(3);
  layer_->setShadowOffset({0, -1});
  rebuildButtons();
}

TaskBar::~TaskBar() = default;

// Button i starts at 36i + 2, so the third one is at x = 74. The icon is a sublayer of its circle,
// which lets the highlight's scaling carry both.
TaskBar::Button TaskBar::makeButton(size_t index, const PetTask& task) {
  auto circle = std::make_shared<layers::Layer>();
  circle->setCornerRadius(kCircleSize / 2);
  circle->setFrame(
      {kButtonPitch * static_cast<double>(index) + kInset, kInset, kCircleSize, kCircleSize});

  auto icon = std::make_shared<layers::Layer>();
  icon->setShadowColor(Qt::black);
  icon->setShadowOpacity(0.12);
  icon->setShadowRadius(1.5);
  icon->setShadowOffset({0, -0.5});
  icon->setContentsGravity(layers::ContentsGravity::center);
  icon->setFrame({0, 0, kCircleSize, kCircleSize});
  circle->addSublayer(icon);

  layer_->addSublayer(circle);
  return {task, std::move(circle), std::move(icon)};
}

void TaskBar::rebuildButtons() {
  // Clearing the list alone would leave the old circles in the bar's layer, under the new ones.
  for (const Button& b : buttons_) b.circle->removeFromSuperlayer();
  buttons_.clear();
  const std::vector<PetTask> tasks = PetTask::list(learnedTricks_);
  for (size_t i = 0; i < tasks.size(); ++i) buttons_.push_back(makeButton(i, tasks[i]));

  const double n = static_cast<double>(buttons_.size());
  const layers::Rect old = layer_->bounds();
  // The circles from end to end, with the inset at each end: 36n - 2.
  const double width = kButtonPitch * (n - 1) + kCircleSize + 2 * kInset;
  layer_->setBounds({old.origin, {width, kHeight}});
  layer_->setCornerRadius(kHeight / 2);

  // A highlight whose button has gone is dropped. Only the new buttons, which have never been
  // drawn, are restyled, so they take their look at once, even inside an animated transaction.
  if (highlighted_ && std::find(tasks.begin(), tasks.end(), *highlighted_) == tasks.end())
    highlighted_.reset();
  {
    layers::Transaction t;
    t.setDisableActions(true);
    restyle();
  }
  refreshIcons();
}

void TaskBar::refreshIcons() {
  for (const Button& b : buttons_) {
    std::shared_ptr<const QImage> image;
    const QString title = b.task.title(isFocusing_);
    // Play dead has its own drawn image instead of a symbol. A task with no usable symbol leaves
    // the image null, and the null contents replace whatever the icon held before.
    if (b.task == PetTask::learned(Trick::playDead)) {
      image = std::make_shared<QImage>(skullImage(b.task.tint(), scale_));
    } else if (const auto name = b.task.symbolName(isFocusing_);
               name && platform::Symbols::iconName(*name)) {
      QImage symbol = symbols_.image(*name, b.task.tint(), static_cast<int>(kIconPoints), scale_);
      symbol.setText(kDescriptionKey, title);
      image = std::make_shared<QImage>(std::move(symbol));
    }
    // Has to match the scale the image was drawn at: the skull is 32 pixels wide at scale 2 and so
    // shows at 16 points.
    b.icon->setContentsScale(scale_);
    b.icon->setContents(std::move(image));
  }
}

// Sets both looks in full on every button, so the previously highlighted one returns to rest
// without being remembered.
void TaskBar::restyle() {
  for (const Button& b : buttons_) {
    if (highlighted_ && b.task == *highlighted_) {
      QColor background = b.task.tint();
      background.setAlphaF(static_cast<float>(kHighlightAlpha));
      b.circle->setBackgroundColor(background);
      b.circle->setTransform(layers::AffineTransform::scale(kHighlightScale, kHighlightScale));
      b.icon->setOpacity(1);
    } else {
      b.circle->setBackgroundColor(std::nullopt);
      b.circle->setTransform(layers::AffineTransform::identity());
      b.icon->setOpacity(kRestingIconOpacity);
    }
  }
}

void TaskBar::setHighlighted(const std::optional<PetTask>& task) {
  // Pointer moves within one button stop here and do not start the animation again.
  if (task == highlighted_) return;
  highlighted_ = task;
  layers::Transaction t;
  t.setAnimationDuration(kHighlightDuration);
  restyle();
}

std::optional<PetTask> TaskBar::taskAt(layers::Point point) const {
  if (layer_->isHidden()) return std::nullopt;
  const layers::Rect frame = layer_->frame();
  // Brings the point into the bar's coordinates. With the bar at x = 100, a point at 140 becomes
  // 40, inside the second circle's span of 38 to 68.
  const layers::Point local{point.x - frame.minX(), point.y - frame.minY()};
  for (const Button& b : buttons_)
    if (contains(b.circle->frame(), local)) return b.task;
  return std::nullopt;
}

std::optional<PetTask> TaskBar::press(layers::Point point) {
  std::optional<PetTask> task = taskAt(point);
  if (task && onTask) onTask(*task);
  return task;
}

void TaskBar::appear(bool reducesMotion) {
  layers::BasicAnimation fade("opacity", 0.0, 1.0);
  fade.duration = kAppearDuration;
  layer_->addAnimation(fade, "fade");
  if (reducesMotion) return;
  // Starts 4 points below the resting place, as y points up.
  layers::BasicAnimation rise("transform.translation.y", -4.0, 0.0);
  rise.duration = kAppearDuration;
  rise.timingFunction = layers::TimingFunction::easeOut();
  layer_->addAnimation(rise, "rise");
}

QImage TaskBar::skullImage(const QColor& tint, double scale) {
  QImage image(QSize(16, 16) * scale, QImage::Format_ARGB32_Premultiplied);
  // Lets the painter below work in points at any scale.
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  image.setText(kDescriptionKey, QStringLiteral("Play dead"));
  // A scale of 0, or a failed allocation, gives a null image, which a painter cannot draw on.
  if (image.isNull()) return image;

  const double f = kIconPoints / 16;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn with y up, from the bottom-left corner.
  p.translate(0, kIconPoints);
  p.scale(1, -1);
  p.setPen(Qt::NoPen);

  QPainterPath head;
  // The ellipse and the jaw overlap between y = 4.5 and 6.5; the default odd-even fill would leave
  // a gap there.
  head.setFillRule(Qt::WindingFill);
  head.addEllipse(QRectF(1.5 * f, 4.5 * f, 13 * f, 11 * f));
  head.addRoundedRect(QRectF(4.5 * f, f, 7 * f, 5.5 * f), 1.6 * f, 1.6 * f);
  p.fillPath(head, tint);

  QPainterPath holes;
  holes.setFillRule(Qt::WindingFill);
  holes.addEllipse(QRectF(3.8 * f, 7.2 * f, 3.4 * f, 3.6 * f));
  holes.addEllipse(QRectF(8.8 * f, 7.2 * f, 3.4 * f, 3.6 * f));
  QPolygonF nose;
  nose << QPointF(8 * f, 6.9 * f) << QPointF(7.1 * f, 5.5 * f) << QPointF(8.9 * f, 5.5 * f);
  holes.addPolygon(nose);
  holes.closeSubpath();
  holes.addRect(QRectF(6.6 * f, f, 0.8 * f, 2.6 * f));
  holes.addRect(QRectF(8.6 * f, f, 0.8 * f, 2.6 * f));
  // Clear mode erases the covered pixels to transparent, so the black brush adds no colour.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillPath(holes, Qt::black);
  return image;
}

}  // namespace kibblet
