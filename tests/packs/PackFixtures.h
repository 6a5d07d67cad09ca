#pragma once
// Small pet packs made on disk by the tests: PNG sheets whose every frame has a colour of its
// own, and manifests written as text.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kibblet::testing {

// The colour of frame `index` in every sheet these helpers make.
QRgb frameColour(int index);

// A sheet of columns x rows frames of frameWidth x frameHeight pixels, frame i filled with
// frameColour(i), counted row by row from the top left.
QImage sheetImage(int columns, int rows, int frameWidth, int frameHeight);

// Writes `image` as a PNG (or in another `format`) at `path`, making its folder.
void writeImage(const QString& path, const QImage& image, const char* format = "PNG");
void writeFile(const QString& path, const QByteArray& bytes);

// The bytes of a PNG whose header claims width x height pixels and which holds no image data.
QByteArray pngHeaderOnly(quint32 width, quint32 height);

// A minimal valid manifest with an idle animation of frames [first, last] at 6 fps on "s.png",
// with `extraAnimations` (JSON members, e.g. R"("walk": {...})") added after idle.
QByteArray manifest(int frameSide, int first, int last, const char* extraAnimations = "");

// The corgi's sheet: 11 x 10 frames of 138 x 92, written as "corgi.png" into `folder`.
void writeCorgiSheet(const QString& folder);

}  // namespace kibblet::testing
