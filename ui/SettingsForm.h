#pragma once
// The grouped forms of the Settings window: a scrolling page of sections, each a header, a
// rounded box of rows with a thin line between neighbours, and an optional footer. A row holds
// a label on the left and its controls on the right.
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

namespace kibblet {

class FormSection final : public QWidget {
 public:
  static constexpr double kCornerRadius = 8;
  static constexpr int kRowInsetX = 12;
  static constexpr int kRowInsetY = 8;

  // With no title the section has no header.
  explicit FormSection(const QString& title = {}, QWidget* parent = nullptr);

  // Adds a row to the box; hidden rows take no room and get no line.
  void addRow(QWidget* row);
  // The widget under the box (a caption or a label with an icon).
  void setFooter(QWidget* footer);

  QString title() const { return header_->text(); }
  QWidget* box() const { return box_; }
  // The rows in order, shown or not.
  QList<QWidget*> rows() const;
  QWidget* footer() const { return footer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* header_;
  QWidget* box_;
  QVBoxLayout* rows_;
  QWidget* footer_ = nullptr;
  QVBoxLayout* outer_;
};

// A label and, right-aligned beside it, its controls.
class FormRow final : public QWidget {
 public:
  explicit FormRow(QWidget* label, QWidget* control = nullptr, QWidget* parent = nullptr);
  void addControl(QWidget* control);
  QWidget* label() const { return label_; }

 private:
  QWidget* label_;
  QHBoxLayout* controls_;
};

// A scrolling page of sections with the window's margins.
class FormPage : public QScrollArea {
 public:
  explicit FormPage(QWidget* parent = nullptr);
  void addSection(FormSection* section);
  QWidget* content() const { return content_; }

 private:
  QWidget* content_;
  QVBoxLayout* sections_;
};

// A caption-sized line in the secondary colour with a leading symbol, for footers and warnings.
class IconCaption final : public QWidget {
 public:
  IconCaption(const QString& symbol, const QColor& symbolColor, const QString& text,
              QWidget* parent = nullptr);
  QString text() const { return text_->text(); }
  void setText(const QString& text) { text_->setText(text); }
  QLabel& label() const { return *text_; }

 private:
  QLabel* text_;
};

}  // namespace kibblet
