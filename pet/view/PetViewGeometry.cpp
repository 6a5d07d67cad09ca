// The head anchor found in a frame's pixels, and items laid on the dock's edge.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pet/view/PetView.h"

namespace kibblet {

std::optional<layers::Point> PetView::findHeadCrown(const QImage& image) {
  const int width = image.width(), height = image.height();
  if (width < 1 || height < 1) return std::nullopt;
  const QImage rgba = image.format() == QImage::Format_RGBA8888_Premultiplied
                          ? image
                          : image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  auto alpha = [&](int x, int y) { return rgba.constScanLine(y)[4 * x + 3]; };

  // The top of the head: the first row, from the top, with an opaque pixel in the head's band.
  const int bandFrom = static_cast<int>(0.45 * width), bandTo = static_cast<int>(0.9 * width);
  int top = -1;
  for (int y = 0; y < height && top < 0; ++y) {
    for (int x = bandFrom; x < bandTo; ++x) {
      if (alpha(x, y) > 128) {
        top = y;
        break;
      }
    }
  }
  if (top < 0) return std::nullopt;

  // The head's width a little below its top.
  const int row = std::min(height - 1, top + static_cast<int>(std::round(0.13 * height)));
  int first = -1, last = -1;
  for (int x = static_cast<int>(0.4 * width); x < width; ++x) {
    if (alpha(x, row) > 128) {
      if (first < 0) first = x;
      last = x;
    }
  }
  if (first < 0) return std::nullopt;
  return layers::Point{((first + last) * 0.5 + 0.5) / width,
                       1 - static_cast<double>(top) / height - 0.094};
}

PetView::EdgePlacement PetView::placeOnEdge(DockEdge edge, bool flipped, double width,
                                            double /*height*/, const Walkway& walkway,
                                            double progress, double lift) {
  const double p = std::clamp(progress, 0.0, 1.0);
  const layers::Point s = walkway.start, e = walkway.end;
  switch (edge) {
    case DockEdge::bottom: {
      const double x = s.x + std::max(0.0, e.x - s.x - width) * p;
      return {flipped, {x + width / 2, s.y + lift}, 0};
    }
    case DockEdge::right: {
      const double y = s.y + std::max(0.0, e.y - s.y - width) * p;
      return {flipped, {s.x - lift, y + width / 2}, std::numbers::pi / 2};
    }
    case DockEdge::left: {
      const double y = s.y + std::max(0.0, e.y - s.y - width) * p;
      return {!flipped, {s.x + lift, y + width / 2}, -std::numbers::pi / 2};
    }
  }
  return {flipped, s, 0};
}

}  // namespace kibblet
