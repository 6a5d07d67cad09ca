#pragma once
// The cards of the Pets tab: a pet's preview picture, the current pet's card with its name
// field, a pet's tile in the grid, and the coming-soon tile that ends the grid.
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/PetLibrary.h"
#include "ui/PetTile.h"

namespace kibblet {

// A pet's picture fitted into its box: pixel art without smoothing, other pets smoothed; a paw
// print when there is no picture.
class PetPreview final : public QWidget {
 public:
  static constexpr const char* kPlaceholderSymbol = "pawprint.fill";

  PetPreview(QSize size, QWidget* parent = nullptr);
  void setImage(std::optional<QImage> image, bool isPixelArt);
  bool hasImage() const { return bool(image_); }
  bool isPixelArt() const { return isPixelArt_; }
  // Where the picture is drawn: fitted into the box, centred.
  QRectF imageRect() const;

  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize size_;
  std::optional<QImage> image_;
  bool isPixelArt_ = false;
};

class CurrentPetCard final : public QWidget {
 public:
  // `setName` gets the field's text at every change, already cut to 24 characters.
  CurrentPetCard(std::function<void(const QString&)> setName, QWidget* parent = nullptr);

  // The chosen pet and its stored name; the field keeps what the user is typing while it has
  // the focus.
  void setModel(const CurrentPetModel& model, const QString& storedName);

  QLineEdit& nameField() const { return *name_; }
  PetPreview& preview() const { return *preview_; }
  // None while hidden.
  std::optional<QString> caption() const;

 private:
  std::function<void(const QString&)> setName_;
  PetPreview* preview_;
  QLineEdit* name_;
  QLabel* caption_;
};

class PetCard final : public QAbstractButton {
 public:
  static constexpr double kCornerRadius = 10;

  PetCard(PetLibrary::Entry entry, std::function<void()> choose, QWidget* parent = nullptr);

  const PetLibrary::Entry& entry() const { return entry_; }
  bool isChosen() const { return isChosen_; }
  void setChosen(bool chosen);
  bool isHovered() const { return isHovered_; }

  // The card's fill and border for its state.
  static QColor fill(const QPalette& palette, bool chosen, bool hovered);
  static double borderWidth(bool chosen) { return chosen ? 2 : 1; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  PetLibrary::Entry entry_;
  bool isChosen_ = false;
  bool isHovered_ = false;
  PetPreview* preview_;
  QLabel* name_;
  QLabel* subtitle_;
};

class ComingSoonCard final : public QWidget {
 public:
  explicit ComingSoonCard(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kibblet
