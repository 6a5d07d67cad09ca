/*
 * Ties each widget family to a name and a fixed size; reading a name back compares it with
 * toString(), so both directions share one spelling.
 */
#include "widget/WidgetFamily.h"

namespace kibblet {

QString toString(WidgetFamily family) {
  switch (family) {
    case WidgetFamily::small:
      return QStringLiteral("small");
    case WidgetFamily::medium:
      return QStringLiteral("medium");
    case WidgetFamily::large:
      return QStringLiteral("large");
  }
  // Reached only by a value outside the enum. Having no default case lets compilers warn about an
  // unhandled family.
  return {};
}

std::optional<WidgetFamily> widgetFamilyFromString(QStringView name) {
  for (WidgetFamily f : kWidgetFamilies)
    if (toString(f) == name) return f;
  return std::nullopt;
}

QSizeF widgetSize(WidgetFamily family) {
  switch (family) {
    case WidgetFamily::small:
      return {170, 170};
    case WidgetFamily::medium:
      return {364, 170};
    case WidgetFamily::large:
      return {364, 382};
  }
  return {};
}

}  // namespace kibblet
