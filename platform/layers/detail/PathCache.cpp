/*
 * Replays a path's elements in order into a QPainterPath, remembering where the current subpath
 * began so that drawing can go on after a close.
 */
#include "platform/layers/detail/PathCache.h"

namespace kibblet::layers::detail {

PathCache::PathCache(const Path& path) {
  qpath.setFillRule(Qt::WindingFill);
  bool afterClose = false;
  Point start;
  for (const Path::Element& e : path.elements()) {
    const Point* p = e.points;
    // Without a new move, an element after a close continues from the closed subpath's start:
    // after a move to (1, 1), some lines and a close, a line to (5, 5) runs from (1, 1).
    if (afterClose && e.type != Path::ElementType::moveTo) qpath.moveTo(start.x, start.y);
    afterClose = false;
    switch (e.type) {
      case Path::ElementType::moveTo:
        qpath.moveTo(p[0].x, p[0].y);
        start = p[0];
        break;
      case Path::ElementType::lineTo:
        qpath.lineTo(p[0].x, p[0].y);
        break;
      case Path::ElementType::quadCurveTo:
        qpath.quadTo(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case Path::ElementType::curveTo:
        qpath.cubicTo(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
        break;
      case Path::ElementType::closeSubpath:
        qpath.closeSubpath();
        afterClose = true;
        break;
    }
  }
}

}  // namespace kibblet::layers::detail
