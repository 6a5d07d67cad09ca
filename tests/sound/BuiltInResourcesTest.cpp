// The sounds and icons compiled into Kibblet.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdlib>
#include <vector>

#include "core/PetSound.h"
#include "pet/SoundPlayer.h"
#include "platform/ResourceLocator.h"

using kibblet::PetSound;
using kibblet::platform::ResourceLocator;

namespace {

struct Wave {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int format = 0;
  std::vector<int16_t> samples;
};

// Reads a PCM WAV file, chunk by chunk.
std::optional<Wave> readWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
    return std::nullopt;
  }
  Wave w;
  qsizetype at = 12;
  bool haveData = false;
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
    const char* body = bytes.constData() + at + 8;
    if (at + 8 + qsizetype(size) > bytes.size()) return std::nullopt;
    if (id == "fmt ") {
      w.format = qFromLittleEndian<quint16>(body);
      w.channels = qFromLittleEndian<quint16>(body + 2);
      w.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
      w.bits = qFromLittleEndian<quint16>(body + 14);
    } else if (id == "data") {
      for (quint32 i = 0; i + 1 < size; i += 2)
        w.samples.push_back(qFromLittleEndian<qint16>(body + i));
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveData) return std::nullopt;
  return w;
}

TEST(BuiltInSounds, EverySoundIsAShortCleanFullScaleWave) {
  for (PetSound sound : kibblet::allPetSounds()) {
    const QString name = "dog-" + kibblet::toString(sound);
    SCOPED_TRACE(name.toStdString());
    const QString path = ":/kibblet/sounds/" + name + ".wav";
    // The player's own lookup finds the compiled-in WAV.
    EXPECT_EQ(ResourceLocator::bundle().find(name, kibblet::SoundPlayer::soundExtensions()), path);
    const auto wave = readWave(path);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format, 1);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bits, 16);
    EXPECT_TRUE(wave->rate == 44100 || wave->rate == 22050) << wave->rate;
    ASSERT_GT(wave->samples.size(), 100u);

    const double seconds = double(wave->samples.size()) / wave->rate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LE(seconds, 1.5);

    int peak = 0;
    for (int16_t s : wave->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GE(peak, int(0.89 * 32767));  // peak-normalised, a little under full scale
    EXPECT_LT(peak, 32767);              // and never clipped

    // It starts and ends at silence: the first and last 2 ms stay under 1 % of full scale.
    const size_t edge = wave->rate / 500;
    for (size_t i = 0; i < edge; ++i) {
      EXPECT_LE(std::abs(int(wave->samples[i])), 328) << "sample " << i;
      EXPECT_LE(std::abs(int(wave->samples[wave->samples.size() - 1 - i])), 328)
          << "sample " << i << " from the end";
    }
    EXPECT_EQ(wave->samples.front(), 0);
    EXPECT_EQ(wave->samples.back(), 0);
  }
}

TEST(BuiltInIcons, RenderedIconsHaveTheirSizeAndAShape) {
  struct Case {
    const char* stem;
    std::vector<int> sizes;
  };
  const Case cases[] = {{"AppIcon", {16, 22, 24, 32, 48, 64, 128, 256}},
                        {"CorgiSilhouette", {16, 22, 24, 32}}};
  for (const Case& c : cases) {
    QSvgRenderer svg(QString(":/kibblet/icons/%1.svg").arg(c.stem));
    EXPECT_TRUE(svg.isValid()) << c.stem;
    for (int size : c.sizes) {
      const QString path = QString(":/kibblet/icons/%1-%2.png").arg(c.stem).arg(size);
      SCOPED_TRACE(path.toStdString());
      const QImage image(path);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), QSize(size, size));
      // Opaque in the middle, clear in the corners.
      EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
      EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0);
    }
  }
}

TEST(BuiltInIcons, TheSilhouetteIsOnlyAShape) {
  // A template image: every pixel is black, so the tray can tint it by its alpha alone.
  for (int size : {16, 22, 24, 32}) {
    const QImage image = QImage(QString(":/kibblet/icons/CorgiSilhouette-%1.png").arg(size))
                             .convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) == 0) continue;
        ++covered;
        EXPECT_EQ(qRed(p) | qGreen(p) | qBlue(p), 0) << size << " at " << x << "," << y;
      }
    }
    // Big enough to read in a tray: between a quarter and two thirds of the square.
    EXPECT_GT(covered, size * size / 4) << size;
    EXPECT_LT(covered, size * size * 2 / 3) << size;
  }
}

}  // namespace
