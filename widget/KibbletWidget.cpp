/*
 * Supplies the widget's translated name and description and the link that a click outside the
 * buttons opens; the view and its accessibility code use them too.
 */
#include "widget/KibbletWidget.h"

#include <QCoreApplication>

namespace kibblet {

QString KibbletWidget::displayName() {
  return QCoreApplication::translate("KibbletWidget", "Kibblet");
}

QString KibbletWidget::description() {
  return QCoreApplication::translate(
      "KibbletWidget",
      "How your pet is doing today, with buttons for treats, fetch, baths and butterflies.");
}

QUrl KibbletWidget::widgetUrl() {
  return QUrl(QStringLiteral("kibblet://happiness"), QUrl::StrictMode);
}

}  // namespace kibblet
