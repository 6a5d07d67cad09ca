/*
 * Builds a small layer tree for the dancing pet: a holder near the top right of the sprite with
 * one text layer per note. Each update passes through the rebuild key, so the notes are built once
 * and then float on looping animations. The mirroring is applied again on every update that shows
 * them.
 */
#include "effects/MusicNotesEffect.h"

#include <QFontDatabase>
#include <array>

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/Shapes.h"
#include "platform/layers/TextLayer.h"

namespace kibblet {

using effects::rgb;
using layers::Path;
using layers::Rect;

namespace {

const std::array<QColor, 3>& noteColours() {
  static const std::array<QColor, 3> colours{rgb(0.55, 0.4, 0.95), rgb(0.95, 0.45, 0.65),
                                             rgb(0.3, 0.65, 0.95)};
  return colours;
}

const QString& glyph(int i) {
  static const std::array<QString, 3> glyphs{QStringLiteral("\u266A"), QStringLiteral("\u266B"),
                                             QStringLiteral("\u266A")};
  return glyphs[i];
}

}  // namespace

MusicNotesEffect::MusicNotesEffect() : layer(effects::makeEffectLayer()) {}

void MusicNotesEffect::update(bool show, bool still, bool flipped, const Rect& rect, double scale) {
  if (!show) {
    shown_.hide(*layer);
    holder_.reset();
    return;
  }
  if (shown_.show(*layer, rect, still, scale)) draw(still, rect, scale);
  // The flip is not part of the rebuild key, so a turn leaves the floating notes running. It goes
  // on the holder because the notes' own transform is animated.
  if (holder_) holder_->setTransform(layers::AffineTransform::scale(flipped ? -1 : 1, 1));
}

void MusicNotesEffect::draw(bool still, const Rect& rect, double scale) {
  const double W = rect.width(), H = rect.height();
  holder_ = effects::makeHolder({rect.minX() + 0.82 * W, rect.minY() + 0.86 * H});
  layer->addSublayer(holder_);

  const double f = 0.26 * H;
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setBold(true);
  const QColor outline = effects::outlineBrown();
  const int n = still ? 1 : 3;
  for (int i = 0; i < n; ++i) {
    auto note = std::make_shared<layers::TextLayer>();
    note->setString(glyph(i));
    note->setFont(font);
    note->setFontSize(f);
    note->setForegroundColor(noteColours()[i]);
    note->setStrokeColor(outline);
    note->setStrokeWidth(-4);
    note->setAlignment(layers::TextAlignment::center);
    note->setContentsScale(scale);
    note->setBounds({0, 0, f, 1.25 * f});
    note->setPosition({0, 0});
    if (!still) {
      const double d = H * (0.12 + 0.08 * i);
      Path rise;
      rise.moveTo({0, 0});
      // The end point comes first, then the two controls. For H = 100 the notes rise 45 and end
      // 12, 20 and 28 to the side, lingering near 0.39 d halfway up.
      rise.addCurve({d, 0.45 * H}, {0.9 * d, 0.135 * H}, {-0.2 * d, 0.315 * H});
      layers::AnimationGroup floatUp;
      floatUp.add(effects::along(rise));
      // Zero at both ends hides the jump back to the start of the path.
      floatUp.add(effects::keyframes("opacity", {0.0, 1.0, 1.0, 0.0}, {0, 0.15, 0.6, 1}));
      floatUp.add(layers::BasicAnimation("transform.scale", 0.6, 1.1));
      note->addAnimation(effects::looping(floatUp, 1.8, i * 0.6), "float");
      note->setOpacity(0);
    }
    holder_->addSublayer(note);
  }
}

}  // namespace kibblet
