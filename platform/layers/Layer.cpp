/*
 * Keeps the model values and tree links of layers and lays running animations over those values on
 * demand. Property setters return early on an equal value, otherwise store it and call changed(),
 * which renumbers the layer and notifies the current engine. A few setters first pass through
 * setImplicitly(), which may add an animation from the value now on screen. Superlayers own their
 * sublayers through shared pointers while the link upwards is a raw pointer, so code that detaches
 * a layer must clear it. Animations stay registered with the engine in engine_ until they are
 * removed or the layer dies.
 */
#include "platform/layers/Layer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/layers/Engine.h"
#include "platform/layers/detail/AnimationEntry.h"

namespace kibblet::layers {

namespace {
// One counter serves all layers, so a generation number is never shared by two layers or by two
// states of one layer.
uint64_t nextGeneration = 0;

// An invalid QColor stands for "no background" while colours pass through animation;
// presentation() turns it back into an empty optional.
QColor colorOrNone(const std::optional<QColor>& c) { return c ? *c : QColor(); }
}  // namespace

Layer::Layer(Kind kind) : kind_(kind), generation_(++nextGeneration) {}

// Sublayers may outlive this layer through other owners, so their raw back pointers are cleared.
// The engine is told as well, because it holds plain pointers to animated layers.
Layer::~Layer() {
  for (auto& s : sublayers_) s->superlayer_ = nullptr;
  if (engine_) engine_->layerGone(*this);
}

void Layer::changed() {
  generation_ = ++nextGeneration;
  Engine::current().noteChange();
}

void Layer::setBounds(const Rect& r) {
  if (r == bounds_) return;
  bounds_ = r;
  changed();
}

void Layer::setPosition(Point p) {
  if (p == position_) return;
  position_ = p;
  changed();
}

void Layer::setAnchorPoint(Point p) {
  if (p == anchorPoint_) return;
  anchorPoint_ = p;
  changed();
}

void Layer::setTransform(const AffineTransform& t) {
  if (t == transform_) return;
  // This runs before the assignment because transform_ still holds the old value, the starting
  // point when no animation is running.
  setImplicitly("transform", transform_, t);
  transform_ = t;
  changed();
}

void Layer::setSublayerTransform(const AffineTransform& t) {
  if (t == sublayerTransform_) return;
  sublayerTransform_ = t;
  changed();
}

// Moves the anchor point to the origin, applies the transform, then moves it to the position. With
// bounds (0, 0, 100, 50), anchor (0.5, 0.5), position (200, 100) and no transform, the frame is
// (150, 75, 100, 50).
Rect Layer::frame() const {
  const Point a{bounds_.minX() + anchorPoint_.x * bounds_.width(),
                bounds_.minY() + anchorPoint_.y * bounds_.height()};
  const AffineTransform m = AffineTransform::translation(position_.x, position_.y) * transform_ *
                            AffineTransform::translation(-a.x, -a.y);
  return m.apply(bounds_);
}

void Layer::setFrame(const Rect& r) {
  setBounds({bounds_.origin, r.size});
  setPosition({r.minX() + anchorPoint_.x * r.width(), r.minY() + anchorPoint_.y * r.height()});
}

void Layer::setHidden(bool h) {
  if (h == hidden_) return;
  hidden_ = h;
  changed();
}

void Layer::setOpacity(double o) {
  if (o == opacity_) return;
  setImplicitly("opacity", opacity_, o);
  opacity_ = o;
  changed();
}

void Layer::setBackgroundColor(const std::optional<QColor>& c) {
  if (c == backgroundColor_) return;
  setImplicitly("backgroundColor", colorOrNone(backgroundColor_), colorOrNone(c));
  backgroundColor_ = c;
  changed();
}

void Layer::setCornerRadius(double r) {
  if (r == cornerRadius_) return;
  cornerRadius_ = r;
  changed();
}

void Layer::setBorderWidth(double w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  changed();
}

void Layer::setBorderColor(const QColor& c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  changed();
}

void Layer::setShadowColor(const QColor& c) {
  if (c == shadowColor_) return;
  shadowColor_ = c;
  changed();
}

void Layer::setShadowOpacity(double o) {
  if (o == shadowOpacity_) return;
  shadowOpacity_ = o;
  changed();
}

void Layer::setShadowRadius(double r) {
  if (r == shadowRadius_) return;
  shadowRadius_ = r;
  changed();
}

void Layer::setShadowOffset(Size s) {
  if (s == shadowOffset_) return;
  shadowOffset_ = s;
  changed();
}

void Layer::setContents(std::shared_ptr<const QImage> image) {
  if (image == contents_) return;
  contents_ = std::move(image);
  changed();
}

void Layer::setContentsGravity(ContentsGravity g) {
  if (g == contentsGravity_) return;
  contentsGravity_ = g;
  changed();
}

void Layer::setContentsScale(double s) {
  // Written as !(s > 0) so that NaN is refused along with zero and negative scales; the old scale
  // then stays.
  if (s == contentsScale_ || !(s > 0)) return;
  contentsScale_ = s;
  changed();
}

void Layer::setMagnificationFilter(ContentsFilter f) {
  if (f == magnificationFilter_) return;
  magnificationFilter_ = f;
  changed();
}

void Layer::setMinificationFilter(ContentsFilter f) {
  if (f == minificationFilter_) return;
  minificationFilter_ = f;
  changed();
}

void Layer::addSublayer(std::shared_ptr<Layer> layer) {
  if (!layer) return;
  adopt(layer);
  Layer* added = layer.get();
  sublayers_.push_back(std::move(layer));
  added->changed();
}

// The sibling is checked before adopt() so that a bad argument throws with the tree unchanged.
// Passing the layer as its own sibling is refused too, as it would leave the list before the
// insertion point is looked up.
void Layer::insertSublayer(std::shared_ptr<Layer> layer, const Layer* sibling) {
  if (!layer) return;
  auto isSibling = [&](const auto& s) { return s.get() == sibling; };
  if (sibling &&
      (sibling == layer.get() || std::none_of(sublayers_.begin(), sublayers_.end(), isSibling)))
    throw std::invalid_argument("layers: the sibling is not another sublayer of this layer");
  adopt(layer);
  // Look this up only after adopt(): if the layer was already a sublayer here, adopt() erased it
  // from this same vector, which invalidates earlier iterators.
  auto at =
      sibling ? std::find_if(sublayers_.begin(), sublayers_.end(), isSibling) : sublayers_.begin();
  Layer* added = layer.get();
  sublayers_.insert(at, std::move(layer));
  added->changed();
}

// Sets the upward link only; the caller must then put the layer into sublayers_. The walk starts
// at this layer itself, so adding a layer to itself throws as well, before anything has changed.
void Layer::adopt(const std::shared_ptr<Layer>& layer) {
  for (const Layer* p = this; p; p = p->superlayer_) {
    if (p == layer.get()) throw std::invalid_argument("layers: a layer cannot hold its ancestor");
  }
  // The caller's shared pointer keeps the layer alive while it moves.
  if (layer->superlayer_) layer->removeFromSuperlayer();
  layer->superlayer_ = this;
}

void Layer::removeFromSuperlayer() {
  Layer* parent = superlayer_;
  if (!parent) return;
  auto& v = parent->sublayers_;
  auto it = std::find_if(v.begin(), v.end(), [&](const auto& s) { return s.get() == this; });
  superlayer_ = nullptr;
  if (it == v.end()) return;
  std::shared_ptr<Layer> keep = std::move(*it);
  v.erase(it);
  Engine::current().noteChange();
  // `keep` may be the last owner: nothing of this layer is touched after this point.
}

void Layer::removeAllSublayers() {
  if (sublayers_.empty()) return;
  // The list is emptied before the layers are released, so a destructor that runs when `gone` goes
  // out of scope finds this layer without sublayers.
  std::vector<std::shared_ptr<Layer>> gone;
  gone.swap(sublayers_);
  for (auto& s : gone) s->superlayer_ = nullptr;
  Engine::current().noteChange();
}

AffineTransform Layer::toSuperlayer() const {
  const Point a{bounds_.minX() + anchorPoint_.x * bounds_.width(),
                bounds_.minY() + anchorPoint_.y * bounds_.height()};
  AffineTransform m = AffineTransform::translation(position_.x, position_.y) * transform_ *
                      AffineTransform::translation(-a.x, -a.y);
  // The superlayer's sublayer transform acts after this layer's own placement and turns about the
  // superlayer's anchor point, not its origin.
  if (superlayer_ && !superlayer_->sublayerTransform_.isIdentity()) {
    const Layer& s = *superlayer_;
    const Point sa{s.bounds_.minX() + s.anchorPoint_.x * s.bounds_.width(),
                   s.bounds_.minY() + s.anchorPoint_.y * s.bounds_.height()};
    m = AffineTransform::translation(sa.x, sa.y) * s.sublayerTransform_ *
        AffineTransform::translation(-sa.x, -sa.y) * m;
  }
  return m;
}

// Each step multiplies on the left, so the innermost layer's map acts first. The root's own
// position and transform are included; they cancel when two layers of one tree are converted,
// provided the maps are invertible.
AffineTransform Layer::toRoot() const {
  AffineTransform m;
  for (const Layer* l = this; l; l = l->superlayer_) m = l->toSuperlayer() * m;
  return m;
}

const Layer* Layer::root() const {
  const Layer* l = this;
  while (l->superlayer_) l = l->superlayer_;
  return l;
}

Point Layer::convertPoint(Point p, const Layer& from) const {
  if (&from == this) return p;
  return toRoot().inverted().apply(from.toRoot().apply(p));
}

Rect Layer::convertRect(const Rect& r, const Layer& from) const {
  if (&from == this) return r;
  // The maps are combined before the rectangle is boxed. Boxing once in root coordinates and again
  // here would enlarge the result under rotation.
  return (toRoot().inverted() * from.toRoot()).apply(r);
}

void Layer::addAnimation(const Animation& animation, const std::string& key) {
  Engine& engine = Engine::current();
  auto entry = std::make_unique<detail::AnimationEntry>();
  entry->key = key;
  entry->source = animation.clone();
  // Compiling comes before any removal, so if it throws, the animation already under this key
  // keeps running.
  entry->compiled = detail::Compiled::make(*entry->source, engine.mediaTime(), true);
  entry->endTime = entry->compiled.endTime();
  if (engine_ && engine_ != &engine) removeAllAnimations();  // they ran on another clock
  removeAnimation(key);
  // Assigned after the removals, which must unregister from the engine that held the old
  // animations.
  engine_ = &engine;
  animations_.push_back(std::move(entry));
  engine.animationAdded(*this, *animations_.back());
}

void Layer::removeAnimation(const std::string& key) {
  auto it = std::find_if(animations_.begin(), animations_.end(),
                         [&](const auto& e) { return e->key == key; });
  if (it == animations_.end()) return;
  // The entry leaves the list first but stays alive in this local, since the engine still needs it
  // below. One that has already ended is not reported a second time.
  std::unique_ptr<detail::AnimationEntry> entry = std::move(*it);
  animations_.erase(it);
  if (!engine_) return;
  Engine& engine = *engine_;
  if (!entry->ended) engine.animationEnded(*entry);
  if (animations_.empty()) engine.layerGone(*this);
  engine.noteChange();
  engine.postCompletions();
}

void Layer::removeAllAnimations() {
  if (animations_.empty()) return;
  if (engine_) {
    Engine& engine = *engine_;
    engine.layerGone(*this);  // ends them all
    engine.noteChange();
  }
  // The entries must outlive the layerGone() call above, which still has to end them.
  animations_.clear();
}

std::vector<std::string> Layer::animationKeys() const {
  std::vector<std::string> keys;
  for (const auto& e : animations_) keys.push_back(e->key);
  return keys;
}

LayerPresentation Layer::presentation() const {
  return presentation(Engine::current().mediaTime());
}

LayerPresentation Layer::presentation(double mediaTime) const {
  detail::PresentedState s;
  s.position = position_;
  s.opacity = opacity_;
  s.background = colorOrNone(backgroundColor_);
  s.transform.reset(transform_);
  s.sublayerTransform.reset(sublayerTransform_);
  // Animations are applied in the order they were added, each to the state left by those before
  // it. Opacity is clamped only at the end, so a combined value of 1.2 is drawn as 1.
  for (const auto& e : animations_) e->compiled.apply(mediaTime, s);
  LayerPresentation p;
  p.position = s.position;
  p.transform = s.transform.result();
  p.sublayerTransform = s.sublayerTransform.result();
  p.opacity = std::clamp(s.opacity, 0.0, 1.0);
  if (s.background.isValid()) p.backgroundColor = s.background;
  return p;
}

// Gives the value on screen while an unfinished animation is stored under this key. The end time
// is compared as well as the flag, because an animation may be past its end before a tick marks
// it. Keys other than the three handled here give nullopt.
std::optional<Value> Layer::runningValue(const std::string& key) const {
  const double now = Engine::current().mediaTime();
  for (const auto& e : animations_) {
    if (e->key != key || e->ended || now >= e->endTime) continue;
    const LayerPresentation p = presentation(now);
    if (key == "opacity") return Value(p.opacity);
    if (key == "transform") return Value(p.transform);
    if (key == "backgroundColor") return Value(p.backgroundColor.value_or(QColor()));
  }
  return std::nullopt;
}

// Does nothing unless the engine supplies a duration. Starting from the running value avoids a
// jump: if opacity shows 0.4 on its way to 1 and is set to 0, the new animation runs from 0.4 to
// 0. That value is read before addAnimation() replaces the animation under the same key.
void Layer::setImplicitly(const char* key, const Value& from, const Value& to) {
  const std::optional<double> duration = Engine::current().implicitAnimationDuration();
  if (!duration) return;
  BasicAnimation a(key, runningValue(key).value_or(from), to);
  a.duration = *duration;
  a.timingFunction = TimingFunction::defaultCurve();
  addAnimation(a, key);
}

}  // namespace kibblet::layers
