/*
 * Paints named symbols as vector shapes taken from an icon font. A name leads through kIcons to a
 * code point, through glyph() to an index in font_, and through paint() to an outline filled with
 * the wanted colour. The constructor picks font_, and the lookups and painting only read it. Index
 * 0 stands for "no glyph" throughout, and paint() then draws a plain disc, so a missing font still
 * leaves a visible mark. image() is paint() on a transparent picture.
 */
#include "platform/Symbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtDebug>
#include <atomic>

namespace kibblet::platform {

namespace {

struct SymbolIcon {
  const char* symbol;  // the name the code asks for
  const char* icon;    // the icon's name in Material Icons
  char32_t codePoint;  // its code point in the font
};

// Kept in symbol-name order.
constexpr SymbolIcon kIcons[] = {
    {"app.badge.fill", "notifications_active", 0xe7f7},
    {"arrow.clockwise", "refresh", 0xe5d5},
    {"arrow.down.circle.fill", "arrow_circle_down", 0xf181},
    {"arrow.left.and.right", "swap_horiz", 0xe8d4},
    {"arrow.triangle.2.circlepath", "sync", 0xe627},
    {"arrow.up.arrow.down.circle.fill", "swap_vertical_circle", 0xe8d6},
    {"arrow.up.left.and.arrow.down.right", "open_in_full", 0xf1ce},
    {"bathtub.fill", "bathtub", 0xea41},
    {"battery.75percent", "battery_5_bar", 0xebd4},
    {"bed.double.fill", "king_bed", 0xea45},
    {"bird.fill", "flutter_dash", 0xe00b},
    {"brain.head.profile", "psychology", 0xea4a},
    {"calendar", "event", 0xe878},
    {"camera.fill", "photo_camera", 0xe412},
    {"checkmark.circle.fill", "check_circle", 0xe86c},
    {"chevron.left", "chevron_left", 0xe5cb},
    {"chevron.right", "chevron_right", 0xe5cc},
    {"clock.fill", "access_time_filled", 0xefd6},
    {"cursorarrow.motionlines", "ads_click", 0xe762},
    {"desktopcomputer", "desktop_windows", 0xe30c},
    {"dock.rectangle", "call_to_action", 0xe06c},
    {"drop.fill", "water_drop", 0xe798},
    {"ellipsis.circle.fill", "pending", 0xef64},
    {"exclamationmark.triangle.fill", "warning", 0xe002},
    {"externaldrive.fill", "usb", 0xe1e0},
    {"figure.walk", "directions_walk", 0xe536},
    {"figure.walk.motion", "directions_run", 0xe566},
    {"flame.fill", "local_fire_department", 0xef55},
    {"fork.knife", "restaurant", 0xe56c},
    {"gearshape.fill", "settings", 0xe8b8},
    {"gift.fill", "card_giftcard", 0xe8f6},
    {"hand.raised.fill", "front_hand", 0xe769},
    {"hand.tap.fill", "touch_app", 0xe913},
    {"hare.fill", "cruelty_free", 0xe799},
    {"headphones", "headphones", 0xf01f},
    {"heart", "favorite_border", 0xe87e},
    {"heart.circle", "volunteer_activism", 0xea70},
    {"heart.fill", "favorite", 0xe87d},
    {"info.circle", "info", 0xe88e},
    {"internaldrive.fill", "storage", 0xe1db},
    {"keyboard.fill", "keyboard", 0xe312},
    {"ladybug.fill", "pest_control", 0xf0fa},
    {"lock.fill", "lock", 0xe897},
    {"lock.shield", "security", 0xe32a},
    {"memorychip.fill", "memory", 0xe322},
    {"moon.circle.fill", "nights_stay", 0xea46},
    {"moon.fill", "dark_mode", 0xe51c},
    {"moon.stars.fill", "bedtime", 0xef44},
    {"music.note", "music_note", 0xe405},
    {"paintbrush.pointed.fill", "brush", 0xe3ae},
    {"pawprint.fill", "pets", 0xe91d},
    {"play.circle", "play_circle_outline", 0xe039},
    {"power", "power_settings_new", 0xe8ac},
    {"rays", "flare", 0xe3e4},
    {"slider.horizontal.3", "tune", 0xe429},
    {"sparkles", "auto_awesome", 0xe65f},
    {"speaker.fill", "volume_mute", 0xe04e},
    {"speaker.slash.fill", "volume_off", 0xe04f},
    {"speaker.wave.2.fill", "volume_down", 0xe04d},
    {"speaker.wave.3.fill", "volume_up", 0xe050},
    {"star.fill", "star", 0xe838},
    {"stop.circle.fill", "stop_circle", 0xef71},
    {"sun.horizon.fill", "wb_twilight", 0xe1c6},
    {"sunglasses.fill", "light_mode", 0xe518},
    {"tennisball.fill", "sports_baseball", 0xea51},
    {"thermometer.sun.fill", "thermostat", 0xf076},
    {"timer", "timer", 0xe425},
    {"trash.fill", "delete", 0xe872},
    {"tshirt.fill", "checkroom", 0xf19e},
    {"wifi.slash", "wifi_off", 0xe648},
    {"zzz", "snooze", 0xe046},
};

// An exact, case-sensitive scan. The order of kIcons does not affect it, though names() returns
// the symbols in that order. The pointer leads into the constant table, so it stays valid.
const SymbolIcon* find(const QString& symbol) {
  for (const SymbolIcon& i : kIcons)
    if (symbol == QLatin1String(i.symbol)) return &i;
  return nullptr;
}

// Serves both as the family asked for and as the name the font found must report.
constexpr const char* kFontFamily = "Material Icons";

void warnOnce(const QString& symbol) {
  static std::atomic_bool warned{false};
  // exchange returns the old value, so just one caller sees false, even across threads. Later
  // symbols without a glyph stay silent, which keeps repeated painting from flooding the log.
  if (!warned.exchange(true))
    qWarning("Symbols: no glyph for \"%s\" (is fonts-material-design-icons-iconfont installed?)",
             qPrintable(symbol));
}

}  // namespace

Symbols::Symbols(const QString& fontFile) {
  // The 24 pixels are only a loading size; paint() sets its own on a copy.
  if (!fontFile.isEmpty()) font_.loadFromFile(fontFile, 24, QFont::PreferDefaultHinting);
  // Reached with an invalid font both when no file was given and when loading it failed.
  if (!font_.isValid()) {
    // Without the file, fall back on the family when fontconfig knows it. Qt substitutes another
    // font for a family it lacks, so the family's name is checked.
    const QRawFont installed = QRawFont::fromFont(QFont(QString::fromLatin1(kFontFamily)));
    if (installed.isValid() && installed.familyName() == QLatin1String(kFontFamily))
      font_ = installed;
  }
}

Symbols& Symbols::shared() {
  // Built on the first call, fonts included, so that call has to come after the QGuiApplication
  // exists.
  static Symbols symbols;
  return symbols;
}

QString Symbols::defaultFontFile() {
  return QStringLiteral(
      "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

QStringList Symbols::names() {
  QStringList out;
  for (const SymbolIcon& i : kIcons) out << QString::fromLatin1(i.symbol);
  return out;
}

// Consults the table alone: a symbol can have an icon name here while hasGlyph() is false for want
// of a font.
std::optional<QString> Symbols::iconName(const QString& symbol) {
  if (const SymbolIcon* i = find(symbol)) return QString::fromLatin1(i->icon);
  return std::nullopt;
}

quint32 Symbols::glyph(const QString& symbol) const {
  const SymbolIcon* i = find(symbol);
  // An unknown symbol and an invalid font both give 0, the index that fonts reserve for a missing
  // character, so callers need one test.
  if (!i || !font_.isValid()) return 0;
  // "trash.fill" gives the one-character string 0xe872, which should map to exactly one index; any
  // other count is treated as no glyph.
  const QList<quint32> glyphs = font_.glyphIndexesForString(QString::fromUcs4(&i->codePoint, 1));
  return glyphs.size() == 1 ? glyphs.front() : 0;
}

bool Symbols::hasGlyph(const QString& symbol) const { return glyph(symbol) != 0; }

void Symbols::paint(QPainter& painter, const QRectF& box, const QString& symbol,
                    const QColor& color, double size) const {
  // Each way out restores the painter, so the caller's pen, brush and transform survive.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  const quint32 index = glyph(symbol);
  if (index == 0) {
    warnOnce(symbol);
    // A size of 24 gives a radius of 10, a disc 20 wide that leaves a margin of 2 on each side.
    const double r = size * 5.0 / 12.0;
    painter.drawEllipse(box.center(), r, r);
    painter.restore();
    return;
  }
  // The size is set on a copy, so font_ keeps its own and calls with different sizes do not affect
  // each other.
  QRawFont font = font_;
  font.setPixelSize(size);
  const QPainterPath path = font.pathForGlyph(index);
  // value(0) yields a zero point if the list is empty, where indexing would be out of bounds.
  const double advance = font.advancesForGlyphIndexes({index}).value(0).x();
  // Centre the em square (advance wide, from the ascent above the baseline to the descent below)
  // in the box, as the icons are drawn centred in it.
  const QPointF origin(box.center().x() - advance / 2.0,
                       box.center().y() + (font.ascent() - font.descent()) / 2.0);
  // The outline is relative to the left end of its baseline. With the box centre at (12, 12), an
  // advance of 24, an ascent of 24 and a descent of 0, the origin is (0, 24), the lower left
  // corner of a 24 by 24 box.
  painter.translate(origin);
  painter.drawPath(path);
  painter.restore();
}

QImage Symbols::image(const QString& symbol, const QColor& color, int size,
                      double devicePixelRatio) const {
  // size counts logical units: 16 at a ratio of 2 allocates 32 by 32 pixels.
  QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is made, so that paint() can go on working in logical units from 0 to
  // size.
  image.setDevicePixelRatio(devicePixelRatio);
  // A new QImage holds uninitialised pixels, and the icon covers only some of them.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(painter, QRectF(0, 0, size, size), symbol, color, size);
  return image;
}

}  // namespace kibblet::platform
