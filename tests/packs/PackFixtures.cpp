/*
 * Makes the sheets, manifests and hand-built PNG bytes that pack tests use. Sheets are painted
 * with one flat colour per frame, so a pixel tells which frame it came from. The file writers
 * create the folder first and report a failure through gtest.
 */
#include "tests/packs/PackFixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>

namespace kibblet::testing {

// Red equals the index up to 255, which keeps 256 frames distinct; from 256 on the colours repeat.
// Frame 3 is (3, 252, 111).
QRgb frameColour(int index) { return qRgb(index % 256, 255 - index % 256, (index * 37) % 256); }

QImage sheetImage(int columns, int rows, int frameWidth, int frameHeight) {
  QImage image(columns * frameWidth, rows * frameHeight, QImage::Format_ARGB32);
  QPainter p(&image);
  for (int i = 0; i < columns * rows; ++i)
    p.fillRect((i % columns) * frameWidth, (i / columns) * frameHeight, frameWidth, frameHeight,
               QColor(frameColour(i)));
  return image;
}

void writeImage(const QString& path, const QImage& image, const char* format) {
  QDir().mkpath(QFileInfo(path).path());
  ASSERT_TRUE(image.save(path, format)) << path.toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

namespace {
quint32 crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= quint8(c);
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the constant is
    // mixed in only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray bigEndian(quint32 v) {
  QByteArray b(4, 0);
  qToBigEndian(v, b.data());
  return b;
}

QByteArray chunk(const QByteArray& typeAndData) {
  // The length field leaves out the four type letters but the checksum covers them: IHDR passes 17
  // bytes and gets length 13.
  return bigEndian(quint32(typeAndData.size() - 4)) + typeAndData + bigEndian(crc32(typeAndData));
}
}  // namespace

QByteArray pngHeaderOnly(quint32 width, quint32 height) {
  // Signature, an IHDR chunk (8-bit RGBA, no interlacing), then the start of an image data chunk
  // that holds no image.
  const QByteArray ihdr = QByteArray("IHDR") + bigEndian(width) + bigEndian(height) +
                          QByteArray("\x08\x06\x00\x00\x00", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk(ihdr) + chunk(QByteArray("IDAT\x78\x9c", 6));
}

QByteArray manifest(int frameSide, int first, int last, const char* extraAnimations) {
  QByteArray extra(extraAnimations);
  // `extra` is filled in last, so that a %1 inside it is not taken for a placeholder.
  return QStringLiteral(R"({"name": "Fixture", "frameSize": {"width": %1, "height": %1},
  "sheet": "s.png", "animations": {"idle": {"frames": [%2, %3], "fps": 6}%4%5}})")
      .arg(frameSide)
      .arg(first)
      .arg(last)
      .arg(extra.isEmpty() ? "" : ", ")
      .arg(QString::fromUtf8(extra))
      .toUtf8();
}

void writeCorgiSheet(const QString& folder) {
  // Encoded once, on the first call, and reused by later calls.
  static const QByteArray png = [] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sheetImage(11, 10, 138, 92).save(&buffer, "PNG");
    return bytes;
  }();
  writeFile(folder + "/corgi.png", png);
}

}  // namespace kibblet::testing
