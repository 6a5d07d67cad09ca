// Renders a demonstration layer tree (every layer kind, a few running animations) to PNG frames:
//   layerdemo OUTPUT_FOLDER [FRAMES] [SECONDS_BETWEEN_FRAMES]
// Frames are taken on a virtual media clock, so the same arguments give the same pictures.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <numbers>

#include "platform/MonotonicClock.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Animation.h"
#include "platform/layers/Engine.h"
#include "platform/layers/GradientLayer.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"
#include "platform/layers/ShapeLayer.h"
#include "platform/layers/TextLayer.h"

using namespace kibblet::layers;

namespace {

constexpr double pi = std::numbers::pi;

// Components run from 0 to 1, not 0 to 255. The casts are there because QColor::fromRgbF takes
// floats in Qt 6.
QColor rgb(double r, double g, double b, double a = 1) {
  return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                          static_cast<float>(a));
}

// A small stand-in sprite: a round brown body with a face, drawn top row first like any image.
std::shared_ptr<const QImage> spriteImage() {
  // QImage memory starts uninitialised, so the transparent fill has to come before any painting.
  // Without it the area around the body would show whatever was in the buffer.
  auto img = std::make_shared<QImage>(96, 96, QImage::Format_ARGB32_Premultiplied);
  img->fill(Qt::transparent);
  // The painter is declared after the image, so it is destroyed first and has finished with the
  // pixels before the caller gets them.
  QPainter p(img.get());
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(rgb(0.85, 0.55, 0.25));
  p.setPen(QPen(rgb(0.35, 0.2, 0.1), 3));
  p.drawEllipse(QRectF(12, 30, 72, 60));
  p.drawEllipse(QRectF(52, 8, 38, 34));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(74, 18, 5, 5));
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  // QPainter counts y downwards, so y 60 to 84 of 96 is low on the body. Layer coordinates count y
  // upwards, and the two must not be mixed when this drawing is changed.
  p.drawEllipse(QRectF(30, 60, 36, 24));  // belly, towards the bottom of the image
  return img;
}

std::shared_ptr<ShapeLayer> shape(const Path& path, std::optional<QColor> fill,
                                  std::optional<QColor> stroke = std::nullopt, double width = 1) {
  // The path is in the layer's own coordinates. Callers either write it in the parent's
  // coordinates and leave the position alone, as the foam does, or draw around the origin and set
  // a position afterwards, as the fan does. Both colours are set even when they are nullopt, so
  // the result does not depend on the layer's defaults.
  auto s = std::make_shared<ShapeLayer>();
  s->setPath(path);
  s->setFillColor(fill);
  s->setStrokeColor(stroke);
  s->setLineWidth(width);
  return s;
}

Path star(double size) {
  Path p;
  for (int k = 0; k < 10; ++k) {
    // Even corners are the tips and odd ones the notches. For size 18 the radii are 9 and about
    // 3.9.
    const double r = k % 2 == 0 ? size / 2 : size / 4.6;
    // Ten corners, 36 degrees apart, starting at 90 degrees so that one tip points straight up.
    // For size 18 the first corner is {0, 9}.
    const double a = (90 + 36 * k) * pi / 180;
    const Point q{r * std::cos(a), r * std::sin(a)};
    if (k == 0) {
      p.moveTo(q);
    } else {
      p.lineTo(q);
    }
  }
  p.closeSubpath();
  return p;
}

std::shared_ptr<Layer> buildTree(double width, double height) {
  const QColor outline = rgb(0.25, 0.15, 0.1);
  auto root = std::make_shared<Layer>();
  root->setBounds({0, 0, width, height});
  // For a 480 by 320 picture this is {240, 160}, the middle. The children below are then placed in
  // picture coordinates, with y counted upwards.
  root->setPosition({width / 2, height / 2});

  // Backdrop: a rounded panel with a border.
  auto panel = std::make_shared<Layer>();
  // Leaves a margin of 8 on every side, so 480 by 320 gives a panel of 464 by 304. It is added
  // first and lies behind everything else.
  panel->setFrame({8, 8, width - 16, height - 16});
  panel->setBackgroundColor(rgb(0.86, 0.93, 0.98));
  panel->setCornerRadius(18);
  panel->setBorderWidth(2);
  panel->setBorderColor(rgb(0.5, 0.6, 0.7));
  root->addSublayer(panel);

  // The sprite, anchored at its bottom middle, mirrored.
  auto sprite = std::make_shared<Layer>();
  sprite->setBounds({0, 0, 96, 96});
  // With this anchor the position is where the feet stand. The image spans x 72 to 168 around 120,
  // and mirroring about the anchor keeps it on the same spot.
  sprite->setAnchorPoint({0.5, 0});
  sprite->setPosition({120, 40});
  sprite->setContents(spriteImage());
  sprite->setTransform(AffineTransform::scale(-1, 1));
  root->addSublayer(sprite);

  // Radial glow behind the sprite: fills the inscribed ellipse.
  auto glow = std::make_shared<GradientLayer>();
  glow->setType(GradientType::radial);
  // The outer colour is the inner one with alpha 0, so the glow fades out without shifting towards
  // another hue.
  glow->setColors({rgb(1, 0.8, 0.35, 0.55), rgb(1, 0.8, 0.35, 0)});
  glow->setFrame({60, 30, 120, 80});
  // The sprite serves as the reference for the place in the order, so it must already be a child
  // of the root here.
  root->insertSublayer(glow, sprite.get());

  // Foam: overlapping circles in one path merge by the non-zero rule.
  Path foam;
  // Circles 22 wide sit 12 apart, so neighbours overlap, and every second one is 8 higher. One
  // path is filled once, so the 0.9 alpha does not build up in the overlaps as it would with five
  // layers.
  for (int i = 0; i < 5; ++i) foam.addEllipse({230 + i * 12.0, 40 + (i % 2) * 8.0, 22, 22});
  root->addSublayer(shape(foam, rgb(1, 1, 1, 0.9), rgb(0.6, 0.75, 0.9), 1.5));

  // Bone: shaft and four knobs, non-zero.
  Path bone;
  bone.addRoundedRect({300, 110, 60, 14}, 7, 7);
  // The knobs reach from y 104 to 130 and the shaft from 110 to 124, so both are centred on y 117.
  for (double x : {298.0, 352.0})
    for (double y : {104.0, 116.0}) bone.addEllipse({x, y, 14, 14});
  root->addSublayer(shape(bone, rgb(0.97, 0.94, 0.86), outline, 1.5));

  // Fan wedge: counter-clockwise arc through the top; drop: clockwise arc through the bottom.
  Path fan;
  fan.moveTo({0, 0});
  // Angles are in radians. Counter-clockwise from 40 to 140 degrees is a 100 degree wedge centred
  // on straight up; passing true would sweep the other 260 degrees.
  fan.addArc({0, 0}, 30, 40 * pi / 180, 140 * pi / 180, false);
  fan.closeSubpath();
  auto fanLayer = shape(fan, rgb(0.95, 0.45, 0.5), outline, 1.5);
  fanLayer->setLineJoin(LineJoin::round);
  fanLayer->setPosition({400, 40});
  root->addSublayer(fanLayer);
  Path drop;
  const double bw = 16, q = bw / 2;
  drop.moveTo({q, 30});
  // The end point comes first and the control point second. This side runs from the tip {8, 30} to
  // {16, 8}, exactly where the arc starts, so no extra line joins them. The clockwise arc then
  // passes {8, 0} and ends at {0, 8}, where the other side begins.
  drop.addQuadCurve({bw, q}, {bw, 0.6 * 30});
  drop.addArc({q, q}, q, 0, pi, true);
  drop.addQuadCurve({q, 30}, {0, 0.6 * 30});
  drop.closeSubpath();
  auto dropLayer = shape(drop, rgb(0.45, 0.7, 1), outline, 1.2);
  dropLayer->setPosition({440, 30});
  root->addSublayer(dropLayer);

  // Dashed stitching on a pillow; lenses with wide, short corners.
  Path pillow;
  pillow.addRoundedRect({230, 150, 70, 30}, 10, 10);
  auto pillowLayer = shape(pillow, rgb(0.8, 0.7, 0.95), outline, 1.5);
  root->addSublayer(pillowLayer);
  Path stitch;
  // Inset by 5 from the pillow on every side, so the stitches run parallel to its edge.
  stitch.addRoundedRect({235, 155, 60, 20}, 7, 7);
  auto stitchLayer = shape(stitch, std::nullopt, rgb(1, 1, 1), 1.2);
  stitchLayer->setLineDashPattern({1.8, 1.2});
  stitchLayer->setLineCap(LineCap::round);
  root->addSublayer(stitchLayer);
  Path lenses;
  lenses.addRoundedRect({320, 160, 28, 16}, 10, 4);
  lenses.addRoundedRect({356, 160, 28, 16}, 10, 4);
  // The bridge between the lenses: it starts at the first one's right edge, 320 + 28 = 348, and
  // ends at the second one's left edge, 356. With the control point at y 174 the curve peaks at
  // 172.
  lenses.moveTo({348, 170});
  lenses.addQuadCurve({356, 170}, {352, 174});
  root->addSublayer(shape(lenses, rgb(0.1, 0.1, 0.12), rgb(0.1, 0.1, 0.12), 1.5));

  // Beach ball: a conic gradient clipped to its disc, spinning clockwise.
  auto ball = std::make_shared<GradientLayer>();
  ball->setType(GradientType::conic);
  // The first colour is repeated at the end, so the wheel closes without a visible seam.
  ball->setColors({rgb(0.98, 0.36, 0.36), rgb(0.99, 0.65, 0.25), rgb(0.99, 0.86, 0.3),
                   rgb(0.45, 0.82, 0.4), rgb(0.3, 0.6, 0.95), rgb(0.62, 0.42, 0.9),
                   rgb(0.98, 0.36, 0.36)});
  ball->setStartPoint({0.5, 0.5});
  ball->setEndPoint({0.5, 0});
  ball->setBounds({0, 0, 40, 40});
  // Half of the 40 point side, which turns the square into a disc. Change it together with the
  // bounds.
  ball->setCornerRadius(20);
  ball->setBorderWidth(1.5);
  ball->setBorderColor(outline);
  ball->setPosition({200, 60});
  // Positive angles turn counter-clockwise, hence the minus sign. A full turn ends in the
  // orientation it began with, so the repeat does not jump.
  BasicAnimation spin("transform.rotation.z", 0.0, -2 * pi);
  spin.duration = 0.7;
  spin.repeatCount = repeatForever;
  ball->addAnimation(spin, "spin");
  root->addSublayer(ball);

  // Keycap: background, border, a hard shadow below, and its letter.
  const double s = 30;
  auto key = std::make_shared<Layer>();
  // The keycap's measures are fractions of s, so it can be resized by changing s alone. At 30 the
  // corner radius is 6.6, the border 2.1 and the letter 21.6 high.
  key->setBounds({0, 0, s, s});
  key->setPosition({60, 200});
  key->setCornerRadius(0.22 * s);
  key->setBackgroundColor(rgb(0.99, 0.99, 0.99));
  key->setBorderWidth(0.07 * s);
  key->setBorderColor(rgb(0.35, 0.35, 0.35));
  key->setShadowColor(rgb(0.25, 0.25, 0.25));
  key->setShadowOpacity(0.9);
  key->setShadowRadius(0);
  // Negative y is downwards: 3.6 points at this size.
  key->setShadowOffset({0, -0.12 * s});
  auto letter = std::make_shared<TextLayer>();
  QFont heavy = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  heavy.setWeight(QFont::Black);
  letter->setFont(heavy);
  letter->setFontSize(0.72 * s);
  letter->setString("k");
  letter->setForegroundColor(rgb(0.18, 0.18, 0.18));
  letter->setAlignment(TextAlignment::center);
  letter->setFrame({0, 0.06 * s, s, 0.9 * s});
  key->addSublayer(letter);
  BasicAnimation tilt("transform.rotation.z", 0.0, 0.4);
  tilt.duration = 1.0;
  // Runs back to 0 before repeating, so one cycle takes 2 seconds and has no jump.
  tilt.autoreverses = true;
  tilt.repeatCount = repeatForever;
  tilt.timingFunction = TimingFunction::easeInEaseOut();
  key->addAnimation(tilt, "tilt");
  root->addSublayer(key);

  // Music notes: filled and outlined glyphs floating up along a curve, fading in and out.
  QFont bold = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  bold.setBold(true);
  for (int i = 0; i < 3; ++i) {
    const double f = 22;
    auto holder = std::make_shared<Layer>();
    // The holder carries the note's place in the picture, because the animation below takes over
    // the note's own position with a path that starts at {0, 0}. The holders stand at x 110, 136
    // and 162.
    holder->setPosition({110 + 26.0 * i, 150});
    auto note = std::make_shared<TextLayer>();
    note->setFont(bold);
    note->setFontSize(f);
    note->setString(i == 1 ? QString::fromUtf8("♫") : QString::fromUtf8("♪"));
    note->setForegroundColor(i == 0   ? rgb(0.95, 0.4, 0.55)
                             : i == 1 ? rgb(0.4, 0.6, 0.95)
                                      : rgb(0.5, 0.8, 0.45));
    note->setStrokeColor(outline);
    note->setStrokeWidth(-4);
    note->setAlignment(TextAlignment::center);
    note->setBounds({0, 0, f, 1.25 * f});
    // The resting value is invisible; the note shows only through the opacity its animation
    // supplies.
    note->setOpacity(0);
    AnimationGroup floatUp;
    Path up;
    const double d = 30 + 10.0 * i;
    up.moveTo({0, 0});
    // End point first, then the two controls. For the first note d is 30, so the curve leans right
    // towards {27, 20}, swings back towards {-6, 50} and ends at {30, 70}. Later notes swing
    // wider.
    up.addCurve({d, 70}, {0.9 * d, 20}, {-0.2 * d, 50});
    KeyframeAnimation move("position");
    move.path = up;
    floatUp.add(move);
    KeyframeAnimation fade("opacity");
    fade.values = {0.0, 1.0, 1.0, 0.0};
    // Of the 1.8 seconds, the note is fully visible from 0.27 to 1.08. Opacity is 0 at both ends,
    // which hides the jump back to the start of the path.
    fade.keyTimes = {0, 0.15, 0.6, 1};
    floatUp.add(fade);
    floatUp.add(BasicAnimation("transform.scale", 0.6, 1.1));
    floatUp.duration = 1.8;
    floatUp.repeatCount = repeatForever;
    // Offsets of 0, 0.6 and 1.2 seconds are thirds of the 1.8 second cycle, so the notes rise one
    // after another.
    floatUp.timeOffset = 0.6 * i;
    note->addAnimation(floatUp, "float");
    holder->addSublayer(note);
    root->addSublayer(holder);
  }

  // A question mark in a mirrored holder, counter-flipped, bobbing and rocking.
  auto qHolder = std::make_shared<Layer>();
  qHolder->setPosition({200, 230});
  qHolder->setTransform(AffineTransform::scale(-1, 1));
  auto mark = std::make_shared<TextLayer>();
  QFont black = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  black.setWeight(QFont::Black);
  mark->setFont(black);
  mark->setFontSize(34);
  mark->setString("?");
  mark->setForegroundColor(rgb(1, 0.85, 0.2));
  mark->setStrokeColor(rgb(0.55, 0.35, 0.15));
  mark->setStrokeWidth(-6);
  mark->setAlignment(TextAlignment::center);
  mark->setBounds({0, 0, 34, 1.25 * 34});
  // Cancels the holder's mirroring, since -1 times -1 is 1, so the glyph reads the right way
  // round.
  mark->setTransform(AffineTransform::scale(-1, 1));
  AnimationGroup bob;
  // Measured in the holder's coordinates. The holder mirrors x only, so going from 0 to 10 still
  // moves the mark upwards.
  bob.add(BasicAnimation("position.y", 0.0, 10.0));
  bob.add(BasicAnimation("transform.rotation.z", -0.15, 0.15));
  bob.duration = 0.7;
  bob.autoreverses = true;
  bob.repeatCount = repeatForever;
  bob.timingFunction = TimingFunction::easeInEaseOut();
  mark->addAnimation(bob, "bob");
  qHolder->addSublayer(mark);
  root->addSublayer(qHolder);

  // Dizzy stars on a paced elliptical orbit.
  auto dizzy = std::make_shared<Layer>();
  dizzy->setPosition({300, 240});
  Path orbit;
  // Centred on {0, 0} of the dizzy layer. The same path is drawn as a faint ring and followed by
  // the stars, so the two cannot drift apart.
  orbit.addEllipse({-33, -10.5, 66, 21});
  dizzy->addSublayer(shape(orbit, std::nullopt, rgb(0.6, 0.6, 0.7, 0.5), 0.8));
  for (int i = 0; i < 3; ++i) {
    auto st = shape(star(18), rgb(1, 0.86, 0.25), rgb(0.6, 0.42, 0.05), 1.0);
    st->setLineJoin(LineJoin::round);
    KeyframeAnimation around("position");
    around.path = orbit;
    // Paced motion covers equal distances in equal times. Together with the offsets of 0, 0.6 and
    // 1.2 seconds in a 1.8 second lap, it keeps the stars a third of the orbit apart.
    around.calculationMode = CalculationMode::paced;
    around.duration = 1.8;
    around.repeatCount = repeatForever;
    around.timeOffset = i * 1.8 / 3;
    st->addAnimation(around, "dizzy");
    BasicAnimation turn("transform.rotation", 0.0, 2 * pi);
    turn.duration = 0.9;
    turn.repeatCount = repeatForever;
    // A key of its own lets the turning run beside the orbit animation. At 0.9 seconds a turn,
    // each star spins twice per lap.
    st->addAnimation(turn, "turn");
    dizzy->addSublayer(st);
  }
  root->addSublayer(dizzy);

  // Butterfly: two overlapping wings under one group opacity.
  auto butterfly = std::make_shared<Layer>();
  // The bounds start at -20, so {0, 0} is the middle of the layer. The wings are drawn around that
  // point.
  butterfly->setBounds({-20, -20, 40, 40});
  butterfly->setPosition({400, 240});
  butterfly->setOpacity(0.55);
  Path wing;
  wing.addEllipse({-10, -6, 20, 12});
  Path wings;
  wings.addPath(wing, AffineTransform::translation(-8, 4) * AffineTransform::rotation(0.45));
  auto upper = shape(wings, rgb(0.95, 0.55, 0.15), outline, 1.2);
  auto lower = shape(
      wing.transformed(AffineTransform::translation(-4, -6) * AffineTransform::rotation(-0.5)),
      rgb(0.95, 0.75, 0.2), outline, 1.2);
  butterfly->addSublayer(upper);
  butterfly->addSublayer(lower);
  BasicAnimation flap("transform.scale.x", 1.0, 0.3);
  flap.duration = 0.25;
  flap.autoreverses = true;
  flap.repeatCount = repeatForever;
  flap.timingFunction = TimingFunction::easeInEaseOut();
  butterfly->addAnimation(flap, "flap");
  root->addSublayer(butterfly);

  // Bolts with a soft glow from their shadow, and a bird hopping through its sublayer transform.
  auto bolts = std::make_shared<Layer>();
  bolts->setShadowColor(rgb(1, 0.88, 0.2));
  bolts->setShadowOpacity(0.7);
  bolts->setShadowRadius(3);
  // With no offset the blurred shadow spreads evenly around the bolt and reads as a glow.
  bolts->setShadowOffset({0, 0});
  Path zig;
  zig.moveTo({430, 200});
  zig.lineTo({445, 180});
  zig.lineTo({436, 176});
  zig.lineTo({452, 150});
  auto bolt = shape(zig, std::nullopt, rgb(1, 0.88, 0.2), 2.5);
  bolt->setLineCap(LineCap::round);
  bolt->setLineJoin(LineJoin::round);
  bolts->addSublayer(bolt);
  root->addSublayer(bolts);

  auto bird = std::make_shared<Layer>();
  bird->setPosition({160, 270});
  Path body;
  body.addEllipse({-14, 0, 28, 18});
  Path beak;
  // The beak starts at x 14, the right edge of the body ellipse.
  beak.moveTo({14, 10});
  beak.lineTo({22, 8});
  beak.lineTo({14, 5});
  beak.closeSubpath();
  bird->addSublayer(shape(body, rgb(0.35, 0.55, 0.85), outline, 1.2));
  bird->addSublayer(shape(beak, rgb(1, 0.7, 0.2), outline, 1.0));
  // Moves body and beak together while the bird layer's own position stays at {160, 270}.
  KeyframeAnimation hop("sublayerTransform.translation.y");
  hop.values = {0.0, 12.0, 0.0};
  // One curve per span, so one fewer than the values: slowing down on the way up, speeding up on
  // the way down, as a real hop does.
  hop.timingFunctions = {TimingFunction::easeOut(), TimingFunction::easeIn()};
  hop.duration = 0.6;
  hop.repeatCount = repeatForever;
  bird->addAnimation(hop, "hop");
  root->addSublayer(bird);
  return root;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is built, so this must come first. A
  // platform already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Built before the arguments are counted because Qt removes the options it recognises from argc
  // and argv. The tree also needs it, since the font database requires a running QGuiApplication.
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: layerdemo OUTPUT_FOLDER [FRAMES] [SECONDS_BETWEEN_FRAMES]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // Text that is not a number becomes 0 and is raised to 1, so at least one frame is written.
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
  const double step = argc > 3 ? std::atof(argv[3]) : 0.1;
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "layerdemo: cannot make %s\n", argv[1]);
    return 1;
  }

  // The start time is a fixed number rather than the real time. The objects below are built on one
  // another, and C++ destroys them in reverse order, so the clock outlives the scheduler, and both
  // outlive the engine.
  kibblet::platform::ManualClock clock(100);
  kibblet::platform::VirtualScheduler scheduler(clock);
  Engine engine(clock, scheduler);
  Engine::Scope scope(engine);
  const double width = 480, height = 320;
  Renderer renderer(engine);
  renderer.setSize({width, height});
  renderer.setDevicePixelRatio(2);
  renderer.setRootLayer(buildTree(width, height));

  QImage frame;
  for (int i = 0; i < frames; ++i) {
    // The first frame shows the tree before any time has passed. With the defaults the eight
    // frames fall at 0, 0.1 and so on up to 0.7 seconds.
    if (i > 0) scheduler.advance(step);
    renderer.renderFrame(frame);
    // Padded to three digits, as in frame-007.png, so that names sort in frame order up to 999.
    // The suffix also tells QImage::save which format to write.
    const QString file = QDir(folder).filePath(QString("frame-%1.png").arg(i, 3, 10, QChar('0')));
    if (!frame.save(file)) {
      std::fprintf(stderr, "layerdemo: cannot write %s\n", qPrintable(file));
      return 1;
    }
    std::printf("%s\n", qPrintable(file));
  }
  return 0;
}
