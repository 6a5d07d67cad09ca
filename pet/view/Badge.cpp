/*
 * Builds the bubble's two layers once and lays them out again on each setText, measuring with the
 * same font and size the text layer draws with. Showing and placing the bubble are left to its
 * owner.
 */
#include "pet/view/Badge.h"

#include <QFontDatabase>
#include <cmath>

#include "effects/EffectColor.h"

namespace kibblet {

Badge::Badge()
    : layer(std::make_shared<layers::Layer>()), textLayer(std::make_shared<layers::TextLayer>()) {
  layer->setBackgroundColor(effects::grey(1, 0.92));
  layer->setCornerRadius(kCornerRadius);
  layer->setHidden(true);
  textLayer->setFont(font());
  textLayer->setFontSize(kFontSize);
  textLayer->setForegroundColor(effects::grey(0.15));
  textLayer->setAlignment(layers::TextAlignment::center);
  textLayer->setContentsScale(2);
  layer->addSublayer(textLayer);
}

void Badge::setText(const QString& text) {
  text_ = text;
  textLayer->setString(text);
  const layers::Size size = layers::TextLayer::measure(font(), kFontSize, text);
  // Rounding up leaves room for a fractional width: a line of 40.2 by 13.5 gets a 41 by 14 box and
  // a 55 by 20 bubble.
  const double w = std::ceil(size.width), h = std::ceil(size.height);
  textLayer->setAnchorPoint({0.5, 0.5});
  textLayer->setFrame({kPaddingX, kPaddingY, w, h});
  layer->setBounds({layer->bounds().origin, {w + 2 * kPaddingX, h + 2 * kPaddingY}});
}

const QFont& Badge::font() {
  static const QFont font = [] {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(static_cast<int>(kFontSize));
    f.setWeight(QFont::Medium);
    return f;
  }();
  return font;
}

}  // namespace kibblet
