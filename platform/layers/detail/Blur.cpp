/*
 * Blurs an image by running a sliding box average three times along each row and then three times
 * along each column. The two directions can be done one after the other because a box blur is
 * separable.
 */
#include "platform/layers/detail/Blur.h"

#include <QImage>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kibblet::layers::detail {

namespace {

// One box pass over a line of `count` pixels, from src into dst.
void boxPass(const uint32_t* src, uint32_t* dst, int count, int radius) {
  const uint32_t width = static_cast<uint32_t>(2 * radius + 1);
  uint32_t sum[4] = {0, 0, 0, 0};
  auto channel = [](uint32_t p, int c) { return (p >> (8 * c)) & 0xff; };
  // Loads the pixels right of the start except the one at distance radius, which the main loop
  // adds at i = 0. With radius 2 the first sum covers pixels 0 to 2 but is still divided by 5, so
  // edges fade out.
  for (int i = 0; i < radius && i < count; ++i)
    for (int c = 0; c < 4; ++c) sum[c] += channel(src[i], c);
  for (int i = 0; i < count; ++i) {
    const int enter = i + radius, leave = i - radius - 1;
    for (int c = 0; c < 4; ++c) {
      if (enter < count) sum[c] += channel(src[enter], c);
      if (leave >= 0) sum[c] -= channel(src[leave], c);
    }
    uint32_t out = 0;
    // Adding width / 2 rounds to nearest. A sum is at most 255 × width, so the quotient fits its 8
    // bits and can't spill into the next channel.
    for (int c = 0; c < 4; ++c) out |= ((sum[c] + width / 2) / width) << (8 * c);
    dst[i] = out;
  }
}

}  // namespace

void blur(QImage& image, double sigma) {
  if (!(sigma > 0) || image.isNull()) return;
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Three boxes of width w have the variance of a Gaussian of sigma when 3 (w² - 1) / 12 = σ².
  const int radius =
      std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
  // Sigma 2 gives (√17 - 1) / 2 ≈ 1.56, so radius 2 and boxes 5 pixels wide.
  const int w = image.width(), h = image.height();
  const int stride = static_cast<int>(image.bytesPerLine() / 4);
  auto* bits = reinterpret_cast<uint32_t*>(image.bits());
  // Sized for the longer side, as both directions use it as scratch space.
  std::vector<uint32_t> line(static_cast<size_t>(std::max(w, h)));
  for (int y = 0; y < h; ++y) {
    uint32_t* row = bits + static_cast<ptrdiff_t>(y) * stride;
    for (int pass = 0; pass < 3; ++pass) {
      boxPass(row, line.data(), w, radius);
      std::copy(line.begin(), line.begin() + w, row);
    }
  }
  std::vector<uint32_t> column(static_cast<size_t>(h));
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y)
      column[static_cast<size_t>(y)] = bits[static_cast<ptrdiff_t>(y) * stride + x];
    for (int pass = 0; pass < 3; ++pass) {
      boxPass(column.data(), line.data(), h, radius);
      std::copy(line.begin(), line.begin() + h, column.begin());
    }
    for (int y = 0; y < h; ++y)
      bits[static_cast<ptrdiff_t>(y) * stride + x] = column[static_cast<size_t>(y)];
  }
}

}  // namespace kibblet::layers::detail
