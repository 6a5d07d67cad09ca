#pragma once
// A Gaussian-like blur of a premultiplied ARGB image, in place: three box passes each way.
class QImage;

namespace kibblet::layers::detail {

// sigma in pixels; pixels beyond the edges count as transparent.
void blur(QImage& image, double sigma);

}  // namespace kibblet::layers::detail
