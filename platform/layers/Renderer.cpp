/*
 * Turns a tree of layers into a flat list of nodes, works out which parts of the window differ
 * from the last frame, and paints regions of that list with QPainter. The prepare step walks the
 * tree at one point in time, filling the nodes and one record per drawn area, and compares those
 * records with the previous frame's to get the dirty region. The paint step reads only the
 * prepared nodes and the layers they point to, so prepare has to run first and again after the
 * tree changes. Layer space has y pointing up and window space has y pointing down; each node
 * carries the transform between them. Opacity groups and shadows are drawn into temporary images
 * and then composited.
 */
#include "platform/layers/Renderer.h"

#include <QConicalGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/layers/GradientLayer.h"
#include "platform/layers/Layer.h"
#include "platform/layers/ShapeLayer.h"
#include "platform/layers/TextLayer.h"
#include "platform/layers/detail/AnimationEntry.h"
#include "platform/layers/detail/Blur.h"
#include "platform/layers/detail/Outline.h"
#include "platform/layers/detail/PathCache.h"
#include "platform/layers/detail/TextCache.h"

namespace kibblet::layers {

namespace {

// Qt's miter limit counts pen widths from the join point; 5 matches a limit of 10 measured as
// miter length over line width.
constexpr double kMiterLimit = 5;

QTransform toQt(const AffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

// The smaller y becomes QRectF's top, so for a converted layer rectangle top() is the visually
// lower edge and bottom() is maxY.
QRectF toQt(const Rect& r) { return {r.minX(), r.minY(), r.width(), r.height()}; }

bool visible(const QColor& c) { return c.isValid() && c.alpha() > 0; }
bool visible(const std::optional<QColor>& c) { return c && visible(*c); }

// The running hash feeds into every step, so the same values mixed in another order give another
// hash.
uint64_t mix(uint64_t h, uint64_t v) {
  // splitmix64 of the running hash and the value
  uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Hashes the exact bits, so any change in the number counts, however small.
uint64_t mix(uint64_t h, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return mix(h, bits);
}

// The square root of the area factor: one number for a transform that may stretch unevenly.
// Scaling by 2 and 8 gives 4. The absolute value is needed because the y flip makes the
// determinant negative.
double linearScale(const QTransform& t) {
  return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

// The radius is cut to half the shorter side: a 40 by 20 rectangle with radius 15 gets corners of
// 10. Zero or less gives a plain rectangle.
QPainterPath roundedRect(const QRectF& r, double radius) {
  QPainterPath p;
  if (radius > 0) {
    const double k = std::min({radius, r.width() / 2, r.height() / 2});
    p.addRoundedRect(r, k, k);
  } else {
    p.addRect(r);
  }
  return p;
}

}  // namespace

// Holds one prepared frame and what is needed to compare the next with it. Nodes lie in drawing
// order, parent before sublayers, so a subtree is the contiguous range from its node up to end,
// and jumping to end skips it.
struct Renderer::Impl {
  struct Node {
    const Layer* layer = nullptr;
    QTransform toWindow;  // layer coordinates (y up) to window coordinates (y down)
    double opacity = 1;
    QColor background;
    int end = 0;         // one past the subtree's last node
    QRectF contentRect;  // what the layer and its sublayers draw, in window coordinates
    QRectF subtreeRect;  // contentRect with the shadow
    int primitives = 0;  // drawing operations in the subtree
    bool shadow = false;
    QPointF shadowOffset;    // window coordinates
    double shadowSigma = 0;  // window points
  };
  // One drawn area of a frame. The key is the layer's address, with the lowest bit set for its
  // shadow, and the hash sums up everything that affects the pixels.
  struct Record {
    uintptr_t key;
    uint64_t hash;
    QRectF rect;
  };
  struct Context {
    QPainter* painter;
    QTransform base;  // window coordinates to the painter's coordinates
    double dpr;
    QRectF clip;  // window coordinates
  };
  struct Surface {
    QRect device;  // in window pixels
    QImage image;
  };

  std::shared_ptr<Layer> root;
  Size size;
  double dpr = 1;
  std::function<void(const QRegion&)> handler;

  // These hold plain pointers into the layer tree, so they may be used only while the tree they
  // were built from is still there.
  std::vector<Node> nodes;
  // The first is filled during prepare; the second keeps the last frame's records, sorted by key.
  std::vector<Record> records, previous;
  bool prepared = false;
  bool everything = true;  // the next frame repaints the whole window
  uint64_t preparedChanges = 0;
  double time = 0;

  // --- preparing a frame ---

  QRegion prepare(double t, uint64_t changes) {
    time = t;
    nodes.clear();
    records.clear();
    // Maps y to height - y: in a window 100 high, layer y 30 becomes window y 70.
    const QTransform flip(1, 0, 0, -1, 0, size.height);
    if (root) {
      uint64_t hash = 0;
      visit(*root, AffineTransform(), flip, 1.0, hash);
    }
    // Both lists must be in key order for the merge below to find matching entries in one pass.
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return a.key < b.key; });
    QRegion dirty;
    const QRect window(0, 0, static_cast<int>(std::ceil(size.width)),
                       static_cast<int>(std::ceil(size.height)));
    if (everything) {
      dirty = window;
      everything = false;
    } else {
      // Rounds outwards to whole window points and adds one more on each side, so antialiased
      // edges are repainted too.
      auto add = [&](const QRectF& r) {
        if (!r.isEmpty()) dirty += r.toAlignedRect().adjusted(-1, -1, 1, 1);
      };
      size_t i = 0, j = 0;
      // Merges the two sorted lists. With keys A, B before and B, C now, A has gone and its old
      // area is cleared, C is new and its area is drawn, and B counts only if its hash differs.
      while (i < previous.size() || j < records.size()) {
        if (j == records.size() || (i < previous.size() && previous[i].key < records[j].key)) {
          add(previous[i++].rect);
        } else if (i == previous.size() || records[j].key < previous[i].key) {
          add(records[j++].rect);
        } else {
          // A moved layer needs both areas: the old one to erase it, the new one to draw it.
          if (previous[i].hash != records[j].hash) {
            add(previous[i].rect);
            add(records[j].rect);
          }
          ++i;
          ++j;
        }
      }
      dirty &= window;
    }
    // From here on this frame is the one to compare with, so the returned region must reach a
    // painter or the update handler; the next call will not report it again.
    previous.swap(records);
    prepared = true;
    preparedChanges = changes;
    return dirty;
  }

  // Starts from the layer's own values and lets each animation modify them in list order. The
  // results go into a separate state; the layer itself is not changed.
  static detail::PresentedState present(const Layer& l, double t) {
    detail::PresentedState s;
    s.position = l.position();
    s.opacity = l.opacity();
    if (l.backgroundColor()) s.background = *l.backgroundColor();
    s.transform.reset(l.transform());
    s.sublayerTransform.reset(l.sublayerTransform());
    for (const auto& e : l.animations_) e->compiled.apply(t, s);
    return s;
  }

  // Adds the layer and its subtree; returns the node's index, or -1 when it draws nothing.
  int visit(const Layer& l, const AffineTransform& parent, const QTransform& flip, double acc,
            uint64_t& parentHash) {
    // Leaving early adds no record for the layer or its sublayers, so the comparison in prepare
    // finds their old areas gone and repaints them. Zero opacity below works the same way.
    if (l.isHidden()) return -1;
    const detail::PresentedState s = present(l, time);
    const double opacity = std::clamp(s.opacity, 0.0, 1.0);
    if (opacity <= 0) return -1;
    const Rect& b = l.bounds();
    // The anchor is a fraction of the bounds: (0.5, 0.5) in bounds of 100 by 40 at the origin
    // gives (50, 20). The transform below moves this point to the origin, applies the layer's
    // transform and then places it at the position.
    const Point a{b.minX() + l.anchorPoint().x * b.width(),
                  b.minY() + l.anchorPoint().y * b.height()};
    const AffineTransform world = parent *
                                  AffineTransform::translation(s.position.x, s.position.y) *
                                  s.transform.result() * AffineTransform::translation(-a.x, -a.y);
    // The slot is taken before the sublayers are visited so that the parent comes first. Visiting
    // them can grow the vector and move its contents, so no reference to a node may be kept across
    // the recursion; use the index.
    const int index = static_cast<int>(nodes.size());
    nodes.emplace_back();
    {
      Node& n = nodes.back();
      n.layer = &l;
      // Qt applies the left factor first, so the flip acts on world coordinates. AffineTransform
      // products here are written the other way round, with the parent on the left.
      n.toWindow = toQt(world) * flip;
      n.opacity = opacity;
      n.background = s.background;
    }
    int primitives = 0;
    const QRectF own = ownRect(l, s, primitives);
    QRectF content;
    // Animated values are hashed as presented, because they can change while the layer stays the
    // same. The opacity includes that of all ancestors, so fading a parent also repaints its
    // sublayers.
    uint64_t hash = mix(mix(0, l.generation()), acc * opacity);
    for (double v : {world.a, world.b, world.c, world.d, world.tx, world.ty}) hash = mix(hash, v);
    if (s.background.isValid()) hash = mix(hash, static_cast<uint64_t>(s.background.rgba64()));
    if (!own.isEmpty()) {
      // The extra point on each side leaves room for antialiased edges. A layer that draws nothing
      // itself gets no record of its own.
      content = nodes[index].toWindow.mapRect(own).adjusted(-1, -1, 1, 1);
      records.push_back({reinterpret_cast<uintptr_t>(&l), hash, content});
    }
    AffineTransform childBase = world;
    // Affects the sublayers only, and turns or scales them about this layer's anchor point.
    const AffineTransform sub = s.sublayerTransform.result();
    if (!sub.isIdentity())
      childBase = world * AffineTransform::translation(a.x, a.y) * sub *
                  AffineTransform::translation(-a.x, -a.y);
    uint64_t subtreeHash = hash;
    for (const auto& child : l.sublayers()) {
      const int c = visit(*child, childBase, flip, acc * opacity, subtreeHash);
      if (c < 0) continue;
      // Takes the sublayer's area with its shadow, since that shadow is part of what this layer's
      // own shadow is cast from.
      content |= nodes[c].subtreeRect;
      primitives += nodes[c].primitives;
    }
    Node& n = nodes[index];
    n.end = static_cast<int>(nodes.size());
    n.contentRect = content;
    n.subtreeRect = content;
    n.primitives = primitives;
    if (primitives > 0 && l.shadowOpacity() > 0 && visible(l.shadowColor())) {
      const double scale = linearScale(n.toWindow);
      n.shadow = true;
      // An offset is a direction, not a place, so the mapped origin is subtracted to remove the
      // translation. Without other transforms (0, -3) becomes (0, 3), downwards in the window.
      n.shadowOffset = n.toWindow.map(QPointF(l.shadowOffset().width, l.shadowOffset().height)) -
                       n.toWindow.map(QPointF(0, 0));
      // The radius counts as two standard deviations: radius 6 at scale 1 gives a sigma of 3 and a
      // margin of 9 + 1 = 10. drawShadowed uses the same margin; if the two differ, the recorded
      // area no longer fits the drawn one.
      n.shadowSigma = std::max(0.0, l.shadowRadius()) * scale / 2;
      const double m = std::ceil(3 * n.shadowSigma) + 1;
      const QRectF shadowRect = content.translated(n.shadowOffset).adjusted(-m, -m, m, m);
      n.subtreeRect = content | shadowRect;
      // Layer addresses are even because of alignment, which leaves the lowest bit free to tell
      // the shadow from the layer. The subtree's hash is used since a change in any sublayer can
      // change the shadow.
      records.push_back({reinterpret_cast<uintptr_t>(&l) | 1, subtreeHash, shadowRect});
    }
    if (primitives == 0 && n.end == index + 1) {
      // A holder with nothing to draw: keep its changes in the parent's hash, drop the node.
      parentHash = mix(parentHash, subtreeHash);
      nodes.pop_back();
      return -1;
    }
    parentHash = mix(parentHash, subtreeHash);
    return index;
  }

  // What the layer itself draws, in its own coordinates; counts the drawing operations.
  static QRectF ownRect(const Layer& l, const detail::PresentedState& s, int& count) {
    // The tests below go with those in drawOwn and drawBorder. New kinds of drawing must be added
    // here as well, or their area is not repainted and a layer with nothing else is dropped.
    QRectF r;
    const QRectF bounds = toQt(l.bounds());
    const bool hasBounds = !l.bounds().isEmpty();
    if (hasBounds && visible(s.background)) {
      r |= bounds;
      ++count;
    }
    if (l.contents() && !l.contents()->isNull()) {
      r |= contentsRect(l);
      ++count;
    }
    switch (l.kind()) {
      case Layer::Kind::plain:
        break;
      case Layer::Kind::shape: {
        const auto& shape = static_cast<const ShapeLayer&>(l);
        if (shape.path().isEmpty()) break;
        const QRectF box = toQt(shape.path().boundingBox());
        if (visible(shape.fillColor())) {
          // A straight horizontal or vertical line has a box without area, which would count as
          // drawing nothing; half a unit on each side prevents that.
          r |= box.isEmpty() ? box.adjusted(-0.5, -0.5, 0.5, 0.5) : box;
          ++count;
        }
        if (visible(shape.strokeColor()) && shape.lineWidth() > 0) {
          const double w = shape.lineWidth();
          // A sharp mitred corner can reach far beyond the path: for a line width of 2 the margin
          // is 10, against 1 for other joins.
          const double pad = shape.lineJoin() == LineJoin::miter ? kMiterLimit * w : w / 2;
          r |= box.adjusted(-pad, -pad, pad, pad);
          ++count;
        }
        break;
      }
      case Layer::Kind::text: {
        const auto& text = static_cast<const TextLayer&>(l);
        if (text.string().isEmpty() || !hasBounds) break;
        // The sign of the stroke width picks the mode: 0 fills, a positive width strokes only, a
        // negative one fills and strokes.
        const bool fill = text.strokeWidth() <= 0 && visible(text.foregroundColor());
        const bool stroke = text.strokeWidth() != 0 && visible(text.strokeColor());
        // The bounds are enough here because drawText clips to them.
        if (fill || stroke) r |= bounds;
        count += (fill ? 1 : 0) + (stroke ? 1 : 0);
        break;
      }
      case Layer::Kind::gradient: {
        const auto& g = static_cast<const GradientLayer&>(l);
        if (g.colors().empty() || !hasBounds) break;
        r |= bounds;
        ++count;
        break;
      }
    }
    if (hasBounds && l.borderWidth() > 0 && visible(l.borderColor())) {
      r |= bounds;
      ++count;
    }
    return r;
  }

  // Unless resized to the bounds, the image keeps its own size, centred: 200 pixels at a contents
  // scale of 2 cover 100 units, even if that is wider than the bounds.
  static QRectF contentsRect(const Layer& l) {
    const Rect& b = l.bounds();
    if (l.contentsGravity() == ContentsGravity::resize) return toQt(b);
    const QImage& img = *l.contents();
    const double w = img.width() / l.contentsScale(), h = img.height() / l.contentsScale();
    return {b.midX() - w / 2, b.midY() - h / 2, w, h};
  }

  // --- painting ---

  // Clears the region of an image directly: a painter's fill of a large area is slower.
  static bool clearImage(QPaintDevice& device, const QRegion& region) {
    // The device type must be checked before the cast, and the format before the fill, which
    // writes 32-bit pixels where zero is transparent. False tells the caller to clear with the
    // painter.
    if (device.devType() != QInternal::Image) return false;
    auto& image = static_cast<QImage&>(device);
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const double r = image.devicePixelRatio();
    for (const QRect& rect : region) {
      // The region is in window points. Cutting the pixel rectangle to the image keeps the row
      // writes inside its memory.
      const QRect px =
          QRectF(rect.x() * r, rect.y() * r, rect.width() * r, rect.height() * r).toAlignedRect() &
          image.rect();
      for (int y = px.top(); y <= px.bottom(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        std::fill(line + px.left(), line + px.left() + px.width(), 0u);
      }
    }
    return true;
  }

  void paint(QPaintDevice& device, const QRegion& region) {
    // Done before the painter opens, since it writes to the pixels directly.
    const bool cleared = clearImage(device, region);
    QPainter p(&device);
    p.setClipRegion(region);
    if (!cleared) {
      // Source mode replaces what is there; blending a transparent colour over it would change
      // nothing. The clip limits the fill to the region itself.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.fillRect(region.boundingRect(), Qt::transparent);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    p.setRenderHint(QPainter::Antialiasing);
    Context c{&p, p.worldTransform(), device.devicePixelRatioF(), QRectF(region.boundingRect())};
    for (int i = 0; i < static_cast<int>(nodes.size());) i = drawNode(c, i, 1.0);
  }

  int drawNode(Context& c, int i, double inherited) {
    const Node& n = nodes[static_cast<size_t>(i)];
    // Nothing of the subtree, shadows included, reaches the clip, so the whole range is skipped.
    if (!n.subtreeRect.intersects(c.clip)) return n.end;
    // Overlapping parts of a translucent layer must not show through each other: two opaque shapes
    // drawn at 0.5 each would cover 0.75 where they overlap. Such a layer is drawn opaque into an
    // image and faded once, which the shadow path does too. A single drawing operation can take
    // the opacity directly.
    if (n.shadow) {
      drawShadowed(c, i, inherited * n.opacity);
    } else if (n.opacity < 1 && n.primitives > 1) {
      drawGroup(c, i, inherited * n.opacity);
    } else {
      drawBody(c, i, inherited * n.opacity);
    }
    return n.end;
  }

  // The layer's own drawing, its sublayers and its border, at painter opacity o.
  void drawBody(Context& c, int i, double o) {
    const Node& n = nodes[static_cast<size_t>(i)];
    drawOwn(c, n, o);
    // Each call returns the index after the subtree it handled, so this steps from one direct
    // sublayer to the next. The border follows and lies over them.
    for (int j = i + 1; j < n.end;) j = drawNode(c, j, o);
    drawBorder(c, n, o);
  }

  Surface surface(const Context& c, const QRectF& window) {
    Surface s;
    // Rounding out to whole pixels keeps the image on the window's pixel grid, so it can be
    // composited without resampling.
    s.device = QRectF(window.x() * c.dpr, window.y() * c.dpr, window.width() * c.dpr,
                      window.height() * c.dpr)
                   .toAlignedRect();
    s.image = QImage(s.device.size(), QImage::Format_ARGB32_Premultiplied);
    s.image.fill(Qt::transparent);
    s.image.setDevicePixelRatio(c.dpr);
    return s;
  }

  Context contextFor(QPainter& p, const Surface& s, double dpr) {
    p.setRenderHint(QPainter::Antialiasing);
    // Shifts the window so that the surface's corner is the painter's origin, and narrows the clip
    // to the surface. With a ratio of 2, a corner at pixel 30 gives a shift of -15 points.
    return {&p, QTransform::fromTranslate(-s.device.x() / dpr, -s.device.y() / dpr), dpr,
            QRectF(QPointF(s.device.topLeft()) / dpr, QSizeF(s.device.size()) / dpr)};
  }

  void composite(Context& c, const Surface& s, double o) {
    QPainter& p = *c.painter;
    // Earlier drawing may have left a layer's transform on the painter; the image is placed in
    // window coordinates.
    p.setWorldTransform(c.base);
    p.setOpacity(o);
    p.drawImage(QPointF(s.device.topLeft()) / c.dpr, s.image);
  }

  void drawGroup(Context& c, int i, double o) {
    const Node& n = nodes[static_cast<size_t>(i)];
    const QRectF area = n.contentRect & c.clip;
    if (area.isEmpty()) return;
    Surface s = surface(c, area);
    {
      // The inner block ends the painter before the image is used. Opacity starts again at 1
      // inside, as the composite applies the outer value.
      QPainter p(&s.image);
      Context inner = contextFor(p, s, c.dpr);
      drawBody(inner, i, 1.0);
    }
    composite(c, s, o);
  }

  void drawShadowed(Context& c, int i, double o) {
    const Node& n = nodes[static_cast<size_t>(i)];
    const QPointF off = n.shadowOffset;
    const double m = std::ceil(3 * n.shadowSigma) + 1;
    const double reach = m + std::abs(off.x()) + std::abs(off.y());
    // Content outside the clip can still cast a shadow into it, so the clip is widened first. With
    // a sigma of 3 and an offset of (0, 4) the reach is 10 + 4 = 14.
    const QRectF area = n.contentRect & c.clip.adjusted(-reach, -reach, reach, reach);
    if (area.isEmpty()) return;
    Surface content = surface(c, area);
    {
      QPainter p(&content.image);
      Context inner = contextFor(p, content, c.dpr);
      drawBody(inner, i, 1.0);
    }
    const QRectF shadowArea = area.translated(off).adjusted(-m, -m, m, m);
    Surface all = surface(c, area | shadowArea);
    const QPointF at = QPointF(content.device.topLeft() - all.device.topLeft()) / c.dpr;
    const Layer& l = *n.layer;
    QColor colour = l.shadowColor();
    colour.setAlphaF(static_cast<float>(colour.alphaF() * std::clamp(l.shadowOpacity(), 0.0, 1.0)));
    {
      QPainter p(&all.image);
      p.drawImage(at + off, content.image);
      // Keeps the alpha of the drawn content but replaces its colour, leaving a silhouette in the
      // shadow colour.
      p.setCompositionMode(QPainter::CompositionMode_SourceIn);
      p.fillRect(QRectF(QPointF(0, 0), QSizeF(all.device.size()) / c.dpr), colour);
    }
    // The sigma is in window points and the blur works on pixels. The content is drawn on top
    // afterwards so that it stays sharp.
    detail::blur(all.image, n.shadowSigma * c.dpr);
    {
      QPainter p(&all.image);
      p.drawImage(at, content.image);
    }
    composite(c, all, o);
  }

  void drawOwn(Context& c, const Node& n, double o) {
    QPainter& p = *c.painter;
    const Layer& l = *n.layer;
    const QTransform w = n.toWindow * c.base;
    p.setOpacity(o);
    p.setWorldTransform(w);
    const QRectF bounds = toQt(l.bounds());
    if (!l.bounds().isEmpty() && visible(n.background)) {
      if (l.cornerRadius() > 0) {
        p.fillPath(roundedRect(bounds, l.cornerRadius()), n.background);
      } else {
        p.fillRect(bounds, n.background);
      }
    }
    if (l.contents() && !l.contents()->isNull()) drawContents(c, n, w);
    switch (l.kind()) {
      case Layer::Kind::plain:
        break;
      case Layer::Kind::shape:
        drawShape(p, static_cast<const ShapeLayer&>(l), linearScale(w) * c.dpr);
        break;
      case Layer::Kind::text:
        drawText(p, static_cast<const TextLayer&>(l), w, linearScale(w) * c.dpr);
        break;
      case Layer::Kind::gradient:
        drawGradient(p, static_cast<const GradientLayer&>(l));
        break;
    }
  }

  void drawContents(Context& c, const Node& n, const QTransform& w) {
    QPainter& p = *c.painter;
    const Layer& l = *n.layer;
    const QImage& img = *l.contents();
    const QRectF r = contentsRect(l);
    if (r.isEmpty()) return;
    // Images are stored top row first: draw them in a y-down frame at the rectangle's top.
    const QTransform upright(1, 0, 0, -1, r.left(), r.bottom());
    const double pixels = linearScale(w) * c.dpr * r.width();
    // Compares the width on the device with the image's own. The half pixel keeps rounding from
    // making a one-to-one image count as enlarged: 100 pixels shown on 100 use the minification
    // filter.
    const ContentsFilter filter =
        pixels > img.width() + 0.5 ? l.magnificationFilter() : l.minificationFilter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, filter == ContentsFilter::linear);
    p.setWorldTransform(upright * w);
    p.drawImage(QRectF(0, 0, r.width(), r.height()), img);
    // The drawing that follows in drawOwn expects the layer's transform, not the flipped image
    // frame.
    p.setWorldTransform(w);
  }

  static void drawShape(QPainter& p, const ShapeLayer& s, double deviceScale) {
    if (s.path().isEmpty()) return;
    const bool fill = visible(s.fillColor());
    const bool stroke = visible(s.strokeColor()) && s.lineWidth() > 0;
    detail::Outline& o = s.outline();
    const int bucket = detail::scaleBucket(deviceScale);
    // Flattening and stroking are repeated only when the layer has changed or the scale falls into
    // another bucket. The colours are not part of the outline and are read at each fill.
    if (o.generation != s.generation() || o.bucket != bucket) {
      const QPainterPath& path = s.path().cache().qpath;
      o.generation = s.generation();
      o.bucket = bucket;
      o.fill = fill ? detail::flattened(path, bucket) : QPainterPath();
      o.stroke = QPainterPath();
      if (stroke) {
        const double w = s.lineWidth();
        QPen pen(Qt::black, w, Qt::SolidLine,
                 s.lineCap() == LineCap::round ? Qt::RoundCap : Qt::FlatCap,
                 s.lineJoin() == LineJoin::round ? Qt::RoundJoin : Qt::MiterJoin);
        pen.setMiterLimit(kMiterLimit);
        if (!s.lineDashPattern().empty()) {
          QList<qreal> dashes;
          // Qt measures dashes in pen widths: 6 and 3 at a line width of 2 become 3 and 1.5. An
          // odd pattern is doubled below, since Qt needs dash and gap pairs.
          for (double d : s.lineDashPattern()) dashes.push_back(std::max(d, 0.0) / w);
          if (dashes.size() % 2 == 1) dashes.append(QList<qreal>(dashes));
          pen.setDashPattern(dashes);
        }
        o.stroke = detail::flattened(detail::strokeArea(path, pen), bucket);
      }
    }
    if (fill) p.fillPath(o.fill, *s.fillColor());
    if (stroke) p.fillPath(o.stroke, *s.strokeColor());
  }

  static void drawText(QPainter& p, const TextLayer& t, const QTransform& w, double deviceScale) {
    if (t.string().isEmpty() || t.bounds().isEmpty()) return;
    const detail::TextCache& cache = t.cache();
    const bool fill = t.strokeWidth() <= 0;
    const bool stroke = t.strokeWidth() != 0 && visible(t.strokeColor());
    detail::Outline& o = cache.outline;
    const int bucket = detail::scaleBucket(deviceScale);
    // The outline lives in the text cache, so the scale bucket is the only thing compared here.
    if (o.bucket != bucket) {
      o.bucket = bucket;
      o.fill = detail::flattened(cache.glyphs, bucket);
      // The stroke width is a percentage of the font size: 3 at size 20 gives 0.6. The sign only
      // chooses the mode.
      QPen pen(Qt::black, std::abs(t.strokeWidth()) / 100 * t.fontSize());
      pen.setJoinStyle(Qt::MiterJoin);
      pen.setMiterLimit(kMiterLimit);
      o.stroke = detail::flattened(detail::strokeArea(cache.glyphs, pen), bucket);
    }
    const Rect& b = t.bounds();
    double x = b.minX();
    if (t.alignment() == TextAlignment::center) x = b.midX() - cache.advance / 2;
    const double baseline = b.maxY() - cache.ascent;
    p.save();
    // The clip is given in layer coordinates, so it must be set before the glyph transform, and it
    // narrows the region's clip instead of replacing it. The save and restore pair removes it
    // again.
    p.setClipRect(toQt(b), Qt::IntersectClip);
    // Glyph outlines have y pointing down, so they are flipped about the baseline, which lies the
    // ascent below the top edge.
    p.setWorldTransform(QTransform(1, 0, 0, -1, x, baseline) * w);
    if (fill) p.fillPath(o.fill, t.foregroundColor());
    if (stroke) p.fillPath(o.stroke, *t.strokeColor());
    p.restore();
  }

  static void drawGradient(QPainter& p, const GradientLayer& g) {
    const auto& colors = g.colors();
    if (colors.empty() || g.bounds().isEmpty()) return;
    const Rect& b = g.bounds();
    QGradientStops stops;
    // Locations count only if there is one per colour; otherwise the colours are spread evenly,
    // three of them at 0, 0.5 and 1.
    const bool located = g.locations().size() == colors.size();
    for (size_t i = 0; i < colors.size(); ++i) {
      const double at = located ? g.locations()[i]
                        : colors.size() > 1
                            ? static_cast<double>(i) / static_cast<double>(colors.size() - 1)
                            : 0.0;
      stops.push_back({std::clamp(at, 0.0, 1.0), colors[i]});
    }
    const QPointF centre(b.minX() + g.startPoint().x * b.width(),
                         b.minY() + g.startPoint().y * b.height());
    QBrush brush;
    if (g.type() == GradientType::radial) {
      // A unit circle is stretched into an ellipse with these radii. In bounds of 100 by 50, from
      // (0.5, 0.5) to (1, 1), they are 50 and 25. The tiny minimum keeps the brush transform
      // invertible.
      const double rx = std::max(std::abs(g.endPoint().x - g.startPoint().x) * b.width(), 1e-6);
      const double ry = std::max(std::abs(g.endPoint().y - g.startPoint().y) * b.height(), 1e-6);
      QRadialGradient radial(QPointF(0, 0), 1.0);
      radial.setStops(stops);
      brush = QBrush(radial);
      brush.setTransform(QTransform::fromScale(rx, ry) *
                         QTransform::fromTranslate(centre.x(), centre.y()));
    } else {
      // Qt's conical gradient runs from its +x axis towards its -y axis; map those onto the start
      // direction and the direction a quarter turn counter-clockwise from it.
      double dx = (g.endPoint().x - g.startPoint().x) * b.width();
      double dy = (g.endPoint().y - g.startPoint().y) * b.height();
      const double len = std::hypot(dx, dy);
      // With equal start and end points there is no direction to normalise, so the positive x axis
      // is used.
      if (len > 0) {
        dx /= len;
        dy /= len;
      } else {
        dx = 1;
        dy = 0;
      }
      QConicalGradient conic(QPointF(0, 0), 0);
      conic.setStops(stops);
      brush = QBrush(conic);
      // For a start direction of (0, 1), Qt's (1, 0) maps to (0, 1) and its (0, -1) to (-1, 0).
      brush.setTransform(QTransform(dx, dy, dy, -dx, centre.x(), centre.y()));
    }
    p.fillPath(roundedRect(toQt(b), g.cornerRadius()), brush);
  }

  void drawBorder(Context& c, const Node& n, double o) {
    const Layer& l = *n.layer;
    const double bw = l.borderWidth();
    if (!(bw > 0) || l.bounds().isEmpty() || !visible(l.borderColor())) return;
    QPainter& p = *c.painter;
    p.setOpacity(o);
    p.setWorldTransform(n.toWindow * c.base);
    // A stroke straddles its path, so the path is moved in by half the width to keep the border
    // inside the bounds. A width of 4 with corner radius 10 follows a radius of 8, which puts the
    // outer edge back at 10.
    const QRectF r = toQt(l.bounds()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    QPen pen(l.borderColor(), bw);
    pen.setJoinStyle(Qt::MiterJoin);
    p.strokePath(roundedRect(r, std::max(0.0, l.cornerRadius() - bw / 2)), pen);
  }
};

// The engine is told of the renderer here and again in the destructor, so it must outlive it.
Renderer::Renderer(Engine& engine) : engine_(engine), d_(std::make_unique<Impl>()) {
  engine_.addRenderer(this);
}

Renderer::~Renderer() { engine_.removeRenderer(this); }

// The prepared nodes still point into the old tree, so a new prepare has to come before the next
// drawing.
void Renderer::setRootLayer(std::shared_ptr<Layer> root) {
  d_->root = std::move(root);
  d_->everything = true;
  engine_.noteChange();
}

const std::shared_ptr<Layer>& Renderer::rootLayer() const { return d_->root; }

void Renderer::setSize(Size size) {
  if (size == d_->size) return;
  d_->size = size;
  d_->everything = true;
  engine_.noteChange();
}

Size Renderer::size() const { return d_->size; }

void Renderer::setDevicePixelRatio(double ratio) {
  // The negated test also rejects NaN.
  if (ratio == d_->dpr || !(ratio > 0)) return;
  d_->dpr = ratio;
  d_->everything = true;
  engine_.noteChange();
}

double Renderer::devicePixelRatio() const { return d_->dpr; }

void Renderer::setUpdateHandler(std::function<void(const QRegion&)> handler) {
  d_->handler = std::move(handler);
}

void Renderer::flush() {
  // Returns before preparing, so that without a handler the changes stay pending for a later
  // frame.
  if (!d_->handler) return;
  const QRegion dirty = d_->prepare(engine_.mediaTime(), engine_.changeCount());
  if (!dirty.isEmpty()) d_->handler(dirty);
}

void Renderer::paint(QPaintDevice& device, const QRegion& region) {
  if (!d_->prepared || d_->preparedChanges != engine_.changeCount()) {
    // The tree changed since the last frame: what changed outside `region` is asked for too.
    const QRegion dirty = d_->prepare(engine_.mediaTime(), engine_.changeCount());
    // The given region is painted right away. The rest is passed on because prepare has already
    // taken this frame as the new basis and would not report it again.
    const QRegion rest = dirty - region;
    if (!rest.isEmpty() && d_->handler) d_->handler(rest);
  }
  d_->paint(device, region);
}

// Paints only what changed, so the target must still hold the previous frame. The returned region
// is in window points, not pixels.
QRegion Renderer::renderFrame(QImage& target) {
  const QSize pixels(static_cast<int>(std::ceil(d_->size.width * d_->dpr)),
                     static_cast<int>(std::ceil(d_->size.height * d_->dpr)));
  QRegion dirty = d_->prepare(engine_.mediaTime(), engine_.changeCount());
  if (target.size() != pixels || target.format() != QImage::Format_ARGB32_Premultiplied ||
      target.devicePixelRatio() != d_->dpr) {
    // A new image has undefined contents, so the whole window is marked dirty, which also clears
    // it.
    target = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(d_->dpr);
    dirty = QRect(0, 0, static_cast<int>(std::ceil(d_->size.width)),
                  static_cast<int>(std::ceil(d_->size.height)));
  }
  if (!dirty.isEmpty()) d_->paint(target, dirty);
  return dirty;
}

QImage Renderer::renderImage() {
  const QRegion dirty = d_->prepare(engine_.mediaTime(), engine_.changeCount());
  // Preparing uses up the pending changes; passing them on lets the window's own display catch up
  // as well.
  if (!dirty.isEmpty() && d_->handler) d_->handler(dirty);
  QImage image(static_cast<int>(std::ceil(d_->size.width * d_->dpr)),
               static_cast<int>(std::ceil(d_->size.height * d_->dpr)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(d_->dpr);
  d_->paint(image, QRect(0, 0, static_cast<int>(std::ceil(d_->size.width)),
                         static_cast<int>(std::ceil(d_->size.height))));
  return image;
}

}  // namespace kibblet::layers
