#pragma once
// The label of a settings row: a small coloured badge with a white glyph, the row's title and,
// when there is one, a caption under it that wraps over as many lines as it needs.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/SettingsPalette.h"

namespace kibblet {

// A 22 x 22 rounded badge filled with a gradient of its colour, holding a white glyph: the
// built-in image of that name (fitted to 15 x 15) or else the symbol (12 pt). It is decoration:
// the row's text speaks for it.
class SettingIcon final : public QWidget {
 public:
  static constexpr int kSize = 22;
  static constexpr int kImageSize = 15;
  static constexpr int kSymbolSize = 16;  // the symbol's em square; its glyph is about 12 px
  static constexpr double kCornerRadius = 6;

  SettingIcon(QString symbol, QColor color, QWidget* parent = nullptr);

  const QString& symbol() const { return symbol_; }
  const QColor& color() const { return color_; }

  // The built-in image named `name` (for example "CorgiSilhouette"), when there is one.
  static std::optional<QString> imagePath(const QString& name);

  QSize sizeHint() const override { return {kSize, kSize}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString symbol_;
  QColor color_;
};

class SettingLabel final : public QWidget {
 public:
  SettingLabel(const QString& title, const std::optional<QString>& detail, const QString& symbol,
               PaletteColor color, QWidget* parent = nullptr);

  QString title() const { return title_->text(); }
  // None while hidden.
  std::optional<QString> detail() const;
  void setDetail(const std::optional<QString>& detail);
  void setTitle(const QString& title) { title_->setText(title); }
  SettingIcon& icon() const { return *icon_; }

 private:
  SettingIcon* icon_;
  QLabel* title_;
  QLabel* detail_;
};

}  // namespace kibblet
