/*
 * Encodes an image as an 8-bit RGBA PNG in memory through libpng and only then opens the target,
 * so an encoding error leaves the path untouched.
 */
#include "tools/corgigen/PngWriter.h"

#include <png.h>

#include <QFile>
#include <QSaveFile>
#include <vector>

namespace {
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<QByteArray*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), qsizetype(length));
}
// Passing null instead would select libpng's stdio flush, which takes the io pointer for a FILE,
// while here it is a QByteArray.
void noFlush(png_structp) {}
}  // namespace

bool writeFastDecodingPng(const QImage& image, const QString& path) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // A libpng error raised later jumps back to this test, which then frees both structs and reports
  // failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &bytes, appendBytes, noFlush);
  png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<png_bytep> rows(size_t(rgba.height()));
  for (int y = 0; y < rgba.height(); ++y)
    rows[size_t(y)] = const_cast<png_bytep>(rgba.constScanLine(y));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);

  QSaveFile file(path);
  // Returning before commit() makes QSaveFile drop its temporary file, so a short write leaves an
  // existing file as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
  return file.commit();
}
