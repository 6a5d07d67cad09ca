// kibblet-corgigen: draws Kibblet's built-in corgi sprite sheet.
//
//   kibblet-corgigen SHEET.png [--review DIR]
//
// Writes the sheet (kColumns x kRows frames of kFrameWidth x kFrameHeight pixels, numbered row by
// row from the top left). With --review it also writes, into DIR, a contact sheet with every frame
// numbered, one strip of frames per pose sequence and "sequences.txt" (name, fps and frame count
// of each strip) for tools/corgigen/review.sh, which turns the strips into animated previews.
//
// The output depends on nothing but this code: no randomness, no clock, no system fonts in the
// sheet itself. Exits with 1 when a pose leaves the frame.
#include "tools/corgigen/PngWriter.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "tools/corgigen/CorgiRig.h"
#include "tools/corgigen/CorgiSequences.h"

using namespace corgigen;

namespace {

// A grounded frame: the lowest point of the dog (paws, or the body when it lies or sits) is moved
// onto the bottom row, so the pet stands on the walkway in every frame.
constexpr double kGroundOverlap = 0.3;
constexpr double kEdgeMargin = 0.5;

struct Frame {
  int index = -1;
  QImage image;
};

bool renderSequence(const Sequence& s, std::vector<Frame>& out) {
  bool ok = true;
  for (int k = 0; k < s.count; ++k) {
    const Figure figure = buildFigure(s.pose(k));
    const QRectF b = figure.bounds();
    const double dy = kGround + kGroundOverlap - b.bottom();
    const QRectF placed = figure.extentWithExtras().translated(0, dy);
    if (placed.left() < kEdgeMargin || placed.right() > kFrameWidth - kEdgeMargin ||
        placed.top() < kEdgeMargin || placed.bottom() > kGround + kGroundOverlap + 1e-6) {
      std::fprintf(stderr,
                   "kibblet-corgigen: frame %d (%s %d) leaves the frame: %.1f %.1f %.1f %.1f\n",
                   s.first + k, s.name.c_str(), k, placed.left(), placed.top(), placed.right(),
                   placed.bottom());
      ok = false;
    }
    out.push_back({s.first + k, figure.render(QPointF(0, dy))});
  }
  return ok;
}

QPoint cellOrigin(int index) {
  return {(index % kColumns) * kFrameWidth, (index / kColumns) * kFrameHeight};
}

const QColor kReviewBackground(201, 211, 220);

bool writeReview(const QString& dir, const std::vector<Frame>& frames) {
  QDir().mkpath(dir + "/strips");
  // Contact sheet: every frame on the review background, with its number and sequence.
  const int labelHeight = 14;
  QImage contact(kColumns * kFrameWidth, kRows * (kFrameHeight + labelHeight),
                 QImage::Format_RGB32);
  contact.fill(Qt::white);
  QPainter p(&contact);
  QFont font;
  font.setPixelSize(10);
  p.setFont(font);
  std::vector<std::string> names(kFrameCount);
  for (const auto& s : sequences()) {
    for (int k = 0; k < s.count; ++k) names[s.first + k] = s.name;
  }
  for (int i = 0; i < kFrameCount; ++i) {
    const QPoint o((i % kColumns) * kFrameWidth, (i / kColumns) * (kFrameHeight + labelHeight));
    p.fillRect(QRect(o + QPoint(0, labelHeight), QSize(kFrameWidth, kFrameHeight)),
               names[i].empty() ? QColor(235, 235, 235) : kReviewBackground);
    p.setPen(Qt::black);
    p.drawText(QRect(o + QPoint(3, 0), QSize(kFrameWidth - 6, labelHeight)),
               Qt::AlignVCenter | Qt::AlignLeft,
               QString("%1 %2").arg(i).arg(QString::fromStdString(names[i])));
  }
  for (const auto& f : frames) {
    const QPoint o((f.index % kColumns) * kFrameWidth,
                   (f.index / kColumns) * (kFrameHeight + labelHeight) + labelHeight);
    p.drawImage(o, f.image);
  }
  p.end();
  if (!contact.save(dir + "/contact.png")) return false;

  QFile list(dir + "/strips/sequences.txt");
  if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream text(&list);
  for (const auto& s : sequences()) {
    QImage strip(s.count * kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    strip.fill(kReviewBackground);
    QPainter sp(&strip);
    for (const auto& f : frames) {
      if (f.index >= s.first && f.index < s.first + s.count) {
        sp.drawImage((f.index - s.first) * kFrameWidth, 0, f.image);
      }
    }
    sp.end();
    const QString name = QString::fromStdString(s.name);
    if (!strip.save(dir + "/strips/" + name + ".png")) return false;
    text << name << ' ' << s.fps << ' ' << s.count << '\n';
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--review")) {
    std::fprintf(stderr, "usage: kibblet-corgigen SHEET.png [--review DIR]\n");
    return 2;
  }
  std::vector<Frame> frames;
  bool ok = true;
  for (const auto& s : sequences()) ok = renderSequence(s, frames) && ok;
  if (args.size() == 4 && !writeReview(args[3], frames)) {
    std::fprintf(stderr, "kibblet-corgigen: cannot write the review images into %s\n",
                 qPrintable(args[3]));
    return 1;
  }
  if (!ok) return 1;
  QImage sheet(kColumns * kFrameWidth, kRows * kFrameHeight, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const auto& f : frames) p.drawImage(cellOrigin(f.index), f.image);
  p.end();
  const QString path = args[1];
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!writeFastDecodingPng(sheet, path)) {
    std::fprintf(stderr, "kibblet-corgigen: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
