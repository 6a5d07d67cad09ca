#include "tools/corgigen/CorgiRig.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace corgigen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The coat.
const QColor kOutlineColor(74, 40, 22);
const QColor kSaddle(196, 100, 40);
const QColor kCoat(229, 138, 58);
const QColor kCoatLight(242, 167, 92);
const QColor kCream(252, 236, 214);
const QColor kWhite(255, 250, 243);
const QColor kWhiteShade(236, 222, 204);
const QColor kInnerEar(243, 186, 164);
const QColor kEye(36, 22, 16);
const QColor kNose(38, 26, 22);
const QColor kMouth(122, 46, 42);
const QColor kTongue(240, 122, 138);
const QColor kTongueLine(196, 78, 96);

// The head is drawn a little large for the body: a friendlier face at a small size.
constexpr double kHeadScale = 1.08;

double length(QPointF v) { return std::hypot(v.x(), v.y()); }
QPointF unit(QPointF v) {
  const double l = length(v);
  return l > 1e-9 ? v / l : QPointF(1, 0);
}
QPointF perp(QPointF v) { return QPointF(-v.y(), v.x()); }
double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double deg) { return deg * kPi / 180.0; }

QColor shade(const QColor& c, double f) {
  return QColor::fromRgbF(std::clamp(c.redF() * f, 0.0, 1.0), std::clamp(c.greenF() * f, 0.0, 1.0),
                          std::clamp(c.blueF() * f, 0.0, 1.0), c.alphaF());
}

QPainterPath ellipse(QPointF centre, double rx, double ry, double angleDeg = 0) {
  QPainterPath p;
  p.addEllipse(QPointF(0, 0), rx, ry);
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(angleDeg);
  return t.map(p);
}

// Appends the arc of the circle (centre, r) from angle a0 to a1 (radians, screen coordinates),
// going the way that passes through the direction `through`.
void appendArc(QPainterPath& path, QPointF centre, double r, double a0, double a1,
               QPointF through) {
  double delta = std::fmod(a1 - a0 + 4 * kPi, 2 * kPi);
  const double mid = a0 + delta / 2;
  if (std::cos(mid) * through.x() + std::sin(mid) * through.y() < 0) delta -= 2 * kPi;
  const int steps = std::max(4, int(std::ceil(std::abs(delta) / (kPi / 18))));
  for (int i = 1; i <= steps; ++i) {
    const double a = a0 + delta * i / steps;
    path.lineTo(centre + r * QPointF(std::cos(a), std::sin(a)));
  }
}

// A tapered capsule: two circles joined by their outer tangents.
QPainterPath capsule(QPointF a, double ra, QPointF b, double rb) {
  const QPointF d = b - a;
  const double len = length(d);
  if (len < std::abs(ra - rb) + 0.01) {
    return ra > rb ? ellipse(a, ra, ra) : ellipse(b, rb, rb);
  }
  const QPointF u = d / len;
  const double s = (ra - rb) / len;
  const double c = std::sqrt(std::max(0.0, 1 - s * s));
  const QPointF n1 = u * s + perp(u) * c;
  const QPointF n2 = u * s - perp(u) * c;
  QPainterPath p;
  p.moveTo(a + ra * n1);
  p.lineTo(b + rb * n1);
  appendArc(p, b, rb, std::atan2(n1.y(), n1.x()), std::atan2(n2.y(), n2.x()), u);
  p.lineTo(a + ra * n2);
  appendArc(p, a, ra, std::atan2(n2.y(), n2.x()), std::atan2(n1.y(), n1.x()), -u);
  p.closeSubpath();
  return p;
}

// The path together with a band of width w around it: what its outline covers.
QPainterPath grown(const QPainterPath& path, double w) {
  QPainterPathStroker stroker;
  stroker.setWidth(2 * w);
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  return path.united(stroker.createStroke(path));
}

QPainterPath unite(const std::vector<QPainterPath>& paths) {
  QPainterPath out;
  for (const auto& p : paths) out = out.isEmpty() ? p : out.united(p);
  return out;
}

QBrush linearBrush(QPointF from, QPointF to, std::initializer_list<std::pair<double, QColor>> stops,
                   const QTransform& t = QTransform()) {
  QLinearGradient g(from, to);
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  QBrush b(g);
  b.setTransform(t);
  return b;
}

QPen linePen(const QColor& c, double width) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Two-bone inverse kinematics: the middle joint of a limb from `a` to `b`.
QPointF joint(QPointF a, QPointF b, double upper, double lower, double bend) {
  const QPointF d = b - a;
  const double dist = length(d);
  const QPointF u = unit(d);
  if (dist >= upper + lower - 1e-6) return a + u * (dist * upper / (upper + lower));
  const double along = (upper * upper - lower * lower + dist * dist) / (2 * dist);
  const double h = std::sqrt(std::max(0.0, upper * upper - along * along));
  // perp(u) points backwards (-x) for a limb that points down; bend > 0 takes the joint forwards.
  return a + u * along - perp(u) * (h * bend);
}

struct Torso {
  QTransform
      toFrame;  // torso coordinates: x from the hip towards the shoulder, y towards the belly
  double length = 0;
  double rr = 0, rc = 0;
  QPointF map(double x, double y) const { return toFrame.map(QPointF(x, y)); }
};

Torso makeTorso(const Pose& pose) {
  Torso t;
  const QPointF axis = pose.shoulder - pose.hip;
  t.length = length(axis);
  t.rr = pose.rearRadius;
  t.rc = pose.chestRadius;
  t.toFrame.translate(pose.hip.x(), pose.hip.y());
  t.toFrame.rotate(degrees(std::atan2(axis.y(), axis.x())));
  if (pose.onBack) t.toFrame.scale(1, -1);
  return t;
}

QTransform headTransform(const Pose& pose) {
  QTransform t;
  t.translate(pose.head.x(), pose.head.y());
  t.rotate(-pose.headAngle);
  t.scale(kHeadScale, pose.headUpsideDown ? -kHeadScale : kHeadScale);
  return t;
}

QPainterPath torsoPath(const Torso& t, const Pose& pose) {
  const double L = t.length, rr = t.rr, rc = t.rc;
  const double a = pose.arch, b = pose.belly;
  QPainterPath p;
  p.moveTo(0, -rr);
  p.cubicTo(L * 0.35, -rr - 0.6 * a - 0.5, L * 0.7, -rc - a * 0.8, L + rc * 0.05, -rc);
  p.cubicTo(L + rc * 0.7, -rc * 0.98, L + rc * 1.08, -rc * 0.25, L + rc * 0.85, rc * 0.35);
  p.cubicTo(L + rc * 0.62, rc * 0.85, L + rc * 0.2, rc * 1.02, L - rc * 0.25, rc * 0.95);
  p.cubicTo(L * 0.62, rc * 0.82 + b + a * 0.3, L * 0.3, rr * 0.9 + b * 0.7 + a * 0.3, rr * 0.1,
            rr * 0.95);
  p.cubicTo(-rr * 0.55, rr * 0.98, -rr * 1.12, rr * 0.5, -rr * 1.1, 0);
  p.cubicTo(-rr * 1.06, -rr * 0.6, -rr * 0.62, -rr * 1.0, 0, -rr);
  p.closeSubpath();
  return t.toFrame.map(p);
}

QPainterPath neckPath(const Torso& t, const QTransform& head) {
  return capsule(t.map(t.length + t.rc * 0.15, -t.rc * 0.25), t.rc * 0.78, head.map(QPointF(-5, 3)),
                 10.5);
}

QPainterPath bodyPath(const Torso& t, const Pose& pose, const QTransform& head) {
  return torsoPath(t, pose).united(neckPath(t, head));
}

QPointF legAnchor(const Torso& t, bool fore, bool nearSide) {
  if (fore)
    return nearSide ? t.map(t.length - t.rc * 0.1, t.rc * 0.4)
                    : t.map(t.length - t.rc * 0.45, t.rc * 0.3);
  return nearSide ? t.map(t.rr * 0.15, t.rr * 0.35) : t.map(t.rr * 0.5, t.rr * 0.25);
}

// A leg from its anchor in the torso to the paw: upper bone, lower bone, paw.
void addLeg(Group& g, const Torso& t, const Pose& pose, const LegPose& leg, bool fore,
            bool nearSide, const QPainterPath& body) {
  const QPointF a = legAnchor(t, fore, nearSide);
  const double upper = (fore ? 12.0 : 12.5) * leg.reach;
  const double lower = (fore ? 11.0 : 12.0) * leg.reach;
  const double toe = radians(leg.toe);
  // The paw: a flat oval whose bottom touches leg.paw, toes forward; rotating it curls the toes.
  const QPointF pawUp = pose.onBack ? QPointF(0, 1) : QPointF(0, -1);
  const QPointF pawForward(std::cos(toe), pose.onBack ? -std::sin(toe) : std::sin(toe));
  const double pawRy = 3.3, pawRx = 4.7;
  const QPointF pawCentre = leg.paw + pawUp * pawRy + pawForward * 1.4;
  const QPointF ankle = pawCentre - pawForward * 1.6 + pawUp * 1.4;
  const QPointF knee = joint(a, ankle, upper, lower, leg.bend);
  const double ra = fore ? 6.0 : 6.4, rk = fore ? 4.4 : 4.4, rf = 3.8;

  const QColor top = nearSide ? kCoat : shade(kCoat, 0.84);
  const QColor sock = nearSide ? kWhite : shade(kWhite, 0.86);
  const QBrush brush =
      linearBrush(a, leg.paw, {{0.0, top}, {0.42, top}, {0.62, sock}, {1.0, sock}});

  if (nearSide) {
    // Near legs are drawn over the body: no outline where the top of the leg grows out of it.
    g.outlineMask = g.outlineMask.united(ellipse(a, ra + 3, ra + 3).intersected(body));
  }
  if (!fore && nearSide) {
    // The thigh: a haunch over the back of the torso; round and big when sitting.
    const double h = pose.haunch;
    const double rx = t.rr * (0.78 + 0.2 * h), ry = t.rr * (0.9 + 0.08 * h);
    QTransform tt;
    tt.translate(t.rr * (0.2 - 0.15 * h), t.rr * (0.05 + 0.1 * h));
    const QTransform thighToFrame = tt * t.toFrame;
    QPainterPath thigh;
    thigh.addEllipse(QPointF(0, 0), rx, ry);
    thigh = thighToFrame.map(thigh);
    g.pieces.push_back({thigh, QBrush(kCoat)});
    g.outlineMask = g.outlineMask.united(grown(thigh, kOutline + 0.5).intersected(body));
    // A soft line along the front of the thigh.
    QPainterPath line;
    for (int i = 0; i <= 16; ++i) {
      const double ang = radians(-100 + 125.0 * i / 16);
      const QPointF q = thighToFrame.map(QPointF(rx * std::cos(ang), ry * std::sin(ang)));
      if (i == 0)
        line.moveTo(q);
      else
        line.lineTo(q);
    }
    g.details.push_back({line, Qt::NoBrush, linePen(shade(kSaddle, 0.85), 1.1)});
  }
  g.pieces.push_back({capsule(a, ra, knee, rk), brush});
  g.pieces.push_back({capsule(knee, rk, ankle, rf), brush});
  const double pawAngle = degrees(std::atan2(pawForward.y(), pawForward.x()));
  g.pieces.push_back({ellipse(pawCentre, pawRx, pawRy, pawAngle), QBrush(sock)});
  // Toes: two short lines at the front of the paw.
  if (nearSide) {
    QPainterPath toes;
    for (double k : {0.25, 0.62}) {
      const QPointF base = pawCentre + pawForward * (pawRx * k) - pawUp * (pawRy * 0.95);
      toes.moveTo(base);
      toes.lineTo(base + pawUp * 1.6);
    }
    g.details.push_back({toes, Qt::NoBrush, linePen(shade(kWhiteShade, 0.8), 0.7)});
  }
}

void addTail(Group& g, const Torso& t, const Pose& pose) {
  // A short fluffy tuft on top of the rump.
  QPainterPath p;
  p.moveTo(4, 4);
  p.cubicTo(-3, 3, -6, -4, -5, -10);
  p.quadTo(-4.5, -13.5, -1.5, -13);
  p.cubicTo(1.5, -11, 5, -5, 6.5, 1);
  p.closeSubpath();
  QTransform local;
  const QPointF base = QPointF(-t.rr * 0.78, -t.rr * 0.68);
  local.translate(base.x(), base.y());
  local.rotate(-28 + pose.tail);
  local.scale(pose.tailSize, pose.tailSize);
  const QTransform tt = local * t.toFrame;
  g.pieces.push_back(
      {tt.map(p), linearBrush({0, -12}, {0, 3}, {{0, kCream}, {0.45, kCoat}, {1, kSaddle}}, tt)});
}

void addTorso(Group& g, const Torso& t, const Pose& pose, const QTransform& head) {
  const double L = t.length, rr = t.rr, rc = t.rc;
  const QBrush coat =
      linearBrush({0, -rc}, {0, rc},
                  {{0, kSaddle}, {0.38, kCoat}, {0.8, kCoatLight}, {1, kCoatLight}}, t.toFrame);
  // The neck, from the chest to the back of the head.
  g.pieces.push_back({neckPath(t, head), coat});
  g.pieces.push_back({torsoPath(t, pose), coat});
  // Fur standing up along the back (a shake fluffs it up).
  if (pose.spiky > 0) {
    constexpr double kHeights[] = {0.7, 1.0, 0.75, 1.1, 0.85, 1.0, 0.7};
    for (int i = 0; i < 7; ++i) {
      const double x = L * (i - 0.5) / 6.0 + (i % 3) * 1.2;
      const double top = -(rr + (rc - rr) * std::clamp(x / L, 0.0, 1.0)) + 1.2;
      const double lean = (i % 2 == 0 ? -1.5 : 1.0);
      QPainterPath tuft;
      tuft.moveTo(x - 4, top + 1.5);
      tuft.quadTo(x - 1 + lean, top - 2, x + lean * 0.8,
                  top - 2.5 - 3.5 * pose.spiky * kHeights[i]);
      tuft.quadTo(x + 1.5 + lean, top - 1.5, x + 4, top + 1.5);
      tuft.closeSubpath();
      g.pieces.push_back({t.toFrame.map(tuft), QBrush(kSaddle)});
    }
  }
  // Cream fluff on the back of the thighs: the fluffy rear.
  for (auto [x, y, r] :
       {std::tuple{-0.98, 0.3, 3.9}, {-0.82, 0.64, 4.0}, {-0.5, 0.88, 3.6}, {-1.0, -0.06, 3.3}}) {
    g.pieces.push_back({ellipse(t.map(rr * x, rr * y), r, r), QBrush(kCream)});
  }
  // The white ruff on the chest, fluffy at its edge.
  for (auto [x, y, r] :
       {std::tuple{0.88, 0.1, 4.2}, {0.78, 0.5, 4.4}, {0.5, 0.84, 4.0}, {0.12, 0.98, 3.6}}) {
    g.pieces.push_back({ellipse(t.map(L + rc * x, rc * y), r, r), QBrush(kWhite)});
  }
  // White bib from the throat down the chest and along the belly.
  QPainterPath bib;
  const QPointF throat = head.map(QPointF(4, 11));
  const QPointF throatBack = head.map(QPointF(-6, 10));
  bib.moveTo(throat);
  bib.lineTo(t.map(L + rc * 1.3, -rc * 0.1));
  bib.lineTo(t.map(L + rc * 1.2, rc * 1.4));
  bib.lineTo(t.map(L * 0.25, rr * 1.6 + pose.belly));
  bib.lineTo(t.map(-rr * 0.2, rr * 1.6));
  // Seen from the side only the underside is white; on its back the whole belly shows.
  const double edge = pose.onBack ? -0.12 : 0.62;
  bib.lineTo(t.map(rr * 0.2, rr * (edge + 0.1)));
  bib.lineTo(t.map(L * 0.3, rr * edge + pose.belly * 0.5));
  bib.cubicTo(t.map(L * 0.6, rc * edge + pose.belly * 0.5),
              t.map(L - rc * 0.1, rc * (pose.onBack ? -0.12 : 0.35)),
              t.map(L + rc * 0.25, -rc * 0.05));
  bib.lineTo(throatBack);
  bib.closeSubpath();
  const QPainterPath body = bodyPath(t, pose, head);
  g.details.push_back({bib.intersected(body),
                       linearBrush(t.map(0, 0), t.map(0, rc), {{0, kWhite}, {1, kWhiteShade}}),
                       Qt::NoPen});
  // A soft fold where the haunch meets the belly.
  QPainterPath fold;
  fold.moveTo(t.map(rr * 0.9, rr * 0.45));
  fold.quadTo(t.map(rr * 1.05, rr * 0.1), t.map(rr * 0.85, -rr * 0.3));
  g.details.push_back({fold, Qt::NoBrush, linePen(shade(kSaddle, 0.9), 0.8)});
}

// The far ear is a group of its own, behind the head.
QPainterPath earPath(double scale) {
  QPainterPath p;
  p.moveTo(-8 * scale, 2 * scale);
  p.cubicTo(-9 * scale, -8 * scale, -4.5 * scale, -19 * scale, -0.8 * scale, -23 * scale);
  p.quadTo(0.6 * scale, -24.4 * scale, 1.8 * scale, -22.6 * scale);
  p.cubicTo(5 * scale, -17 * scale, 8.6 * scale, -8 * scale, 8 * scale, 2 * scale);
  p.closeSubpath();
  return p;
}

// The ears' size and set. Pack artists place hats, glasses and collars from the top of the head
// (the highest opaque row over the head) down: the eyes lie about 0.19 of the frame's height
// below it and the neck about 0.36. Ears of this length, set this low, keep the corgi's face in
// those proportions.
constexpr double kEarScale = 0.72;

QTransform earTransform(const Pose& pose, const QTransform& head, bool nearSide) {
  QTransform local;
  if (nearSide) {
    local.translate(0.5, -6.5);
    local.rotate(-10 - pose.earBack * 62 + pose.earSpread);
  } else {
    local.translate(-7.5, -5.5);
    local.rotate(-24 - pose.earBack * 56 - pose.earSpread);
  }
  local.scale(kEarScale, kEarScale);
  return local * head;
}

void addFarEar(Group& g, const Pose& pose, const QTransform& head) {
  const QTransform et = earTransform(pose, head, false);
  g.pieces.push_back({et.map(earPath(0.95)), QBrush(shade(kCoat, 0.82))});
}

QPainterPath upperSnout() {
  QPainterPath p;
  p.moveTo(1, -9);
  p.cubicTo(8, -7.5, 14, -4.6, 19.5, -2.8);
  p.cubicTo(22.8, -1.8, 24.4, 1.2, 23.2, 3.2);
  p.cubicTo(21.5, 5.2, 15, 5.6, 8, 6);
  p.lineTo(0, 6);
  p.closeSubpath();
  return p;
}

// The lower jaw turns about a hinge below the eye.
QTransform jawTransform(double open) {
  QTransform t;
  t.translate(3, 5);
  t.rotate(open * 22);
  t.translate(-3, -5);
  return t;
}

QPainterPath lowerJaw(double open) {
  QPainterPath p;
  p.moveTo(1, 5.2);
  p.lineTo(18.6, 5.0);
  p.cubicTo(19.4, 7.0, 16, 9.4, 10, 10.0);
  p.cubicTo(6, 10.4, 2, 10.4, -1, 9.2);
  p.closeSubpath();
  return jawTransform(open).map(p);
}

void addEye(Group& g, const Pose& pose, const QTransform& head) {
  const QPointF c(4.9, -4.8);
  const QPen lid = linePen(kEye, 1.25);
  QPainterPath p;
  switch (pose.eyes) {
    case Eyes::open:
    case Eyes::half: {
      g.details.push_back({head.map(ellipse(c, 3.1, 3.6, -8)), QBrush(kEye), Qt::NoPen});
      if (pose.eyes == Eyes::half) {
        QPainterPath cover = ellipse(c + QPointF(0, -3.1), 4.2, 3.2, -8);
        g.details.push_back(
            {head.map(cover.intersected(ellipse(c, 3.3, 3.8, -8))), QBrush(kCoat), Qt::NoPen});
        QPainterPath line;
        line.moveTo(c + QPointF(-3.0, 0.1));
        line.quadTo(c + QPointF(0, 0.7), c + QPointF(3.0, -0.4));
        g.details.push_back({head.map(line), Qt::NoBrush, lid});
        g.details.push_back(
            {head.map(ellipse(c + QPointF(0.9, 1.2), 0.8, 0.8)), QBrush(Qt::white), Qt::NoPen});
      } else {
        g.details.push_back(
            {head.map(ellipse(c + QPointF(1.0, -1.2), 1.15, 1.15)), QBrush(Qt::white), Qt::NoPen});
        g.details.push_back({head.map(ellipse(c + QPointF(-1.0, 1.5), 0.55, 0.55)),
                             QBrush(QColor(255, 255, 255, 180)), Qt::NoPen});
      }
      return;
    }
    case Eyes::closed:  // a relaxed lid: a curve that sags
      p.moveTo(c + QPointF(-3.0, -0.6));
      p.quadTo(c + QPointF(0, 2.2), c + QPointF(3.0, -0.9));
      break;
    case Eyes::happy:  // a happy arch
    case Eyes::wink:
      p.moveTo(c + QPointF(-3.0, 1.0));
      p.quadTo(c + QPointF(0, -3.0), c + QPointF(3.0, 0.8));
      break;
    case Eyes::squeezed:  // squeezed shut: a chevron pointing to the nose
      p.moveTo(c + QPointF(-2.4, -2.4));
      p.lineTo(c + QPointF(2.2, 0.0));
      p.lineTo(c + QPointF(-2.4, 2.2));
      break;
  }
  g.details.push_back({head.map(p), Qt::NoBrush, lid});
}

void addHead(Group& g, const Pose& pose, const QTransform& head) {
  const QBrush coat =
      linearBrush({0, -12}, {0, 12}, {{0, kSaddle}, {0.45, kCoat}, {1, kCoatLight}}, head);
  const double open = std::clamp(pose.mouth, 0.0, 1.0);
  const QTransform jawT = jawTransform(open);
  // Inside of the mouth first, so that the jaws close over it.
  if (open > 0.02) {
    QPainterPath inside;
    inside.moveTo(1, 4.6);
    inside.lineTo(21.5, 3.6);
    inside.lineTo(jawT.map(QPointF(18.8, 5.2)));
    inside.lineTo(jawT.map(QPointF(1, 5.6)));
    inside.closeSubpath();
    g.pieces.push_back({head.map(inside), QBrush(kMouth)});
  }
  const QPainterPath skull = ellipse(QPointF(-1, 0), 13.6, 12.2);
  const QPainterPath cheek = ellipse(QPointF(-6, 5.5), 9.5, 7.2, -10);
  const QPainterPath snout = upperSnout();
  const QPainterPath jaw = lowerJaw(open);
  // Fluff on the cheek: two small tufts that break the round outline.
  const QPainterPath tuft1 = ellipse(QPointF(-13.5, 4.5), 3.2, 3.0);
  const QPainterPath tuft2 = ellipse(QPointF(-10.5, 10.0), 3.4, 3.0);
  for (const auto& part : {skull, cheek, snout, tuft1}) g.pieces.push_back({head.map(part), coat});
  g.pieces.push_back({head.map(tuft2), QBrush(kWhite)});
  g.pieces.push_back({head.map(jaw), QBrush(kWhite)});

  // The near ear, on top of the head.
  const QTransform et = earTransform(pose, head, true);
  g.pieces.push_back(
      {et.map(earPath(1.0)), linearBrush({0, -22}, {0, 2}, {{0, kSaddle}, {1, kCoat}}, et)});

  const QPainterPath headShape = unite({skull, cheek, snout, tuft1, tuft2});
  // White muzzle and cheeks, with the blaze running up the bridge of the nose.
  QPainterPath white;
  white.moveTo(-14, 7);
  white.cubicTo(-8, 3.5, -2, 2.5, 3, 1.5);
  white.cubicTo(9, 0.4, 15, -0.8, 19, -1.4);
  white.lineTo(26, -4);
  white.lineTo(26, 14);
  white.lineTo(-14, 14);
  white.closeSubpath();
  QPainterPath blaze;
  blaze.moveTo(0.2, -12.5);
  blaze.cubicTo(4, -9.5, 12, -6.2, 19, -3.2);
  blaze.lineTo(19, -1.0);
  blaze.cubicTo(12, -3.6, 6, -5.4, 1.8, -8.4);
  blaze.closeSubpath();
  g.details.push_back({head.map(white.united(blaze).intersected(headShape)),
                       linearBrush({0, -4}, {0, 12}, {{0, kWhite}, {1, kWhiteShade}}, head),
                       Qt::NoPen});
  // Inner ear: pink, with a cream tuft of fur at its base.
  QPainterPath inner = earPath(0.62);
  QTransform it;
  it.translate(0.6, 0.2);
  inner = it.map(inner);
  g.details.push_back(
      {et.map(inner),
       linearBrush({0, -15}, {0, 1}, {{0, kInnerEar}, {1, shade(kInnerEar, 0.86)}}, et),
       Qt::NoPen});
  QPainterPath earFur;
  earFur.moveTo(-3.5, 1.5);
  earFur.quadTo(-2.5, -3.5, -0.5, -5.5);
  earFur.quadTo(0.5, -2.5, 1.5, -6.5);
  earFur.quadTo(2.2, -2.0, 4.2, 1.5);
  earFur.closeSubpath();
  g.details.push_back({et.map(earFur), QBrush(kCream), Qt::NoPen});

  addEye(g, pose, head);
  // Nose with a glint.
  g.details.push_back(
      {head.map(ellipse(QPointF(22.2, 0.2), 3.1, 2.5, 12)), QBrush(kNose), Qt::NoPen});
  g.details.push_back({head.map(ellipse(QPointF(21.9, -0.9), 1.0, 0.6, 12)),
                       QBrush(QColor(255, 255, 255, 150)), Qt::NoPen});
  // Mouth line: from under the nose back to a small upturned corner (a smile).
  QPainterPath mouthLine;
  if (open <= 0.02) {
    mouthLine.moveTo(21.6, 3.2);
    mouthLine.cubicTo(19, 5.8, 14, 6.4, 10.5, 5.6);
    mouthLine.quadTo(9.2, 5.2, 8.8, 4.0);
  } else {
    mouthLine.moveTo(21.6, 3.2);
    mouthLine.cubicTo(19, 5.2, 12, 5.2, 7.5, 4.8);
  }
  g.details.push_back({head.map(mouthLine), Qt::NoBrush, linePen(kOutlineColor, 0.9)});
  if (open > 0.1) {
    // The tongue lying in the open mouth.
    g.details.push_back({head.map(jawT.map(ellipse(QPointF(13.5, 4.9), 5.2, 1.5, -2))),
                         QBrush(kTongue), Qt::NoPen});
  }
  if (pose.tongue > 0.01) {
    // A tongue hanging out over the lower lip.
    const double l = 2.5 + pose.tongue * 5;
    QPainterPath tongue;
    tongue.moveTo(11.5, 4.6);
    tongue.cubicTo(11.2, 7 + l * 0.6, 12.2, 6.5 + l, 14.3, 6.4 + l);
    tongue.cubicTo(16.4, 6.3 + l, 17.4, 7 + l * 0.6, 17.0, 4.6);
    tongue.closeSubpath();
    QPainterPath crease;
    crease.moveTo(14.2, 6.2);
    crease.lineTo(14.3, 5.0 + l);
    g.details.push_back({head.map(jawT.map(tongue)), QBrush(kTongue), linePen(kTongueLine, 0.8)});
    g.details.push_back({head.map(jawT.map(crease)), Qt::NoBrush, linePen(kTongueLine, 0.6)});
  }
}

void addExtras(Figure& f, const Pose& pose, const Torso& t, const QTransform& head) {
  const double ph = pose.extraPhase;
  switch (pose.extra) {
    case Extra::none:
      return;
    case Extra::trashBag: {
      // A tied grey bag held by its knot in the mouth, swinging a little.
      const QPointF knot = head.map(QPointF(15, 6.5));
      QTransform bt;
      bt.translate(knot.x(), knot.y());
      bt.rotate(std::sin(ph * 2 * kPi) * 7);
      QPainterPath bag;
      bag.moveTo(-2.2, 3);
      bag.cubicTo(-9, 6, -12, 14, -10, 20);
      bag.cubicTo(-8, 25, 8, 25, 10, 20);
      bag.cubicTo(12, 14, 9, 6, 2.2, 3);
      bag.closeSubpath();
      QPainterPath ties;
      ties.moveTo(0, 3.5);
      ties.cubicTo(-4, -1, -5.5, -2, -3.5, -4);
      ties.moveTo(0, 3.5);
      ties.cubicTo(4, -1, 5.5, -2, 3.5, -4);
      const QBrush grey = linearBrush({-10, 8}, {10, 20},
                                      {{0, QColor(118, 126, 138)}, {1, QColor(62, 68, 78)}}, bt);
      f.extras.push_back({bt.map(bag), grey, linePen(QColor(34, 36, 42), 1.3)});
      f.extras.push_back({bt.map(ties), Qt::NoBrush, linePen(QColor(34, 36, 42), 1.6)});
      QPainterPath shine;
      shine.moveTo(-6, 11);
      shine.quadTo(-7, 15, -5.5, 19);
      f.extras.push_back({bt.map(shine), Qt::NoBrush, linePen(QColor(190, 198, 208), 1.1)});
      return;
    }
    case Extra::shakeLines:
    case Extra::waterDrops: {
      // Motion arcs beside the rump, over the back and on both sides of the head, swinging
      // with the shake.
      const QPen pen = linePen(QColor(96, 72, 60, 210), 1.4);
      const double s = ph < 0.34 ? 1 : ph < 0.67 ? 0 : -1;
      auto arc = [&](QPointF centre, double r, double a0, double a1) {
        QPainterPath path;
        for (int i = 0; i <= 10; ++i) {
          const double a = radians(a0 + s * 12 + (a1 - a0) * i / 10);
          const QPointF q = centre + r * QPointF(std::cos(a), std::sin(a));
          if (i == 0)
            path.moveTo(q);
          else
            path.lineTo(q);
        }
        f.extras.push_back({path, Qt::NoBrush, pen});
      };
      const QPointF rump = t.map(0, 0);
      arc(rump, t.rr + 8, 160, 200);
      arc(rump, t.rr + 12, 165, 195);
      const QPointF back = t.map(t.length * 0.45, 0);
      arc(back, t.rc + 10, 245, 275);
      const QPointF h = head.map(QPointF(0, -4));
      arc(h, 26, -62, -38);
      arc(h, 30, -58, -42);
      arc(h, 26, 205, 228);
      if (pose.extra == Extra::waterDrops) {
        const QColor water(130, 196, 244, 235);
        const QPen rim = linePen(QColor(46, 112, 184), 0.8);
        int i = 0;
        for (auto [x, y, ang] : {std::tuple{-0.42, -0.1, 175.0},
                                 {-0.3, -1.2, 140.0},
                                 {0.12, -2.1, 110.0},
                                 {0.5, -2.3, 85.0},
                                 {0.82, -2.1, 70.0},
                                 {1.0, 1.5, -20.0},
                                 {-0.38, 1.0, 200.0}}) {
          const double drift = std::fmod(ph + i * 0.31, 1.0) * 6;
          const QPointF d(std::cos(radians(ang)), -std::sin(radians(ang)));
          const QPointF c = t.map(t.length * x, t.rc * y) + d * drift;
          QPainterPath drop;
          drop.moveTo(0, -3.4);
          drop.cubicTo(1.7, -0.9, 2.3, 0.6, 2.1, 1.2);
          drop.cubicTo(1.7, 2.7, -1.7, 2.7, -2.1, 1.2);
          drop.cubicTo(-2.3, 0.6, -1.7, -0.9, 0, -3.4);
          QTransform dt;
          dt.translate(c.x(), c.y());
          dt.rotate(90 - ang);
          f.extras.push_back({dt.map(drop), QBrush(water), rim});
          ++i;
        }
      }
      return;
    }
    case Extra::tapNear:
    case Extra::tapFar: {
      // Little strokes around a front paw that has just come down: a drumming beat.
      const QPointF paw = (pose.extra == Extra::tapNear ? pose.nearFore : pose.farFore).paw;
      const QPen pen = linePen(QColor(84, 60, 48), 1.6);
      QPainterPath marks;
      for (auto [x0, y0, x1, y1] : {std::tuple{9.0, -1.5, 14.0, -3.0},
                                    {7.0, -8.0, 10.5, -12.0},
                                    {-6.0, -1.5, -10.5, -3.5}}) {
        marks.moveTo(paw + QPointF(x0, y0));
        marks.lineTo(paw + QPointF(x1, y1));
      }
      f.extras.push_back({marks, Qt::NoBrush, pen});
      return;
    }
    case Extra::sleepZ: {
      // Two small z's drifting up from the sleeping head.
      const QPen pen = linePen(QColor(86, 76, 104, 220), 1.3);
      const QPointF base = pose.head + QPointF(13, -27 - 3 * ph);
      for (auto [dx, dy, size] : {std::tuple{0.0, 0.0, 5.0 + ph}, {8.0, -9.0, 7.0 - ph}}) {
        const QPointF o = base + QPointF(dx, dy);
        QPainterPath z;
        z.moveTo(o);
        z.lineTo(o + QPointF(size, 0));
        z.lineTo(o + QPointF(0, size));
        z.lineTo(o + QPointF(size, size));
        f.extras.push_back({z, Qt::NoBrush, pen});
      }
      return;
    }
    case Extra::trembleLines: {
      const QPen pen = linePen(QColor(110, 86, 70, 170), 1.2);
      const double s = ph < 0.5 ? 0 : 1.5;
      QPainterPath lines;
      for (auto [x, y] : {std::pair{-0.3, -1.45}, {0.15, -1.75}}) {
        const QPointF c = t.map(t.length * x, t.rc * y) + QPointF(0, s);
        lines.moveTo(c + QPointF(-2, 2.5));
        lines.lineTo(c + QPointF(2, -2.5));
      }
      const QPointF h = head.map(QPointF(-4, -30)) + QPointF(s, 0);
      lines.moveTo(h + QPointF(2, 3));
      lines.lineTo(h + QPointF(4, -2));
      lines.moveTo(h + QPointF(7, 4));
      lines.lineTo(h + QPointF(10, 0));
      f.extras.push_back({lines, Qt::NoBrush, pen});
      return;
    }
  }
}

}  // namespace

QRectF Figure::bounds() const {
  QRectF r;
  for (const auto& g : groups) {
    for (const auto& p : g.pieces) r = r.united(p.path.boundingRect());
  }
  const double m = kOutline;
  return r.adjusted(-m, -m, m, m);
}

QRectF Figure::extentWithExtras() const {
  QRectF r = bounds();
  for (const auto& d : extras) {
    const double w = d.pen.style() == Qt::NoPen ? 0 : d.pen.widthF() / 2;
    r = r.united(d.path.boundingRect().adjusted(-w, -w, w, w));
  }
  return r;
}

QImage Figure::render(QPointF offset) const {
  QImage image(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(offset);
  const QPen outline(kOutlineColor, kOutline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  auto paintDetail = [&](const Detail& d) {
    painter.setPen(d.pen);
    painter.setBrush(d.brush);
    painter.drawPath(d.path);
  };
  for (const auto& g : groups) {
    if (g.outlineMask.isEmpty()) {
      for (const auto& p : g.pieces) painter.strokePath(p.path, outline);
    } else {
      // Outline on a layer of its own, with the masked part erased (antialiased) before it is
      // laid down.
      QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
      layer.fill(Qt::transparent);
      QPainter lp(&layer);
      lp.setRenderHint(QPainter::Antialiasing, true);
      lp.translate(offset);
      for (const auto& p : g.pieces) lp.strokePath(p.path, outline);
      lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
      lp.fillPath(g.outlineMask, Qt::black);
      lp.end();
      painter.save();
      painter.resetTransform();
      painter.drawImage(0, 0, layer);
      painter.restore();
    }
    for (const auto& p : g.pieces) painter.fillPath(p.path, p.brush);
    for (const auto& d : g.details) paintDetail(d);
  }
  for (const auto& d : extras) paintDetail(d);
  painter.end();
  return image;
}

Figure buildFigure(const Pose& pose) {
  Figure f;
  const Torso t = makeTorso(pose);
  const QTransform head = headTransform(pose);

  const QPainterPath body = bodyPath(t, pose, head);
  Group farLegs;
  addLeg(farLegs, t, pose, pose.farHind, false, false, body);
  addLeg(farLegs, t, pose, pose.farFore, true, false, body);
  f.groups.push_back(std::move(farLegs));

  Group farEar;
  addFarEar(farEar, pose, head);
  f.groups.push_back(std::move(farEar));

  if (pose.tailSize > 0) {
    Group tail;
    addTail(tail, t, pose);
    f.groups.push_back(std::move(tail));
  }

  Group torso;
  addTorso(torso, t, pose, head);
  f.groups.push_back(std::move(torso));

  Group hind;
  addLeg(hind, t, pose, pose.nearHind, false, true, body);
  f.groups.push_back(std::move(hind));

  if (pose.tummy > 0) {
    // A full round tummy, in front of the haunch.
    Group tummy;
    const QPointF c = t.map(t.length * 0.55, t.rc * 0.7);
    tummy.pieces.push_back({ellipse(c, pose.tummy, pose.tummy * 0.92),
                            linearBrush(c - QPointF(0, pose.tummy), c + QPointF(0, pose.tummy),
                                        {{0, kWhite}, {1, kWhiteShade}})});
    QPainterPath navel;
    navel.moveTo(c + QPointF(1.5, 1.5));
    navel.quadTo(c + QPointF(2.5, 2.8), c + QPointF(3.8, 2.2));
    tummy.details.push_back({navel, Qt::NoBrush, linePen(shade(kWhiteShade, 0.8), 0.8)});
    f.groups.push_back(std::move(tummy));
  }

  Group fore;
  addLeg(fore, t, pose, pose.nearFore, true, true, body);
  f.groups.push_back(std::move(fore));

  Group headGroup;
  addHead(headGroup, pose, head);
  f.groups.push_back(std::move(headGroup));

  addExtras(f, pose, t, head);
  return f;
}

}  // namespace corgigen
