#pragma once
// The pet's picture on the widget: the built-in corgi's first idle frame, cut from its sprite
// sheet and trimmed to the drawn part.
#include <QImage>

namespace kibblet {

// From the compiled-in sheet ":/kibblet/corgi.png", read once; a null image when the executable
// carries no sheet.
const QImage& corgiPicture();

// Frame 16 of `sheet` (frames of 138 by 92 pixels, ten to a row), less its transparent border.
// A null image when the sheet is too small or the frame is empty.
QImage cutCorgiPicture(const QImage& sheet);

}  // namespace kibblet
