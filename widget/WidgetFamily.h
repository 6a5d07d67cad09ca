#pragma once
// The sizes the desktop widget comes in.
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace kibblet {

enum class WidgetFamily { small, medium, large };

// Every family, in the order the widget offers them.
inline constexpr std::array<WidgetFamily, 3> kWidgetFamilies{
    WidgetFamily::small, WidgetFamily::medium, WidgetFamily::large};

QString toString(WidgetFamily family);
// The family named exactly `name` ("small", "medium", "large"), or nothing.
std::optional<WidgetFamily> widgetFamilyFromString(QStringView name);

// The widget's size in logical pixels.
QSizeF widgetSize(WidgetFamily family);

}  // namespace kibblet
