#pragma once
// A node of the retained layer tree. Coordinates are points with y up. A layer sits in its
// superlayer by position (where its anchor point lies), anchor point (unit coordinates of its
// bounds), bounds (with origin) and transform; it draws its background, image contents, its
// kind's own content (ShapeLayer, TextLayer, GradientLayer), its sublayers and its border, in
// that order, and never clips its sublayers.
//
// The properties set here are the model values; animations never change them. What the renderer
// draws, and presentation() reads, is the model with the running animations applied.
#include <QColor>
#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/layers/Animation.h"
#include "platform/layers/Geometry.h"

namespace kibblet::layers {

class Engine;
class Renderer;
namespace detail {
struct AnimationEntry;
}

enum class ContentsGravity {
  resize,  // stretched over the bounds
  center,  // at its natural size (pixels / contentsScale), centred in the bounds
};

enum class ContentsFilter { linear, nearest };

// The animatable values of a layer as drawn at one time.
struct LayerPresentation {
  Point position;
  AffineTransform transform;
  AffineTransform sublayerTransform;
  double opacity = 1;
  std::optional<QColor> backgroundColor;
};

class Layer {
 public:
  enum class Kind { plain, shape, text, gradient };

  Layer() : Layer(Kind::plain) {}
  virtual ~Layer();
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  Kind kind() const { return kind_; }

  // Geometry.
  const Rect& bounds() const { return bounds_; }
  void setBounds(const Rect& r);
  Point position() const { return position_; }
  void setPosition(Point p);
  Point anchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(Point p);
  const AffineTransform& transform() const { return transform_; }
  // Inside a transaction with an animation duration, the change animates (key "transform").
  void setTransform(const AffineTransform& t);
  // Applied to the sublayers, about the anchor point.
  const AffineTransform& sublayerTransform() const { return sublayerTransform_; }
  void setSublayerTransform(const AffineTransform& t);
  // The bounding box of the transformed bounds, in the superlayer's coordinates.
  Rect frame() const;
  // Sets the bounds' size and the position for that box, as if the transform were the identity;
  // the bounds' origin stays.
  void setFrame(const Rect& r);

  // Visibility. Hiding a layer hides its subtree; its animations keep time.
  bool isHidden() const { return hidden_; }
  void setHidden(bool h);
  // Group opacity: the subtree is composed, then faded. Animates inside a transaction with an
  // animation duration (key "opacity").
  double opacity() const { return opacity_; }
  void setOpacity(double o);

  // Background and border, both rounded by the corner radius (which clips nothing else, except
  // a gradient layer's gradient). The border lies inside the bounds, above the sublayers.
  const std::optional<QColor>& backgroundColor() const { return backgroundColor_; }
  // Animates inside a transaction with an animation duration (key "backgroundColor").
  void setBackgroundColor(const std::optional<QColor>& c);
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double r);
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double w);
  const QColor& borderColor() const { return borderColor_; }
  void setBorderColor(const QColor& c);

  // A shadow of everything the layer and its sublayers draw, in the shadow colour, blurred by the
  // radius (0: a hard-edged copy) and moved by the offset (y up: negative height is below).
  const QColor& shadowColor() const { return shadowColor_; }
  void setShadowColor(const QColor& c);
  double shadowOpacity() const { return shadowOpacity_; }
  void setShadowOpacity(double o);
  double shadowRadius() const { return shadowRadius_; }
  void setShadowRadius(double r);
  Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(Size s);

  // Image contents, compared by identity: setting the same image object again changes nothing.
  const std::shared_ptr<const QImage>& contents() const { return contents_; }
  void setContents(std::shared_ptr<const QImage> image);
  ContentsGravity contentsGravity() const { return contentsGravity_; }
  void setContentsGravity(ContentsGravity g);
  // Image pixels per point, for the natural size of centred contents.
  double contentsScale() const { return contentsScale_; }
  void setContentsScale(double s);
  // How enlarged and reduced contents are filtered.
  ContentsFilter magnificationFilter() const { return magnificationFilter_; }
  void setMagnificationFilter(ContentsFilter f);
  ContentsFilter minificationFilter() const { return minificationFilter_; }
  void setMinificationFilter(ContentsFilter f);

  // The tree. Later sublayers draw above earlier ones.
  Layer* superlayer() const { return superlayer_; }
  const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
  // Appends `layer`, taking it from its current superlayer first.
  void addSublayer(std::shared_ptr<Layer> layer);
  // Inserts `layer` just below `sibling`, one of this layer's sublayers (nullptr: at the
  // bottom). Throws std::invalid_argument when sibling is not a sublayer.
  void insertSublayer(std::shared_ptr<Layer> layer, const Layer* sibling);
  void removeFromSuperlayer();
  void removeAllSublayers();

  // Conversion between the coordinates of two layers of one tree (model values).
  Point convertPoint(Point p, const Layer& from) const;
  Point convertPointTo(Point p, const Layer& to) const { return to.convertPoint(p, *this); }
  // The bounding box of the converted rectangle.
  Rect convertRect(const Rect& r, const Layer& from) const;
  Rect convertRectTo(const Rect& r, const Layer& to) const { return to.convertRect(r, *this); }

  // Animations. Adding under a key that is in use replaces that animation. Throws
  // std::invalid_argument for a key path or values this engine cannot animate.
  void addAnimation(const Animation& animation, const std::string& key);
  void removeAnimation(const std::string& key);
  void removeAllAnimations();
  // Keys of the animations on the layer, in the order they were added.
  std::vector<std::string> animationKeys() const;

  // The values drawn at the media clock's current time, or at `mediaTime`.
  LayerPresentation presentation() const;
  LayerPresentation presentation(double mediaTime) const;

 protected:
  explicit Layer(Kind kind);
  // Call after a change to what the layer draws.
  void changed();

 private:
  friend class Engine;
  friend class Renderer;

  // Bumped by every change to what this layer itself draws.
  uint64_t generation() const { return generation_; }
  void adopt(const std::shared_ptr<Layer>& layer);
  AffineTransform toSuperlayer() const;  // model values, the superlayer's sublayer transform too
  AffineTransform toRoot() const;
  const Layer* root() const;
  void setImplicitly(const char* key, const Value& from, const Value& to);
  std::optional<Value> runningValue(const std::string& key) const;
  void detachFromEngine() { engine_ = nullptr; }

  Kind kind_;
  Rect bounds_;
  Point position_;
  Point anchorPoint_{0.5, 0.5};
  AffineTransform transform_;
  AffineTransform sublayerTransform_;
  bool hidden_ = false;
  double opacity_ = 1;
  std::optional<QColor> backgroundColor_;
  double cornerRadius_ = 0;
  double borderWidth_ = 0;
  QColor borderColor_{0, 0, 0};
  QColor shadowColor_{0, 0, 0};
  double shadowOpacity_ = 0;
  double shadowRadius_ = 3;
  Size shadowOffset_{0, -3};
  std::shared_ptr<const QImage> contents_;
  ContentsGravity contentsGravity_ = ContentsGravity::resize;
  double contentsScale_ = 1;
  ContentsFilter magnificationFilter_ = ContentsFilter::linear;
  ContentsFilter minificationFilter_ = ContentsFilter::linear;

  Layer* superlayer_ = nullptr;
  std::vector<std::shared_ptr<Layer>> sublayers_;

  std::vector<std::unique_ptr<detail::AnimationEntry>> animations_;
  Engine* engine_ = nullptr;  // where the animations are registered, while there are any
  uint64_t generation_ = 0;
};

}  // namespace kibblet::layers
