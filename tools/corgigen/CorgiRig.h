// The corgi's rig: one parametric Pembroke corgi drawn with QPainterPath, so that every frame of
// the sprite sheet is the same dog. A Pose places the skeleton (hip, shoulder, head, four paws) and
// sets the expression; buildFigure turns it into outlined, filled shapes in frame pixels.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <vector>

class QPainter;

namespace corgigen {

// Frame size of the sheet in pixels; the ground is the bottom edge.
inline constexpr int kFrameWidth = 138;
inline constexpr int kFrameHeight = 92;
inline constexpr double kGround = kFrameHeight;

enum class Eyes { open, half, closed, happy, squeezed, wink };

// Little extras drawn around the dog (never used to place it on the ground).
enum class Extra { none, trashBag, shakeLines, waterDrops, trembleLines, sleepZ, tapNear, tapFar };

struct LegPose {
  QPointF paw;       // bottom centre of the paw, in frame pixels
  double bend = 1;   // side the middle joint goes to: +1 forwards, -1 backwards
  double toe = 0;    // paw rotation in degrees, positive curls the toes down and back
  double reach = 1;  // multiplies the leg's bone lengths (a stretched or tucked leg)
};

struct Pose {
  // Torso: the axis runs from the hip (centre of the rump) to the shoulder (centre of the chest).
  QPointF hip{40, 60};
  QPointF shoulder{94, 60};
  double rearRadius = 15;
  double chestRadius = 16.5;
  double arch = 0;      // raises the middle of the back (curled, cowering)
  double belly = 0;     // lowers the middle of the belly
  double tummy = 0;     // radius of a round full tummy shown in front of the haunch (0: none)
  bool onBack = false;  // belly up

  // Head: centre of the skull; the angle lifts the nose (degrees, counter-clockwise on screen).
  QPointF head{108, 40};
  double headAngle = 0;
  bool headUpsideDown = false;
  double earBack = 0;    // 0 pricked, 1 laid flat back
  double earSpread = 0;  // extra tilt between the two ears (a shake flings them apart)
  Eyes eyes = Eyes::open;
  double mouth = 0;     // 0 closed .. 1 wide open
  double tongue = 0;    // 0 none .. 1 hanging out
  double tail = 0;      // tail wag, degrees
  double tailSize = 1;  // 0 hides the tail
  double spiky = 0;     // fur standing up along the back (0..1)

  LegPose nearFore{{96, kGround}, 1};
  LegPose farFore{{90, kGround}, 1};
  LegPose nearHind{{42, kGround}, -1};
  LegPose farHind{{37, kGround}, -1};
  double haunch = 0;  // 0 standing thigh .. 1 the round haunch of a sitting dog

  Extra extra = Extra::none;
  double extraPhase = 0;  // animates the extra (0..1)
};

// One outlined part of the dog: every piece of a group is outlined first and filled after, so
// outlines show only around the group's silhouette; details are drawn over the fills.
struct Piece {
  QPainterPath path;
  QBrush brush;
};

struct Detail {
  QPainterPath path;
  QBrush brush;
  QPen pen;  // Qt::NoPen for a plain fill
};

struct Group {
  std::vector<Piece> pieces;
  std::vector<Detail> details;
  // Where the group's outline is left out: the top of a leg where it grows out of the body.
  QPainterPath outlineMask;
};

class Figure {
 public:
  std::vector<Group> groups;   // back to front
  std::vector<Detail> extras;  // in front of everything; not part of the silhouette

  // Bounds of the silhouette including its outline.
  QRectF bounds() const;
  // The silhouette's bounds together with the extras around the dog.
  QRectF extentWithExtras() const;
  // Paints the figure, moved by offset, into a transparent frame-sized image.
  QImage render(QPointF offset) const;
};

inline constexpr double kOutline = 1.7;  // visible outline width in pixels

Figure buildFigure(const Pose& pose);

}  // namespace corgigen
