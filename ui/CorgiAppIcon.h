#pragma once
// Kibblet's application icon at a given size: the built-in AppIcon image, or else the
// application's window icon, scaled smoothly to fill the square. It is decoration only, so it
// says nothing to a screen reader.
#include <QIcon>
#include <QWidget>

namespace kibblet {

class CorgiAppIcon final : public QWidget {
 public:
  static constexpr const char* kIconPath = ":/kibblet/icons/AppIcon.svg";

  explicit CorgiAppIcon(int size, QWidget* parent = nullptr);

  // The built-in icon when it is compiled in, else the application's icon (maybe null).
  static QIcon icon();
  bool hasIcon() const { return !icon_.isNull(); }

  QSize sizeHint() const override { return {size_, size_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int size_;
  QIcon icon_;
};

}  // namespace kibblet
