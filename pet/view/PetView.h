#pragma once
// One pet on screen. Its owner (the overlay controller) sizes the view to cover its window,
// hands it the walkway, the dock's edge, the signals, the pack, the size scale and where the
// window and its screen are; the view draws the pet over the dock, runs the pet's behaviour on a
// self-paced frame loop, speaks in a bubble, handles the mouse and reports back only through its
// callbacks.
//
// Coordinates: the view's own are points with y up and the origin at the bottom left of the view
// (which is the bottom left of its window); screen points are the desktop's model coordinates
// (y up, origin at the bottom left of the primary screen). Without a window a screen point is
// used as a view point unchanged. Brain positions, tracks and speeds are unscaled pet points;
// view coordinates are scaled points.
//
// Everything runs on the main thread. Changing the brain from outside follows one protocol:
// step() so the brain is current, the change, render(), and startLoop() when the view is active.
// Every task the view starts (the frame loop, the bubble's, the squint's, fireworks and confetti)
// ends silently once the view is gone.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Care.h"
#include "core/Holiday.h"
#include "core/PetPack.h"
#include "core/PetSignals.h"
#include "effects/BallEffect.h"
#include "effects/BathEffect.h"
#include "effects/BatsEffect.h"
#include "effects/BeachballEffect.h"
#include "effects/ButterflyEffect.h"
#include "effects/CakeEffect.h"
#include "effects/CameraFlash.h"
#include "effects/ConfettiEffect.h"
#include "effects/DigEffect.h"
#include "effects/DiyaEffect.h"
#include "effects/DizzyStarsEffect.h"
#include "effects/DriveEffect.h"
#include "effects/DugUpFileEffect.h"
#include "effects/DustPuff.h"
#include "effects/FireworksEffect.h"
#include "effects/HeadphonesEffect.h"
#include "effects/HeartsEffect.h"
#include "effects/HeatEffect.h"
#include "effects/HolidayHatEffect.h"
#include "effects/JuggleEffect.h"
#include "effects/KeycapEffect.h"
#include "effects/LeashEffect.h"
#include "effects/LightningEffect.h"
#include "effects/MusicNotesEffect.h"
#include "effects/OfflineEffect.h"
#include "effects/OutfitEffect.h"
#include "effects/PillowEffect.h"
#include "effects/ShoutEffect.h"
#include "effects/SniffEffect.h"
#include "effects/TreatEffect.h"
#include "effects/TrickEffect.h"
#include "effects/VisitorEffect.h"
#include "effects/WaterBowlEffect.h"
#include "monitors/DriveKind.h"
#include "pet/BellyRub.h"
#include "core/Outfit.h"
#include "pet/PetBrain.h"
#include "pet/PetTask.h"
#include "pet/PointerChase.h"
#include "pet/TaskBar.h"
#include "pet/Trick.h"
#include "pet/VisitorKind.h"
#include "pet/view/Badge.h"
#include "pet/view/PetViewServices.h"
#include "pet/view/SpriteFrames.h"
#include "pet/view/WalkwayTransition.h"
#include "platform/PollLoop.h"
#include "platform/layers/Geometry.h"
#include "platform/layers/Layer.h"
#include "stage/DockEdge.h"
#include "stage/Walkway.h"

namespace kibblet {

class PetView final {
 public:
  // A line to say when the pet arrives at a bouncing icon.
  struct ArrivalLine {
    QString text;
    double seconds = 0;
  };

  // An item laid on the dock's edge (placeOnEdge).
  struct EdgePlacement {
    bool flipped = false;
    layers::Point centre;
    double angle = 0;
  };

  // The walls and ceiling of a throw, in unscaled pet points of the walkway.
  struct ThrowRoom {
    ClosedRange walls;
    double ceiling = 0;
  };

  // A new view: inactive, unplaced and never drawn. `startProgress` is where the pet first
  // stands, as a fraction of its track. The owner's first layout sets the size, the scale and
  // the walkway (which places the brain and draws it) and activates the view.
  PetView(PetPack pack, double startProgress, const PetViewServices& services);
  ~PetView();
  PetView(const PetView&) = delete;
  PetView& operator=(const PetView&) = delete;

  // ---- Callbacks: each optional, called synchronously on the main thread ----

  std::function<void()> onPetMoved;                     // the sprite moved or was resized
  std::function<void(Care)> onCare;                     // care was given
  std::function<void(layers::Point)> onContextClick;    // context click, at this screen point
  std::function<void(const PetTask&)> onTask;           // a task button was pressed
  std::function<void(PetState)> onStateEntered;         // an active pet entered a state
  std::function<void()> onBonked;                       // the ball hit the pet's head
  std::function<void()> onNeedsRoomChanged;             // needsRoom() changed

  // ---- The view and its window ----

  // The view's root layer; the owner adds it to its window's layer tree.
  const std::shared_ptr<layers::Layer>& layer() const { return root_; }
  // The view's size in points; it covers its window.
  layers::Size size() const { return root_->bounds().size; }
  void setSize(layers::Size size);
  // Where the view's window lies on the desktop (screen points); none without a window.
  const std::optional<layers::Rect>& windowFrame() const { return windowFrame_; }
  void setWindowFrame(const std::optional<layers::Rect>& frame) { windowFrame_ = frame; }
  // The frame of the window's screen (screen points); none without a window or screen.
  const std::optional<layers::Rect>& screenFrame() const { return screenFrame_; }
  void setScreenFrame(const std::optional<layers::Rect>& frame) { screenFrame_ = frame; }
  // The window's backing scale changed (none: no window, which counts as 2): the bubble's text
  // and the task icons follow it.
  void backingPropertiesChanged(std::optional<double> windowScale);
  double backingScale() const;

  // Screen points into the view and back.
  layers::Point fromScreen(layers::Point p) const;
  layers::Point toScreen(layers::Point p) const;

  // ---- Properties the owner sets ----

  bool isActive() const { return isActive_; }
  // Activating starts the frame loop with a fresh time base; deactivating lands a carried pet,
  // ends a tug, lets go of a held ball and stops the loop.
  void setActive(bool active);

  const PetPack& pack() const { return pack_; }
  // Every assignment re-sizes the sprite, re-places and redraws the pet.
  void setPack(PetPack pack);

  double sizeScale() const { return sizeScale_; }
  void setSizeScale(double scale);

  const PetSignals& petSignals() const { return signals_; }
  // New signals on an active view step it and restart its loop at once.
  void setPetSignals(const PetSignals& petSignals);

  const std::optional<Holiday>& holiday() const { return holiday_; }
  void setHoliday(const std::optional<Holiday>& holiday);
  const std::optional<Outfit>& outfit() const { return outfit_; }
  void setOutfit(const std::optional<Outfit>& outfit);
  bool isBirthday() const { return isBirthday_; }
  void setBirthday(bool birthday);

  // The task bar may show (the pointer is over the pet).
  bool showsTasks() const { return showsTasks_; }
  void setShowsTasks(bool shows);

  bool chasesPointer() const { return chasesPointer_; }
  void setChasesPointer(bool chases) { chasesPointer_ = chases; }
  bool acceptsFiles() const { return acceptsFiles_; }
  void setAcceptsFiles(bool accepts) { acceptsFiles_ = accepts; }

  // The squint of a Light appearance: the owner sets it, redraws and starts the timeout.
  bool isSquinting() const { return isSquinting_; }
  void setSquinting(bool squinting) { isSquinting_ = squinting; }
  // Replaces the squint's timeout with a new one that ends the squint after 6 s.
  void startSquintTimeout();
  void stopSquinting();

  // ---- The brain and its walkway ----

  PetBrain& brain() { return brain_; }
  const PetBrain& brain() const { return brain_; }
  bool isPlaced() const { return isPlaced_; }

  // A new walkway (view coordinates) on `edge`; animated (a hop to the new line) only when asked
  // for, active, not reducing motion, not carried or falling, on the same edge, and when the
  // walkway moved across the dock.
  void setWalkway(DockEdge edge, bool animated, const Walkway& walkway);
  const Walkway& walkway() const { return walkway_; }
  DockEdge edge() const { return edge_; }
  const std::optional<WalkwayTransition>& transition() const { return transition_; }
  // The walkway to draw on: interpolated while a move runs.
  Walkway currentWalkway() const;
  // Fits the brain's track to the walkway and the pet's size.
  void placeBrain();

  // ---- The frame loop ----

  // Cancels the running loop, if any, and starts a new one (its first turn on the next turn of
  // the event loop).
  void startLoop();
  bool isLoopRunning() const { return loop_.isRunning(); }
  // One turn of the loop; returns the seconds to sleep before the next.
  double tick();
  // Advances the brain by the time since the previous step and redraws.
  void step();
  // The sleep after a turn, for the current state.
  double nextFrameDelay() const;

  // The pet needs the whole screen for a while: carried, falling, a ball in the user's hand or
  // flung between the screen's sides.
  bool needsRoom() const;
  // Places the task bar and the bubble above the pet.
  void layoutOverlays();

  // ---- Drawing ----

  void render();
  // The state whose animation shows.
  PetState displayedState() const;
  // The dock edge's turn, then the facing flip.
  layers::AffineTransform baseTransform() const;
  bool isFlipped() const { return isFlipped(brain_.facing); }
  void updateSway(double dt);
  void landingDust();
  // The head anchor of a frame (unit coordinates of the sprite, y up); cached per frame.
  std::optional<layers::Point> headCrown(const std::shared_ptr<const QImage>& image);
  std::optional<effects::LightningEffect::Mode> lightningMode() const;
  std::optional<BallEffect::Placement> ballPlacement(std::optional<layers::Point> anchor) const;
  std::optional<layers::Point> butterflyPlacement() const;
  layers::Point visitorPoint(double along, double height) const;
  void valentineHearts();
  void halloweenBats();

  // The head anchor of a frame image: the top of the head found by its alpha, in unit
  // coordinates of the frame with y up; none for an empty frame or one without a head.
  static std::optional<layers::Point> findHeadCrown(const QImage& image);
  // An item `width` long and `height` tall laid on the dock's edge at `progress` of the walkway
  // and lifted `lift` away from the dock.
  static EdgePlacement placeOnEdge(DockEdge edge, bool flipped, double width, double height,
                                   const Walkway& walkway, double progress, double lift);

  // ---- Actions (the brain decides or refuses; refusals are silent) ----

  void giveTreat();
  void throwBall();
  void giveBath();
  bool showButterfly();
  void doTrick(Trick trick);
  void jump();
  void drinkWater(const std::optional<QString>& line = std::nullopt);
  void bedtime(const std::optional<QString>& line = std::nullopt);
  void startLeash();
  void startDigging();
  void feed(bool notify);
  void previewChase();
  bool visit(VisitorKind kind);
  void celebrate(const QString& line);
  void wave(const std::optional<QString>& line = std::nullopt);
  void takeOutTrash();
  void trotToBadge(double fraction);
  void sniffDrive(DriveKind kind, const std::optional<QString>& line, double fraction);
  void trotToBounce(double fraction, const std::optional<ArrivalLine>& line);
  void finishScreenshot(bool taken);
  void launchFireworks(int count, const std::optional<std::vector<QColor>>& palette);
  void launchConfetti(int count);

  // ---- The speech bubble ----

  // Shows `text` for `seconds`; a newer line replaces it at once with its own time.
  void say(const QString& text, double seconds);
  // Hides the bubble only while it shows exactly `text`.
  void hideBubbleIfShowing(const QString& text);
  // The bubble shows exactly `text` (false for none).
  bool isShowingLine(const std::optional<QString>& text) const;
  const Badge& bubble() const { return bubble_; }

  // ---- The mouse (view points unless said otherwise) ----

  // Whether a press at `point` belongs to the pet: the sprite, a task button, or the ball at its
  // paws or in its mouth (grown by 6 points). Everything else falls through.
  bool hitTest(layers::Point point) const;
  // What the window must let through to the view: the sprite's frame, the task bar's while it
  // shows, and the balls' grown frames while they show.
  std::vector<layers::Rect> hitAreas() const;
  void mouseDown(layers::Point point, bool control);
  void mouseDragged(layers::Point point);
  void mouseUp(layers::Point point);
  void rightMouseDown(layers::Point point);
  // The pointer moved somewhere on the desktop (screen point): petting and the pointer chase.
  void pointerMoved(layers::Point screenPoint);
  // The sprite's frame, with the task bar's while the bar shows.
  layers::Rect interactiveFrame() const;
  // A press is in progress, the pet is carried or tugging, or the user holds the ball.
  bool isGrabbing() const;
  void setHoveredTask(const std::optional<PetTask>& task);
  const std::optional<PetTask>& hoveredTask() const { return hoveredTask_; }

  // Files dragged over the view: whether a drop at `point` would be taken (the view accepts
  // files, there is at least one local file, and the point is on the sprite).
  bool acceptsDrop(layers::Point point, const QStringList& localFiles) const;
  // A drop: the pet eats once, whatever the number of files. The files are never opened, read,
  // moved or changed.
  bool performDrop(layers::Point point, const QStringList& localFiles);

  // Pieces of the mouse handling, also run by the frame loop and the brain's step.
  bool startTug();
  void endTug();
  void userWonTug();
  void pickUp();
  void drop();
  void bonk();
  void showDizzyStars();
  void grabBall();
  void dragBall();
  void releaseBall();
  std::optional<ThrowRoom> throwRoom(double radius) const;

  const std::optional<layers::Point>& pressPoint() const { return pressPoint_; }
  bool isHoldingBall() const { return isHoldingBall_; }

  // ---- Parts the owner reads ----

  const layers::Layer& sprite() const { return *sprite_; }
  TaskBar& taskBar() { return taskBar_; }
  const TaskBar& taskBar() const { return taskBar_; }
  effects::KeycapEffect& keycaps() { return keycaps_; }
  effects::CameraFlash& cameraFlash() { return cameraFlash_; }
  const BallEffect& ball() const { return ball_; }
  const ButterflyEffect& butterfly() const { return butterfly_; }
  const effects::VisitorEffect& visitorEffect() const { return visitorEffect_; }
  const std::shared_ptr<const QImage>& shownImage() const { return shownImage_; }
  std::optional<PetState> drawnState() const { return drawnState_; }
  double sway() const { return sway_; }
  double fallOffset() const { return fallOffset_; }

  // The bubble's typeface (the system font at 11 points, medium).
  static const QFont& bubbleFont() { return Badge::font(); }

 private:
  // Walkway coordinates of a view point, in unscaled pet points.
  double alongOf(layers::Point p) const;
  double heightOf(layers::Point p) const;
  double pointerAlongWalkway() const;
  layers::Point mouseLocation() const;
  bool isLeftButtonDown() const;
  bool isFlipped(PetFacing facing) const;
  double petLength() const { return pack_.size.width(); }
  double petHeight() const { return pack_.size.height(); }
  double burstScale() const;
  layers::Rect spriteRect() const { return sprite_->bounds(); }
  double seconds() const;  // since chaseStart
  void restartLoopIfActive();
  void reportRoom();
  void resizeSprite();
  void applyFilters();
  bool isFree() const;
  bool enterIfFree(PetState state, double seconds);
  void enterSaying(const std::optional<QString>& line, PetState state, double duration,
                   double bubbleSeconds);
  double trotTarget(double fraction) const;
  void petting(layers::Point p);
  bool isOnPawBall(layers::Point p) const;
  bool isOnMouthBall(layers::Point p) const;
  std::optional<layers::Rect> heldBallArea(bool atPaws) const;
  void enterState(PetState state);
  void updateEffects();
  // Runs fn after `seconds` unless the view is gone first (and, for `unlessCancelled`, unless the
  // handle was cancelled).
  platform::TaskHandle later(double seconds, bool unlessCancelled, std::function<void()> fn);

  PetViewServices services_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::optional<PetState> drawnState_;
  bool chasesPointer_ = false;
  PointerChase chase_;
  BellyRub rub_;
  std::optional<layers::Rect> rubArea_;
  double chaseStart_;
  std::optional<Holiday> holiday_;
  std::optional<Outfit> outfit_;
  bool isBirthday_ = false;
  bool acceptsFiles_ = true;
  bool isActive_ = false;
  PetSignals signals_;

  std::shared_ptr<layers::Layer> root_;
  std::shared_ptr<layers::Layer> sprite_;
  effects::LightningEffect lightning_;
  effects::KeycapEffect keycaps_;
  effects::CameraFlash cameraFlash_;
  effects::DustPuff dustPuff_;
  HeatEffect heat_;
  OfflineEffect offline_;
  HeadphonesEffect headphones_;
  MusicNotesEffect notes_;
  LeashEffect leash_;
  SniffEffect sniff_;
  DriveEffect drive_;
  std::optional<DriveKind> sniffedDrive_;
  std::optional<QString> driveLine_;
  DigEffect dig_;
  DugUpFileEffect dugUpFile_;
  BeachballEffect beachball_;
  JuggleEffect juggling_;
  HolidayHatEffect hat_;
  OutfitEffect outfitPiece_;
  effects::FireworksEffect fireworks_;
  effects::BatsEffect bats_;
  effects::HeartsEffect hearts_;
  effects::DiyaEffect diya_;
  effects::CakeEffect cake_;
  TreatEffect treat_;
  BathEffect bath_;
  ButterflyEffect butterfly_;
  TrickEffect trick_;
  WaterBowlEffect waterBowl_;
  PillowEffect pillow_;
  effects::VisitorEffect visitorEffect_;
  ShoutEffect shout_;
  OutfitEffect shades_;
  bool isSquinting_ = false;
  platform::TaskHandle shadesTimeout_;
  effects::ConfettiEffect confetti_;
  BallEffect ball_;
  effects::DizzyStarsEffect dizzy_;
  int shownBonks_ = 0;
  std::unordered_map<const QImage*, std::optional<layers::Point>> headCrowns_;
  Badge bubble_;
  TaskBar taskBar_;
  std::optional<PetTask> hoveredTask_;
  bool wasDizzy_ = false;
  std::optional<QString> taskReply_;
  PetPack pack_;
  SpriteFrames frames_;
  std::shared_ptr<const QImage> shownImage_;
  PetBrain brain_{0.0, 0.0};
  double startProgress_;
  bool isPlaced_ = false;
  Walkway walkway_;
  std::optional<WalkwayTransition> transition_;
  DockEdge edge_ = DockEdge::bottom;
  PollLoop loop_;
  std::optional<layers::Point> pressPoint_;
  bool pressedOnTail_ = false;
  bool pressedOnMouthBall_ = false;
  bool isHoldingBall_ = false;
  struct TrailSample {
    double time = 0;
    layers::Point point;
  };
  std::vector<TrailSample> ballTrail_;
  layers::Point grab_;
  double sway_ = 0;
  double pointerSpeed_ = 0;
  std::optional<layers::Point> lastPointer_;
  double fallOffset_ = 0;
  bool reportedNeedsRoom_ = false;
  platform::TaskHandle bubbleTimeout_;
  std::optional<double> lastStep_;
  double sizeScale_ = 1;
  bool showsTasks_ = false;
  bool previewingChase_ = false;
  std::optional<ArrivalLine> arrivalLine_;

  std::optional<layers::Rect> windowFrame_;
  std::optional<layers::Rect> screenFrame_;
  std::optional<double> windowScale_;
};

}  // namespace kibblet
