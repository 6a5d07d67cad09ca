// The generated corgi sheet against the corgi's animation table: the sheet is a whole number of
// 138 x 92 frames, every frame an animation names shows the dog standing, sitting or lying on the
// bottom edge, inside the frame, drawn smooth rather than as pixel art; and the sheet and the art
// credits are compiled into the resources.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>

#include <set>

namespace {

constexpr int kFrameWidth = 138;
constexpr int kFrameHeight = 92;

// The corgi's frames (first and last, both included), state by state.
struct Animation {
  const char* state;
  int first;
  int last;
};
constexpr Animation kCorgi[] = {
    {"idle", 16, 21},
    {"walk", 0, 15},
    {"tiredWalk", 50, 65},
    {"sit", 23, 24},
    {"jump", 44, 44},
    {"drum", 88, 91},
    {"sleep", 42, 43},
    {"sleepy", 27, 28},
    {"celebrate", 47, 48},
    {"stuffed", 35, 36},
    {"eat", 39, 40},
    {"takeOutTrash", 66, 81},
    {"shakeOff", 82, 87},
    {"pose", 92, 93},
    {"run", 0, 15},
    {"fastWalk", 0, 15},
    {"backflip", 44, 44},
    {"hot", 23, 24},
    {"offline", 23, 24},
    {"dance", 16, 21},
    {"headphones", 23, 24},
    {"leash", 23, 24},
    {"trotToBadge", 0, 15},
    {"sniff", 16, 21},
    {"trotToBounce", 0, 15},
    {"hopAtBounce", 44, 44},
    {"stalk", 0, 15},
    {"pounce", 44, 44},
    {"dig", 94, 97},
    {"unearth", 16, 21},
    {"curledUp", 42, 43},
    {"flinch", 102, 105},
    {"juggle", 16, 21},
    {"tiltAtBall", 16, 21},
    {"chaseBall", 0, 15},
    {"stretch", 98, 101},
    {"watchBall", 16, 21},
    {"fetchBall", 0, 15},
    {"pickUpBall", 16, 21},
    {"bringBall", 0, 15},
    {"dropBall", 23, 24},
    {"tug", 16, 21},
    {"leanIn", 16, 21},
    {"bellyRub", 106, 109},
    {"wave", 92, 93},
    {"catchTreat", 16, 21},
    {"chew", 23, 24},
    {"bath", 23, 24},
    {"watchButterfly", 16, 21},
    {"chaseButterfly", 0, 15},
    {"chaseTail", 0, 15},
    {"playDead", 106, 106},
    {"highFive", 92, 93},
    {"drinkWater", 39, 40},
    {"bedtime", 42, 43},
    {"tiptoe", 0, 15},
    {"hide", 16, 21},
    {"dragged", 0, 15},
    {"fall", 44, 44},
};

class CorgiSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = new QImage(QString(KIBBLET_CORGI_SHEET_PATH)); }
  static void TearDownTestSuite() {
    delete sheet_;
    sheet_ = nullptr;
  }

  static int columns() { return sheet_->width() / kFrameWidth; }
  static int frameCount() { return columns() * (sheet_->height() / kFrameHeight); }

  // Cut like the pack loader: row by row from the top left.
  static QImage frame(int index) {
    return sheet_
        ->copy((index % columns()) * kFrameWidth, (index / columns()) * kFrameHeight, kFrameWidth,
               kFrameHeight)
        .convertToFormat(QImage::Format_ARGB32);
  }

  static std::set<int> namedFrames() {
    std::set<int> frames;
    for (const auto& a : kCorgi) {
      for (int i = a.first; i <= a.last; ++i) frames.insert(i);
    }
    return frames;
  }

  static QImage* sheet_;
};

QImage* CorgiSheet::sheet_ = nullptr;

bool solid(const QImage& f, int x, int y) { return qAlpha(f.pixel(x, y)) > 128; }

TEST_F(CorgiSheet, IsAWholeNumberOfFramesAndHoldsEveryNamedOne) {
  ASSERT_FALSE(sheet_->isNull()) << "cannot read " << KIBBLET_CORGI_SHEET_PATH;
  EXPECT_TRUE(sheet_->hasAlphaChannel());
  EXPECT_EQ(sheet_->width() % kFrameWidth, 0);
  EXPECT_EQ(sheet_->height() % kFrameHeight, 0);
  EXPECT_GE(frameCount(), 110);
  for (const auto& a : kCorgi) EXPECT_LT(a.last, frameCount()) << a.state;
  EXPECT_LE(sheet_->width() * sheet_->height(), 4 * 1024 * 1024);
}

TEST_F(CorgiSheet, NamedFramesShowTheDogOnTheBottomEdgeInsideTheFrame) {
  ASSERT_FALSE(sheet_->isNull());
  for (int index : namedFrames()) {
    SCOPED_TRACE(::testing::Message() << "frame " << index);
    const QImage f = frame(index);
    int covered = 0, soft = 0;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) {
        const int a = qAlpha(f.pixel(x, y));
        if (a > 128) ++covered;
        if (a > 0 && a < 255) ++soft;
      }
    }
    // A corgi, not a speck: it covers a good part of the frame.
    EXPECT_GT(covered, kFrameWidth * kFrameHeight / 8);
    // Antialiased edges, not hard pixel art.
    EXPECT_GT(soft, covered / 50);

    bool onGround = false, top = false, left = false, right = false;
    for (int x = 0; x < kFrameWidth; ++x) {
      onGround = onGround || solid(f, x, kFrameHeight - 1);
      top = top || solid(f, x, 0);
    }
    for (int y = 0; y < kFrameHeight; ++y) {
      left = left || solid(f, 0, y);
      right = right || solid(f, kFrameWidth - 1, y);
    }
    EXPECT_TRUE(onGround) << "the dog floats above the walkway";
    EXPECT_FALSE(top || left || right) << "the dog is cut off by the frame's edge";
  }
}

TEST_F(CorgiSheet, AnimationsMoveFromFrameToFrame) {
  ASSERT_FALSE(sheet_->isNull());
  for (const auto& a : kCorgi) {
    for (int i = a.first; i < a.last; ++i) {
      EXPECT_NE(frame(i), frame(i + 1)) << a.state << ": frames " << i << " and " << i + 1;
    }
  }
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CorgiResources, TheSheetAndItsCreditAreCompiledIn) {
  const QByteArray built = contents(KIBBLET_CORGI_SHEET_PATH);
  ASSERT_FALSE(built.isEmpty());
  EXPECT_EQ(contents(":/kibblet/corgi.png"), built);
  EXPECT_TRUE(contents(":/kibblet/Credits.txt").startsWith("Corgi by Kibblet\n"));
}

}  // namespace
