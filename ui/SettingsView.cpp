/*
 * Builds the four settings tabs over one set of services and draws their icons in the palette's
 * text colour. The constructor keeps the services in a member and hands each tab the parts it
 * needs. The icons are tinted once, from the palette in force at construction.
 */
#include "ui/SettingsView.h"

#include <QIcon>
#include <QPainter>

#include "platform/Symbols.h"
#include "ui/SettingLabel.h"

namespace kibblet {

namespace {

QIcon symbolTabIcon(const QString& symbol, const QPalette& palette) {
  QIcon icon;
  const int size = 16;
  // One 16-pixel and one 32-pixel rendering, so the icon stays sharp on a screen of scale 2.
  for (double scale : {1.0, 2.0}) {
    QImage image;
    if (const std::optional<QString> path = SettingIcon::imagePath(symbol)) {
      QPixmap shape = QIcon(*path).pixmap(QSize(size, size), scale);
      QImage tinted = shape.toImage();
      QPainter tint(&tinted);
      // SourceIn keeps the shape's alpha and replaces its colours, so the fill lands only where
      // the shape is drawn.
      tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
      tint.fillRect(tinted.rect(), settingsStyle::text(palette));
      tint.end();
      image = tinted;
    } else {
      image = platform::Symbols::shared().image(symbol, settingsStyle::text(palette), size, scale);
    }
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

SettingsView::SettingsView(SettingsServices services, QWidget* parent)
    : QTabWidget(parent), services_(std::move(services)) {
  setFixedSize(kWidth, kHeight);
  setUsesScrollButtons(false);
  setIconSize(QSize(16, 16));
  // The tabs sit centred over the page, as a preferences window's do.
  setStyleSheet(QStringLiteral("QTabWidget::tab-bar { alignment: center; }"));
  // The parameter has been moved from by now, so the tabs must be built from the member.
  SettingsServices& s = services_;
  general_ = new GeneralSettingsTab(s.settings, s.sounds, s.reduceMotion, s.loginItem,
                                    s.applyDockIcon, s.scheduler);
  reactions_ = new ReactionsSettingsTab(s.settings, s.focus, s.calendarStatus, s.links, s.preview,
                                        s.scheduler);
  pets_ = new PetsListView(s.settings, s.library, s.desktop, s.scheduler);
  about_ = new AboutSettingsTab(s.updates, s.resources, s.desktop, s.runtimeFolder, s.scheduler);
  // addTab() also gives the tab its parent and so its owner. The order must match the Tab
  // enumeration, whose values serve as tab indexes.
  addTab(general_, symbolTabIcon(QStringLiteral("gearshape.fill"), palette()), QStringLiteral("General"));
  addTab(reactions_, symbolTabIcon(QStringLiteral("sparkles"), palette()), QStringLiteral("Reactions"));
  addTab(pets_, symbolTabIcon(QStringLiteral("CorgiSilhouette"), palette()), QStringLiteral("Pets"));
  addTab(about_, symbolTabIcon(QStringLiteral("info.circle"), palette()), QStringLiteral("About"));
}

}  // namespace kibblet
