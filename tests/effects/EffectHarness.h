#pragma once
// Offscreen harness for effect tests: a layer engine on virtual time, a root layer with a
// sprite layer in it (anchored at its bottom middle, as the pet view hosts it), renders of the
// tree, and pixel reads in y-up coordinates of the sprite or the root.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/MonotonicClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"

namespace kibblet::effects::testing {

// A window of (W + 2·margin) × (H + 2·margin) points whose root layer covers it, with a sprite
// layer of W × H whose bottom-left corner sits at (margin, margin) of the root.
class EffectCanvas {
 public:
  EffectCanvas(layers::Engine& engine, double width, double height, double margin)
      : renderer_(engine),
        root_(std::make_shared<layers::Layer>()),
        sprite_(std::make_shared<layers::Layer>()),
        margin_(margin) {
    const double w = width + 2 * margin, h = height + 2 * margin;
    root_->setBounds({0, 0, w, h});
    root_->setPosition({w / 2, h / 2});
    sprite_->setBounds({0, 0, width, height});
    sprite_->setAnchorPoint({0.5, 0});
    sprite_->setPosition({margin + width / 2, margin});
    root_->addSublayer(sprite_);
    renderer_.setSize({w, h});
    renderer_.setRootLayer(root_);
  }

  layers::Layer& root() const { return *root_; }
  layers::Layer& sprite() const { return *sprite_; }
  // The rectangle in-sprite effects are given: the sprite's bounds.
  layers::Rect spriteRect() const { return sprite_->bounds(); }
  double margin() const { return margin_; }
  // Fills the window behind everything (none: transparent).
  void setBackground(const std::optional<QColor>& colour) { root_->setBackgroundColor(colour); }

  // The picture at the media clock's time, `scale` pixels per point.
  QImage render(double scale = 4) {
    renderer_.setDevicePixelRatio(scale);
    return renderer_.renderImage();
  }

  // The colour (not premultiplied) at a point of the root layer, y up.
  static QColor rootPixel(const QImage& image, double x, double y) {
    const double r = image.devicePixelRatio();
    const double h = image.height() / r;
    const int px = static_cast<int>(x * r), py = static_cast<int>((h - y) * r);
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return QColor(0, 0, 0, 0);
    return image.pixelColor(px, py).toRgb();
  }
  // The colour at a point of the sprite layer, y up (the sprite neither turned nor mirrored).
  QColor spritePixel(const QImage& image, double x, double y) const {
    return rootPixel(image, x + margin_, y + margin_);
  }

  // The box around every pixel whose alpha exceeds `minAlpha` (0-255), in the root's points,
  // y up; an empty rectangle when there is none.
  static layers::Rect opaqueRootBounds(const QImage& image, int minAlpha = 20) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        if (qAlpha(line[x]) > minAlpha) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
      }
    }
    if (x1 < 0) return {};
    const double r = image.devicePixelRatio();
    const double h = img.height() / r;
    return {x0 / r, h - (y1 + 1) / r, (x1 + 1 - x0) / r, (y1 + 1 - y0) / r};
  }
  // The same box in the sprite's points.
  layers::Rect opaqueSpriteBounds(const QImage& image, int minAlpha = 20) const {
    layers::Rect r = opaqueRootBounds(image, minAlpha);
    if (r.isEmpty()) return r;
    r.origin = r.origin - layers::Point{margin_, margin_};
    return r;
  }

 private:
  layers::Renderer renderer_;
  std::shared_ptr<layers::Layer> root_;
  std::shared_ptr<layers::Layer> sprite_;
  double margin_;
};

// The fixture: virtual media time and a canvas of a pet of 60 × 46 points (made on request).
class EffectTest : public ::testing::Test {
 protected:
  platform::ManualClock clock{1000.0};
  platform::VirtualScheduler scheduler{clock};
  layers::Engine engine{clock, scheduler};
  layers::Engine::Scope scope{engine};

  double now() const { return clock.now(); }
  // Moves virtual time on, running the animation driver's ticks and completions on the way.
  void advance(double seconds) { scheduler.advance(seconds); }

  EffectCanvas& canvas(double width = 60, double height = 46, double margin = 30) {
    if (!canvas_) canvas_ = std::make_unique<EffectCanvas>(engine, width, height, margin);
    return *canvas_;
  }

 private:
  std::unique_ptr<EffectCanvas> canvas_;
};

// Walks a layer and every layer under it.
inline void forEachLayer(const layers::Layer& layer,
                         const std::function<void(const layers::Layer&)>& visit) {
  visit(layer);
  for (const auto& sub : layer.sublayers()) forEachLayer(*sub, visit);
}

// How many animations run on the layer and every layer under it.
inline int animationCount(const layers::Layer& layer) {
  int n = 0;
  forEachLayer(layer,
               [&](const layers::Layer& l) { n += static_cast<int>(l.animationKeys().size()); });
  return n;
}

// Whether some layer of the tree runs an animation under `key`.
inline bool hasAnimation(const layers::Layer& layer, const std::string& key) {
  bool found = false;
  forEachLayer(layer, [&](const layers::Layer& l) {
    for (const auto& k : l.animationKeys()) found = found || k == key;
  });
  return found;
}

// How many layers the tree has under `layer` (itself not counted).
inline int descendantCount(const layers::Layer& layer) {
  int n = -1;
  forEachLayer(layer, [&](const layers::Layer&) { ++n; });
  return n;
}

}  // namespace kibblet::effects::testing
