// The generated corgi sheet, loaded with the corgi's own manifest: it holds the frames the
// manifest names, every one of them shows the dog standing, sitting or lying on the bottom edge,
// inside the frame and drawn smooth rather than as pixel art, animations move, and the sheet and
// the art credits are compiled into the resources.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <optional>

#include "core/Bundle.h"
#include "core/ImagePet.h"
#include "core/PetPack.h"

using kibblet::Bundle;
using kibblet::ImagePet;
using kibblet::PetPack;

namespace {

const QString kSheet = QStringLiteral(KIBBLET_CORGI_SHEET_PATH);

std::optional<PetPack> loadCorgi() {
  return ImagePet::makePack(Bundle{QFileInfo(kSheet).absolutePath()}, ImagePet::corgi());
}

bool solid(const QImage& f, int x, int y) { return qAlpha(f.pixel(x, y)) > 128; }

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CorgiSheet, LoadsAsTheCorgiWithAtLeast110Frames) {
  const QImage sheet(kSheet);
  ASSERT_FALSE(sheet.isNull()) << "cannot read " << qPrintable(kSheet);
  const auto& frameSize = ImagePet::corgi().manifest.frameSize;
  EXPECT_EQ(sheet.width() % frameSize.width, 0);
  EXPECT_EQ(sheet.height() % frameSize.height, 0);
  EXPECT_GE((sheet.width() / frameSize.width) * (sheet.height() / frameSize.height), 110);

  const std::optional<PetPack> pack = loadCorgi();
  ASSERT_TRUE(pack.has_value()) << "the corgi's manifest does not load with the sheet";
  EXPECT_EQ(pack->size, QSizeF(69, 46));
  EXPECT_FALSE(pack->isPixelArt);
}

TEST(CorgiSheet, EveryNamedFrameShowsTheDogOnTheBottomEdgeInsideTheFrame) {
  const std::optional<PetPack> pack = loadCorgi();
  ASSERT_TRUE(pack.has_value());
  for (const auto& [state, animation] : pack->animations) {
    for (size_t i = 0; i < animation.frames.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << qPrintable(toString(state)) << " frame " << i);
      const QImage f = animation.frames[i].convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(f.size(), QSize(138, 92));
      int covered = 0, soft = 0;
      for (int y = 0; y < f.height(); ++y) {
        for (int x = 0; x < f.width(); ++x) {
          const int a = qAlpha(f.pixel(x, y));
          if (a > 128) ++covered;
          if (a > 0 && a < 255) ++soft;
        }
      }
      // A corgi, not a speck, and with antialiased edges rather than hard pixels.
      EXPECT_GT(covered, f.width() * f.height() / 8);
      EXPECT_GT(soft, covered / 50);

      bool onGround = false, top = false, left = false, right = false;
      for (int x = 0; x < f.width(); ++x) {
        onGround = onGround || solid(f, x, f.height() - 1);
        top = top || solid(f, x, 0);
      }
      for (int y = 0; y < f.height(); ++y) {
        left = left || solid(f, 0, y);
        right = right || solid(f, f.width() - 1, y);
      }
      EXPECT_TRUE(onGround) << "the dog floats above the walkway";
      EXPECT_FALSE(top || left || right) << "the dog is cut off by the frame's edge";
    }
  }
}

TEST(CorgiSheet, AnimationsMoveFromFrameToFrame) {
  const std::optional<PetPack> pack = loadCorgi();
  ASSERT_TRUE(pack.has_value());
  for (const auto& [state, animation] : pack->animations) {
    for (size_t i = 0; i + 1 < animation.frames.size(); ++i) {
      EXPECT_NE(animation.frames[i], animation.frames[i + 1])
          << qPrintable(toString(state)) << ": frames " << i << " and " << i + 1;
    }
  }
}

TEST(CorgiSheet, TheSheetAndTheCreditAreCompiledIn) {
  const QByteArray built = contents(kSheet);
  ASSERT_FALSE(built.isEmpty());
  EXPECT_EQ(contents(":/kibblet/corgi.png"), built);
  EXPECT_TRUE(
      contents(":/kibblet/Credits.txt").startsWith(ImagePet::corgi().credit.toUtf8() + '\n'));
}

}  // namespace
