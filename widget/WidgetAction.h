#pragma once
// The four buttons of the medium and large widget, each a kibblet:// link the application answers.
#include <QColor>
#include <QString>
#include <QUrl>
#include <array>

namespace kibblet {

enum class WidgetAction { treat, ball, bath, butterfly };

// Every action, in the order the buttons are shown.
inline constexpr std::array<WidgetAction, 4> kWidgetActions{
    WidgetAction::treat, WidgetAction::ball, WidgetAction::bath, WidgetAction::butterfly};

// The link the button opens ("kibblet://treat", ...).
QUrl url(WidgetAction action);
// The button's title ("Give a Treat", ...), shown as it stands.
QString title(WidgetAction action);
// The name of the button's symbol ("fork.knife", ...).
QString icon(WidgetAction action);
// The symbol's colour.
QColor tint(WidgetAction action);

}  // namespace kibblet
