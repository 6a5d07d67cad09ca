/*
 * Turns a frame number into a Pose: each row of the table in sequences() holds a callable that
 * takes k, the frame's place within its own sequence, and returns a complete pose by value. The
 * looping motions take a phase t instead, which the table's lambdas derive from k. A builder
 * starts from a default Pose or from sitting() and overwrites fields, so a later assignment wins
 * and order matters. Nothing is kept between calls. x grows towards the nose and y downwards, so
 * subtracting from y lifts a part.
 */
#include "tools/corgigen/CorgiSequences.h"

#include <cmath>

namespace corgigen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Also wraps negative input: -0.25 gives 0.75.
double frac(double x) { return x - std::floor(x); }
double smooth(double x) { return x * x * (3 - 2 * x); }
double wave(double t) { return std::sin(2 * kPi * t); }

QPointF ground(double x) { return {x, kGround}; }

// ---- Walking -------------------------------------------------------------------------------

enum class Gait { walk, tired, trash };

// One frame of the four-beat walk: near hind, near fore, far hind, far fore a quarter apart.
// A paw on the ground slides back 2 pixels a frame, matching the walking speed at 24 fps.
Pose walking(double t, Gait gait) {
  Pose p;
  const double stroke = 20;
  // Share of the cycle a paw spends on the ground. Over 16 frames the slide is 20 / 0.62 / 16,
  // about 2.02 pixels a frame, so stroke, duty and the frame count have to change together.
  const double duty = 0.62;
  const double lift = gait == Gait::tired ? 3.4 : 5.2;
  // Two bobs per cycle, as the angle makes two full turns. The 0.7 added for the shoulder makes
  // the chest move slightly ahead of the rump.
  const double bob = 0.8 * std::cos(4 * kPi * t);
  const double sag = gait == Gait::tired ? 2.0 : 0.0;
  p.hip += QPointF(0, bob + sag);
  p.shoulder += QPointF(0, 0.8 * std::cos(4 * kPi * t + 0.7) + sag * 1.2);

  auto leg = [&](double base, double phase, bool fore) {
    LegPose l;
    l.bend = fore ? 1 : -1;
    // f wraps to 0 when the paw lands, so phase 0.75 lands at t = 0.25. The landings are near hind
    // at 0, near fore at 0.25, far hind at 0.5 and far fore at 0.75.
    const double f = frac(t + phase);
    if (f < duty) {
      l.paw = ground(base + stroke * (0.5 - f / duty));
    } else {
      // The swing carries the paw from base - 10, where the slide ended, back to base + 10, where
      // it starts. Both sines are zero at those ends, so height and toe angle join the ground part
      // without a jump.
      const double q = (f - duty) / (1 - duty);
      l.paw = QPointF(base + stroke * (-0.5 + smooth(q)), kGround - lift * std::sin(kPi * q));
      l.toe = (fore ? 38 : 22) * std::sin(kPi * q);
    }
    return l;
  };
  // Only y was changed above, so the near paws swing around fixed centres, 97 and 43.
  const double fore = p.shoulder.x() + 3, hind = p.hip.x() + 3;
  p.nearHind = leg(hind, 0.0, false);
  p.nearFore = leg(fore, 0.75, true);
  p.farHind = leg(hind - 4, 0.5, false);
  p.farFore = leg(fore - 4, 0.25, true);

  const double nod = 0.8 * std::cos(4 * kPi * t + 1.2);
  p.tail = 14 * wave(t);
  // The tired and trash cases replace the wag set just above; only walk keeps it.
  switch (gait) {
    case Gait::walk:
      p.head = QPointF(108, 40 + nod);
      p.earBack = 0.05 + 0.04 * wave(2 * t);
      break;
    case Gait::tired:
      p.head = QPointF(106, 49 + nod * 0.6);
      p.headAngle = -12;
      p.earBack = 0.45;
      p.eyes = Eyes::half;
      p.mouth = 0.35;
      p.tongue = 0.9;
      p.tail = -30 + 5 * wave(t);
      break;
    case Gait::trash:
      p.head = QPointF(106, 41 + nod);
      p.headAngle = 4;
      p.mouth = 0.3;
      p.extra = Extra::trashBag;
      p.extraPhase = t;
      p.tail = 10 + 18 * wave(t);
      break;
  }
  return p;
}

// ---- Standing ------------------------------------------------------------------------------

Pose standing() { return Pose{}; }

Pose idle(double t) {
  Pose p = standing();
  // Gives 0 at t = 0, 1 at t = 0.5 and 0 again at t = 1, so the last frame leads back into the
  // first.
  const double b = 0.5 - 0.5 * std::cos(2 * kPi * t);  // breath: 0 out, 1 in
  p.shoulder += QPointF(0, -0.9 * b);
  // Grows by as much as the shoulder rises: centre plus radius stays at 76.5, so the chest swells
  // upwards while its underside keeps still.
  p.chestRadius += 0.9 * b;
  p.rearRadius += 0.3 * b;
  p.head += QPointF(0, -0.9 * b);
  p.headAngle = 1.5 * b;
  p.tail = 8 * wave(t);
  return p;
}

// k = 0 is the open-mouthed bite; k = 1 closes the mouth with the head 0.8 lower.
Pose eating(int k) {
  Pose p = standing();
  p.shoulder = QPointF(92, 64);
  p.head = QPointF(109, 75 + (k == 0 ? 0 : 0.8));
  p.headAngle = -42;
  p.earBack = 0.35;
  p.nearFore.paw = ground(101);
  p.farFore.paw = ground(93);
  p.mouth = k == 0 ? 0.55 : 0.0;
  p.eyes = Eyes::happy;
  p.tail = k == 0 ? 16 : -10;
  return p;
}

Pose shaking(int k) {
  Pose p = standing();
  // Six frames play the same three beats twice, with s going 1, 0, -1 to swing head, torso and
  // tail across. The second round, k = 3 to 5, differs only in its fur and its extra.
  const int beat = k % 3;
  const double s = beat == 0 ? 1 : beat == 1 ? 0 : -1;
  p.head = QPointF(107 - 1.5 * std::abs(s), 40 - 2 * s);
  p.headAngle = 14 * s;
  p.earSpread = beat == 1 ? 24 : 0;
  p.earBack = beat == 0 ? 0.55 : beat == 2 ? -0.15 : 0.2;
  p.eyes = Eyes::squeezed;
  p.arch = 2 * std::abs(s);
  p.shoulder += QPointF(0, -s);
  p.hip += QPointF(0, s);
  p.tail = 30 * s;
  p.nearFore.paw = ground(98);
  p.farFore.paw = ground(88);
  p.nearHind.paw = ground(44);
  p.farHind.paw = ground(34);
  p.spiky = k < 3 ? 0.5 : 1.0;
  p.extra = k < 3 ? Extra::shakeLines : Extra::waterDrops;
  // Dividing by 3.0 keeps the fraction: the phases are 0, 1/3 and 2/3, where integer division
  // would give 0 each time.
  p.extraPhase = beat / 3.0;
  return p;
}

Pose digging(int k) {
  Pose p = standing();
  p.hip = QPointF(40, 52);
  p.shoulder = QPointF(89, 66);
  p.head = QPointF(112, 66);
  p.headAngle = -40;
  p.earBack = 0.1;
  // The hip is at 52, 8 pixels above its standing height, so the hind legs get a longer reach to
  // span the gap to the ground.
  p.nearHind = {ground(44), -1, 0, 1.25};
  p.farHind = {ground(38), -1, 0, 1.25};
  // The front paws take turns: one reaches forward and rakes, the other is pulled back.
  const LegPose reach{QPointF(102, kGround - 7), 1, 45, 1.05};
  const LegPose rake{ground(96), 1, 0, 1};
  const LegPose pulled{QPointF(79, kGround - 4), 1, 70, 1};
  // The far paw runs much the same cycle as the near one, two frames later.
  switch (k) {
    case 0:
      p.nearFore = reach;
      p.farFore = pulled;
      break;
    case 1:
      p.nearFore = rake;
      p.farFore = {ground(90), 1, 0, 1};
      break;
    case 2:
      p.nearFore = pulled;
      p.farFore = {QPointF(99, kGround - 7), 1, 45, 1.05};
      break;
    default:
      p.nearFore = {ground(92), 1, 0, 1};
      p.farFore = {ground(96), 1, 0, 1};
      break;
  }
  // Even frames give 40 degrees, odd ones -10.
  p.tail = 15 + (k % 2 == 0 ? 1 : -1) * 25;
  return p;
}

Pose stretching(int k) {
  Pose p = standing();
  switch (k) {
    case 0:  // going down into the bow
      p.hip = QPointF(40, 57);
      p.shoulder = QPointF(90, 70);
      p.head = QPointF(108, 56);
      p.headAngle = 4;
      p.nearFore = {ground(110), 1, 0, 1};
      p.farFore = {ground(104), 1, 0, 1};
      p.tail = 20;
      break;
    // Shares the body and legs of the next case; only head angle, mouth and eyes depend on k.
    case 1:  // deep play bow with a yawn
    case 2:  // deep play bow, eyes shut, blissful
      p.hip = QPointF(40, 54);
      p.shoulder = QPointF(88, 77);
      p.head = QPointF(107, 66);
      p.headAngle = k == 1 ? 18 : 8;
      p.mouth = k == 1 ? 0.95 : 0;
      p.eyes = k == 1 ? Eyes::closed : Eyes::happy;
      p.earBack = 0.35;
      p.nearFore = {ground(118), 1, 0, 1.1};
      p.farFore = {ground(112), 1, 0, 1.1};
      p.nearHind.reach = 1.15;
      p.farHind.reach = 1.15;
      p.tail = 35;
      break;
    default:  // stretching a back leg out behind
      p.hip = QPointF(38, 62);
      p.shoulder = QPointF(90, 58);
      p.head = QPointF(106, 37);
      p.headAngle = 10;
      p.eyes = Eyes::half;
      p.nearHind = {QPointF(14, kGround - 3), -1, -30, 1.3};
      p.farHind = {ground(40), -1, 0, 1};
      p.tail = -10;
      break;
  }
  return p;
}

// ---- Sitting -------------------------------------------------------------------------------

Pose sitting() {
  // Shared base of sit, panting, sleepy, stuffed, drumming and posing: a change here reaches all
  // of them, except in the fields they set themselves.
  Pose p;
  p.hip = QPointF(55, 73);
  p.shoulder = QPointF(85, 54);
  p.rearRadius = 15.5;
  p.chestRadius = 15.5;
  p.haunch = 1;
  p.head = QPointF(100, 39);
  p.headAngle = 4;
  p.nearHind = {ground(72), -1, 0, 1};
  p.farHind = {ground(67), -1, 0, 1};
  p.nearFore = {ground(92), 1, 0, 1.15};
  p.farFore = {ground(86), 1, 0, 1.15};
  p.tail = -95;
  return p;
}

Pose sit(int k) {
  Pose p = sitting();
  if (k == 1) {
    p.chestRadius += 0.5;
    p.head += QPointF(0, -0.5);
    p.headAngle = 6;
    p.tail = -60;
    p.earBack = 0.08;
  }
  return p;
}

// Too hot: sitting further back in the frame, panting with the head up, so that the heat
// effect's tongue hangs from the mouth and its fan waves in front of the chest.
Pose panting(int k) {
  Pose p = sitting();
  // Joints and paws are absolute frame positions, so each one has to be moved; a paw left out
  // would stay 25 pixels ahead of its body. The head is set outright at the matching x, 100 - 25 =
  // 75.
  const QPointF back(-25, 0);
  p.hip += back;
  p.shoulder += back;
  p.nearHind.paw += back;
  p.farHind.paw += back;
  p.nearFore.paw += back;
  p.farFore.paw += back;
  p.head = QPointF(75, 34) + QPointF(0, k == 1 ? -0.5 : 0);
  p.headAngle = 6;
  p.mouth = 0.35;
  p.eyes = Eyes::half;
  p.earBack = 0.15;
  p.tail = k == 1 ? -70 : -95;
  return p;
}

Pose sleepy(int k) {
  Pose p = sitting();
  p.head = k == 0 ? QPointF(98, 42) : QPointF(97, 45);
  p.headAngle = k == 0 ? -12 : -18;
  p.earBack = k == 0 ? 0.3 : 0.42;
  p.eyes = k == 0 ? Eyes::half : Eyes::closed;
  p.mouth = k == 0 ? 0 : 0.3;
  return p;
}

Pose stuffed(int k) {
  // Leaning back on its rump, front paws resting on a round full tummy.
  Pose p = sitting();
  p.hip = QPointF(56, 74);
  p.shoulder = QPointF(78, 52);
  p.head = QPointF(92, 39);
  p.headAngle = 12;
  // The tummy's radius grows by 0.7 in the second frame, and the paws below rise by 0.6 to ride up
  // with it.
  p.tummy = k == 0 ? 13.5 : 14.2;
  p.chestRadius = 16;
  p.eyes = Eyes::happy;
  p.mouth = 0.15;
  p.tongue = 0.5 + 0.2 * k;
  p.nearHind = {ground(78), -1, 0, 1};
  p.farHind = {ground(73), -1, 0, 1};
  p.nearFore = {QPointF(93, 73 - 0.6 * k), 1, 80, 0.85};
  p.farFore = {QPointF(89, 71 - 0.6 * k), 1, 80, 0.85};
  return p;
}

// Four beats: near paw up, near tap, far paw up, far tap. A paw not set here keeps its place on
// the ground from sitting(), so each tap extra appears in the frame where the lifted paw is down
// again.
Pose drumming(int k) {
  Pose p = sitting();
  p.headAngle = -6;
  p.head = QPointF(100, 41);
  p.mouth = 0.2;
  p.tongue = 0.45;
  if (k == 0) p.nearFore = {QPointF(99, kGround - 12), 1, 55, 1.1};
  if (k == 2) p.farFore = {QPointF(104, kGround - 13), 1, 55, 1.1};
  if (k == 1) p.extra = Extra::tapNear;
  if (k == 3) p.extra = Extra::tapFar;
  p.tail = (k % 2 == 0 ? -60 : -75);
  return p;
}

Pose posing(int k) {
  Pose p = sitting();
  p.shoulder = QPointF(84, 53);
  p.head = QPointF(99, 38);
  p.headAngle = k == 0 ? 10 : 4;
  p.eyes = k == 0 ? Eyes::happy : Eyes::wink;
  p.mouth = k == 0 ? 0.45 : 0.3;
  p.tongue = k == 0 ? 0 : 0.35;
  p.nearFore = k == 0 ? LegPose{QPointF(106, 62), 1, 60, 1} : LegPose{QPointF(110, 55), 1, 75, 1};
  // Lowers the winking head from 38 to 40, so it has to follow the assignment of head above.
  if (k == 1) p.head += QPointF(0, 2);
  return p;
}

// ---- Lying ---------------------------------------------------------------------------------

Pose sleeping(int k) {
  // Curled up: a round back, the fluffy rear tucked forward, the head resting on the front paws.
  Pose p;
  // Drives all the breathing parts together: rump, chest and back swell, and the head rises by
  // 0.4, as much as the chest radius gains.
  const double b = k == 1 ? 1 : 0;  // breathing in
  p.hip = QPointF(48, 76);
  p.shoulder = QPointF(84, 79);
  p.rearRadius = 16 + 0.3 * b;
  p.chestRadius = 14 + 0.4 * b;
  p.arch = 9 + 0.8 * b;
  p.haunch = 1;
  p.nearHind = {ground(74), -1, 0, 1};
  p.farHind = {ground(68), -1, 0, 1};
  p.nearFore = {ground(116), 1, 0, 1.05};
  p.farFore = {ground(111), 1, 0, 1.05};
  p.head = QPointF(103, 77 - 0.4 * b);
  p.headAngle = -8;
  p.earBack = 0.6;
  p.eyes = Eyes::closed;
  p.tail = -70;
  p.extra = Extra::sleepZ;
  p.extraPhase = b;
  return p;
}

Pose flinching(int k) {
  Pose p;
  // The offsets are -0.8, 0.8, -0.48 and 0.48 pixels, so the shiver weakens in the second half.
  // Torso, head and all four paws take the same offset; otherwise the legs would stretch instead
  // of the dog moving as one.
  const double shiver = (k % 2 == 0 ? -0.8 : 0.8) * (k < 2 ? 1 : 0.6);
  p.hip = QPointF(46 + shiver, 71);
  p.shoulder = QPointF(88 + shiver, 73);
  p.rearRadius = 14;
  p.chestRadius = 15;
  p.arch = 5;
  p.haunch = 0.6;
  p.head = QPointF(100 + shiver, 64);
  p.headAngle = -10;
  p.earBack = 1;
  p.eyes = Eyes::squeezed;
  p.nearFore = {ground(95 + shiver), 1, 0, 0.9};
  p.farFore = {ground(89 + shiver), 1, 0, 0.9};
  p.nearHind = {ground(55 + shiver), -1, 0, 0.9};
  p.farHind = {ground(49 + shiver), -1, 0, 0.9};
  p.tail = -55;
  p.extra = Extra::trembleLines;
  p.extraPhase = k % 2 == 0 ? 0 : 0.5;
  return p;
}

Pose bellyUp(int k) {
  Pose p;
  // Tips the torso by a pixel at k = 1 and the other way at k = 3. Hip and shoulder take opposite
  // signs, and the head follows the shoulder.
  const double rock = k == 1 ? 1 : k == 3 ? -1 : 0;
  p.onBack = true;
  p.hip = QPointF(46, 75 - rock);
  p.shoulder = QPointF(88, 75 + rock);
  p.rearRadius = 15.5;
  p.chestRadius = 16;
  p.head = QPointF(110, 74 + rock);
  p.headAngle = 25;
  p.earBack = 1.0;
  p.eyes = Eyes::happy;
  p.mouth = 0.5;
  p.tongue = 0.6;
  p.haunch = 0.3;
  p.tailSize = 0;
  // Raises the near fore paw from 45 to 43 in all frames but the first. Without it k = 2 would
  // repeat k = 0, as rock is 0 in both.
  const double kick = k == 0 ? 0 : 1;
  // The legs point up, so the paws lie above the torso's 75 and the bend signs are the reverse of
  // a standing dog's.
  p.nearFore = {QPointF(97 + 3 * rock, 45 - 2 * kick), -1, 60, 1};
  p.farFore = {QPointF(90 - 2 * rock, 48), -1, 60, 1};
  p.nearHind = {QPointF(58 - 3 * rock, 44 + 2 * kick * rock), 1, -30, 1};
  p.farHind = {QPointF(49 + 2 * rock, 47), 1, -30, 1};
  return p;
}

// ---- In the air ----------------------------------------------------------------------------

Pose leaping() {
  // All four paws stay above the ground at 92, the front ones stretched ahead and the hind ones
  // trailing behind the hip.
  Pose p;
  p.hip = QPointF(38, 56);
  p.shoulder = QPointF(90, 49);
  p.head = QPointF(106, 30);
  p.headAngle = 12;
  p.earBack = 0.55;
  p.eyes = Eyes::happy;
  p.mouth = 0.5;
  p.tongue = 0.4;
  p.nearFore = {QPointF(112, 72), 1, 70, 1};
  p.farFore = {QPointF(106, 75), 1, 70, 1};
  p.nearHind = {QPointF(16, 82), -1, -40, 1.1};
  p.farHind = {QPointF(22, 84), -1, -40, 1.1};
  p.tail = 25;
  return p;
}

Pose celebrating(int k) {
  Pose p;
  p.eyes = Eyes::happy;
  p.mouth = 0.75;
  p.tongue = 0.5;
  if (k == 0) {  // going up: front paws thrown up, hind legs pushing off
    p.hip = QPointF(44, 64);
    p.shoulder = QPointF(88, 44);
    p.head = QPointF(101, 31);
    p.headAngle = 18;
    p.earBack = 0.3;
    p.nearFore = {QPointF(108, 44), 1, 80, 1};
    p.farFore = {QPointF(104, 50), 1, 80, 1};
    // 92 equals kGround, so the hind paws still touch here; in the other frame all four stop 4 or
    // 6 pixels short of it.
    p.nearHind = {QPointF(34, 92), -1, -20, 1.15};
    p.farHind = {QPointF(40, 92), -1, -20, 1.15};
    p.tail = 30;
  } else {  // coming down: legs reaching for the ground
    p.hip = QPointF(40, 60);
    p.shoulder = QPointF(92, 56);
    p.head = QPointF(107, 35);
    p.headAngle = 8;
    p.earBack = -0.1;
    p.nearFore = {QPointF(104, 88), 1, 10, 1.05};
    p.farFore = {QPointF(98, 86), 1, 10, 1.05};
    p.nearHind = {QPointF(34, 88), -1, -10, 1.05};
    p.farHind = {QPointF(30, 86), -1, -10, 1.05};
    p.tail = -20;
  }
  return p;
}

}  // namespace

// The table is built once, on the first call, and later calls return the same object. Ranges must
// not overlap and must stay below kFrameCount: bellyRub takes 106 to 109, the last of 110 frames.
// Indices in no range, such as 22, belong to no sequence. A lambda's divisor must match its row's
// count: walk ends at t = 15/16, and one more step would repeat the pose at 0.
const std::vector<Sequence>& sequences() {
  static const std::vector<Sequence> all = {
      {"walk", 0, 16, 24, [](int k) { return walking(k / 16.0, Gait::walk); }},
      {"idle", 16, 6, 6, [](int k) { return idle(k / 6.0); }},
      {"sit", 23, 2, 2, sit},
      {"hot", 25, 2, 2, panting},
      {"sleepy", 27, 2, 2, sleepy},
      {"stuffed", 35, 2, 2, stuffed},
      {"eat", 39, 2, 5, eating},
      {"sleep", 42, 2, 1, sleeping},
      {"jump", 44, 1, 1, [](int) { return leaping(); }},
      {"celebrate", 47, 2, 4, celebrating},
      {"tiredWalk", 50, 16, 12, [](int k) { return walking(k / 16.0, Gait::tired); }},
      {"takeOutTrash", 66, 16, 36, [](int k) { return walking(k / 16.0, Gait::trash); }},
      {"shakeOff", 82, 6, 6, shaking},
      {"drum", 88, 4, 6, drumming},
      {"pose", 92, 2, 1, posing},
      {"dig", 94, 4, 8, digging},
      {"stretch", 98, 4, 2, stretching},
      {"flinch", 102, 4, 2, flinching},
      {"bellyRub", 106, 4, 8, bellyUp},
  };
  return all;
}

}  // namespace corgigen
