/*
 * Answers every question about a button from one table row, so its link, title, symbol and colour
 * stay together.
 */
#include "widget/WidgetAction.h"

namespace kibblet {

namespace {

struct ActionRow {
  const char* url;
  const char* title;
  const char* icon;
  double red, green, blue;
};

const ActionRow& row(WidgetAction action) {
  // The enum value is the index, so rows must keep the order of WidgetAction: butterfly is 3 and
  // reads the fourth row.
  static constexpr ActionRow kRows[] = {
      {"kibblet://treat", "Give a Treat", "fork.knife", 0.96, 0.64, 0.36},
      {"kibblet://ball", "Throw a Ball", "tennisball.fill", 0.6, 0.76, 0.3},
      {"kibblet://bath", "Give a Bath", "bathtub.fill", 0.45, 0.72, 0.82},
      {"kibblet://butterfly", "Call a Butterfly", "ladybug.fill", 0.91, 0.76, 0.36},
  };
  return kRows[static_cast<int>(action)];
}

}  // namespace

QUrl url(WidgetAction action) {
  // Strict parsing turns a malformed link into an invalid QUrl instead of repairing it.
  return QUrl(QString::fromLatin1(row(action).url), QUrl::StrictMode);
}

QString title(WidgetAction action) { return QString::fromLatin1(row(action).title); }

QString icon(WidgetAction action) { return QString::fromLatin1(row(action).icon); }

QColor tint(WidgetAction action) {
  const ActionRow& r = row(action);
  return QColor::fromRgbF(float(r.red), float(r.green), float(r.blue), 1.0f);
}

}  // namespace kibblet
