#pragma once
// Renders the Settings window's tabs over a sample pet, a few packs and a broken one.
#include <QDir>

// Writes settings-<tab>.png (the window as it opens on that tab) and settings-<tab>-page.png
// (the whole scrolling page), plus a few states; names end in `suffix` (for example "@2x").
// Returns false when an image could not be written.
bool shootSettings(const QDir& out, const QString& suffix);

// Shows the Settings window over the same sample for `seconds`, on the real display, so that a
// screenshot of the desktop shows it as the window manager frames it. Returns the loop's result.
int showSettingsWindow(double seconds);
