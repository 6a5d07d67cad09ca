// Loading the built-in corgi (110 frames of 138 x 92 on one sheet, 388 frames cut) and scanning a
// packs folder of 20 user packs. Without the compiled-in corgi sheet, one of the same size is
// drawn here.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <malloc.h>

#include "core/ImagePet.h"
#include "core/JsonReader.h"
#include "core/PackError.h"
#include "core/PetLibrary.h"

using namespace kibblet;

namespace {

// A sheet of columns x rows frames with a soft shape in each, so it compresses like art does.
QImage drawnSheet(int columns, int rows, int frameWidth, int frameHeight) {
  QImage sheet(columns * frameWidth, rows * frameHeight, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < columns * rows; ++i) {
    const QRectF frame((i % columns) * frameWidth, (i / columns) * frameHeight, frameWidth,
                       frameHeight);
    const double bob = (i % 8) * frameHeight / 40.0;
    p.setPen(QPen(QColor(60, 35, 20), 2));
    p.setBrush(QColor(214, 140, 62));
    p.drawEllipse(frame.adjusted(frameWidth * 0.15, frameHeight * 0.3 + bob, -frameWidth * 0.2,
                                 -frameHeight * 0.2 + bob));
    p.setBrush(QColor(250, 240, 225));
    p.drawEllipse(QRectF(frame.left() + frameWidth * 0.6, frame.top() + frameHeight * 0.15 + bob,
                         frameWidth * 0.3, frameHeight * 0.35));
  }
  return sheet;
}

const QTemporaryDir& scratch() {
  static QTemporaryDir dir;
  return dir;
}

Bundle corgiBundle() {
  static const Bundle bundle = [] {
    Bundle main = Bundle::main();
    if (main.resourceFolder && QFile::exists(*main.resourceFolder + "/corgi.png")) return main;
    const QString folder = scratch().path() + "/Resources";
    QDir().mkpath(folder);
    drawnSheet(11, 10, 138, 92).save(folder + "/corgi.png");
    return Bundle{folder};
  }();
  return bundle;
}

QString userPacks() {
  static const QString folder = [] {
    const QString packs = scratch().path() + "/Packs";
    const QImage sheet = drawnSheet(8, 4, 64, 64);
    for (int i = 0; i < 20; ++i) {
      const QString dir = packs + QStringLiteral("/pack%1").arg(i);
      QDir().mkpath(dir);
      sheet.save(dir + "/sheet.png");
      QFile f(dir + "/pack.json");
      f.open(QIODevice::WriteOnly);
      f.write(R"({"name": "Pack", "frameSize": {"width": 64, "height": 64}, "sheet": "sheet.png",
        "animations": {"idle": {"frames": [0, 7], "fps": 6}, "walk": {"frames": [8, 15], "fps": 12},
                       "sit": {"frames": [16, 23], "fps": 2}, "sleep": {"frames": [24, 31], "fps": 1}}})");
    }
    return packs;
  }();
  return folder;
}

void LoadBuiltInCorgi(benchmark::State& state) {
  const Bundle bundle = corgiBundle();
  for (auto _ : state) {
    std::optional<PetPack> pack = ImagePet::makePack(bundle, ImagePet::corgi());
    if (!pack || pack->animations.size() != kPetStateCount) {
      state.SkipWithError("the corgi did not load");
      break;
    }
    benchmark::DoNotOptimize(pack);
  }
}
BENCHMARK(LoadBuiltInCorgi)->Unit(benchmark::kMillisecond);

// Arg 1: with the built-in corgi, as the application scans; 0: the user packs alone.
void ScanLibrary(benchmark::State& state) {
  const Bundle bundle = state.range(0) ? corgiBundle() : Bundle{};
  PetLibrary library(userPacks(), bundle);
  for (auto _ : state) {
    library.reload();
    if (library.entries().size() != 20u + (state.range(0) ? 1 : 0) || !library.failures().empty()) {
      state.SkipWithError("the packs did not load");
      break;
    }
  }
}
BENCHMARK(ScanLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A packs folder of `count` packs of one frame of `side` x `side` pixels on a sheet of
// `columns` x `columns` frames.
QString manyPacks(int count, int side, int columns) {
  const QString packs = scratch().path() + QStringLiteral("/Many-%1-%2-%3").arg(count).arg(side).arg(columns);
  if (QFileInfo::exists(packs)) return packs;
  const QImage sheet = drawnSheet(columns, columns, side, side);
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
  }
  const double scale = 64.0 / side;
  for (int i = 0; i < count; ++i) {
    const QString dir = packs + QStringLiteral("/pack%1").arg(i);
    QDir().mkpath(dir);
    QFile s(dir + "/sheet.png");
    s.open(QIODevice::WriteOnly);
    s.write(png);
    QFile f(dir + "/pack.json");
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral(R"({"name": "Pack", "frameSize": {"width": %1, "height": %1}, "scale": %2,
      "sheet": "sheet.png", "animations": {"idle": {"frames": [0, 0], "fps": 6}}})")
                .arg(side)
                .arg(scale)
                .toUtf8());
  }
  return packs;
}

size_t heapInUse();

// Scans of many packs: (1000 packs, 256 px frames, 1 x 1) and (30 packs, 256 px frames on
// 8 x 8 sheets, 4 megapixels each). "heap/pack" is what the scanned library holds per pack.
void ScanManyPacks(benchmark::State& state) {
  const QString folder = manyPacks(int(state.range(0)), 256, int(state.range(1)));
  double perPack = 0;
  for (auto _ : state) {
    const size_t before = heapInUse();
    PetLibrary library(folder, Bundle{});
    perPack = double(heapInUse() - before) / double(state.range(0));
    if (library.entries().size() != size_t(state.range(0))) state.SkipWithError("packs failed");
  }
  state.counters["heap/pack"] = perPack;
}
BENCHMARK(ScanManyPacks)->Args({1000, 1})->Args({30, 8})->Unit(benchmark::kMillisecond);

size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// A pack.json at the size limit whose bulk is an unknown key holding an array (arg 0: of zeros,
// the most values per byte; 1: of short strings; 2: of small objects). "heap/byte" is the memory
// the parsed document holds per byte of the file.
void ParseLargeManifest(benchmark::State& state) {
  const QByteArray items[] = {"0,", "\"ab\",", "{\"k\":1},"};
  const QByteArray item = items[state.range(0)];
  QByteArray bytes = R"({"name": "P", "frameSize": {"width": 4, "height": 4}, "x": [)";
  while (bytes.size() + item.size() + 4 < pack_limits::kMaxManifestBytes) bytes += item;
  bytes.chop(1);
  bytes += "]}";
  double perByte = 0;
  for (auto _ : state) {
    const size_t before = heapInUse();
    std::optional<JsonValue> doc = parseJson(bytes);
    perByte = double(heapInUse() - before) / double(bytes.size());
    if (!doc) state.SkipWithError("the manifest did not parse");
    benchmark::DoNotOptimize(doc);
  }
  state.counters["heap/byte"] = perByte;
}
BENCHMARK(ParseLargeManifest)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
