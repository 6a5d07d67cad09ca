#pragma once
// A layer that draws a path: filled by the non-zero rule, then stroked along its centre line.
// Defaults: black fill, no stroke, line width 1, butt caps, miter joins.
#include <QColor>
#include <memory>
#include <optional>
#include <vector>

#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet::layers {

namespace detail {
struct Outline;
}

enum class LineCap { butt, round };
enum class LineJoin { miter, round };

class ShapeLayer : public Layer {
 public:
  ShapeLayer();
  ~ShapeLayer() override;

  const Path& path() const { return path_; }
  void setPath(Path p);
  // No fill with std::nullopt.
  const std::optional<QColor>& fillColor() const { return fillColor_; }
  void setFillColor(const std::optional<QColor>& c);
  // No stroke with std::nullopt.
  const std::optional<QColor>& strokeColor() const { return strokeColor_; }
  void setStrokeColor(const std::optional<QColor>& c);
  // 0 draws no stroke.
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double w);
  LineCap lineCap() const { return lineCap_; }
  void setLineCap(LineCap c);
  LineJoin lineJoin() const { return lineJoin_; }
  void setLineJoin(LineJoin j);
  // Alternating lengths of dashes and gaps in points, starting with a dash; empty: solid.
  const std::vector<double>& lineDashPattern() const { return lineDashPattern_; }
  void setLineDashPattern(std::vector<double> pattern);

 private:
  friend class Renderer;
  // The renderer's flattened outlines of this shape.
  detail::Outline& outline() const;

  Path path_;
  std::optional<QColor> fillColor_ = QColor(0, 0, 0);
  std::optional<QColor> strokeColor_;
  double lineWidth_ = 1;
  LineCap lineCap_ = LineCap::butt;
  LineJoin lineJoin_ = LineJoin::miter;
  std::vector<double> lineDashPattern_;
  mutable std::unique_ptr<detail::Outline> outline_;
};

}  // namespace kibblet::layers
