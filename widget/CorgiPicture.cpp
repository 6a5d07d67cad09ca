/*
 * Cuts one frame out of the corgi sprite sheet and trims its transparent border. The result is
 * computed on first use and shared afterwards.
 */
#include "widget/CorgiPicture.h"

#include <QImageReader>
#include <algorithm>

namespace kibblet {

namespace {
constexpr int kFrameWidth = 138;
constexpr int kFrameHeight = 92;
constexpr int kFramesPerRow = 10;
constexpr int kIdleFrame = 16;
}  // namespace

QImage cutCorgiPicture(const QImage& sheet) {
  // Frame 16 at ten per row is column 6 of row 1, so its corner is at (828, 92).
  const QRect frame((kIdleFrame % kFramesPerRow) * kFrameWidth,
                    (kIdleFrame / kFramesPerRow) * kFrameHeight, kFrameWidth, kFrameHeight);
  if (!sheet.rect().contains(frame)) return {};
  const QImage image = sheet.copy(frame).convertToFormat(QImage::Format_ARGB32);
  // The bounds start inside out, so the first visible pixel sets all four; right stays -1 for a
  // blank frame.
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return image.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

const QImage& corgiPicture() {
  // A failed read gives a null picture, which is kept as well and not retried.
  static const QImage picture = [] {
    QImageReader reader(QStringLiteral(":/kibblet/corgi.png"));
    reader.setDecideFormatFromContent(true);
    return cutCorgiPicture(reader.read());
  }();
  return picture;
}

}  // namespace kibblet
