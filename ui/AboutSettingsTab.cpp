/*
 * Builds the settings page in the constructor, section by section, then keeps the update controls
 * in step with the Updates object. User actions go from the controls straight to updates_, while
 * its state comes back through sync(), which live_ is given as its callback. The path of the
 * credits file is looked up once, during construction, and decides whether the Show button exists
 * at all. Pressing that button leads to showCredits(), which hands the desktop a real file.
 */
#include "ui/AboutSettingsTab.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QVBoxLayout>

#include "core/ImagePet.h"
#include "ui/CorgiAppIcon.h"
#include "ui/DiaryWidgets.h"

#ifndef KIBBLET_VERSION
#define KIBBLET_VERSION ""
#endif
#ifndef KIBBLET_BUILD
#define KIBBLET_BUILD ""
#endif

namespace kibblet {

namespace {

// Empty text becomes nullopt, so versionText() prints "?" in its place and not a blank.
std::optional<QString> nonEmpty(const char* text) {
  const QString s = QString::fromUtf8(text);
  if (s.isEmpty()) return std::nullopt;
  return s;
}

QLabel* centred(const QString& text, const QFont& font, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setAlignment(Qt::AlignHCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

QString AboutSettingsTab::versionText(const std::optional<QString>& shortVersion,
                                      const std::optional<QString>& build) {
  return QStringLiteral("Version %1 (%2)")
      .arg(shortVersion.value_or(QStringLiteral("?")), build.value_or(QStringLiteral("?")));
}

QString AboutSettingsTab::versionText() {
  return versionText(nonEmpty(KIBBLET_VERSION), nonEmpty(KIBBLET_BUILD));
}

QString AboutSettingsTab::artCredits() {
  QStringList credits;
  for (const ImagePet& pet : ImagePet::all()) credits << pet.credit;
  // value(0) covers two cases: the sole credit, or an empty string when there are no pets, where
  // credits[0] would be out of range.
  if (credits.size() <= 1) return credits.value(0);
  if (credits.size() == 2) return credits[0] + QStringLiteral(" and ") + credits[1];
  // Three or more names get a comma before the "and" as well: A, B, C becomes "A, B, and C".
  return credits.mid(0, credits.size() - 1).join(QStringLiteral(", ")) +
         QStringLiteral(", and ") + credits.back();
}

// updates and desktop are kept as references and must outlive the tab; resources is read during
// construction and not kept. live_ is the last member, so it is destroyed first, before the things
// its callback uses.
AboutSettingsTab::AboutSettingsTab(Updates& updates, const platform::ResourceLocator& resources,
                                   platform::DesktopOpener& desktop, QString runtimeFolder,
                                   platform::Scheduler& scheduler, QWidget* parent)
    : FormPage(parent),
      updates_(updates),
      desktop_(desktop),
      runtimeFolder_(std::move(runtimeFolder)),
      creditsPath_(resources.path(QStringLiteral("Credits"), QStringLiteral("txt"))),
      live_(scheduler, [this] { sync(); }) {
  // Header.
  auto* header = new FormSection;
  auto* stack = new QWidget;
  auto* column = new QVBoxLayout(stack);
  column->setContentsMargins(0, 8, 0, 8);
  column->setSpacing(6);
  column->addWidget(new CorgiAppIcon(kIconSize, stack), 0, Qt::AlignHCenter);
  QFont name = settingsStyle::title2(font());
  name.setBold(true);
  column->addWidget(centred(QStringLiteral("Kibblet"), name, stack));
  version_ = centred(versionText(), settingsStyle::callout(font()), stack);
  // The secondary colour is worked out from the label's own palette and replaces just its text
  // colour, leaving the other roles as they were.
  QPalette secondary = version_->palette();
  secondary.setColor(QPalette::WindowText, settingsStyle::secondary(secondary));
  version_->setPalette(secondary);
  version_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  column->addWidget(version_);
  QLabel* tagline = centred(QStringLiteral("A tiny pet that lives on your Dock."), font(), stack);
  tagline->setContentsMargins(0, 2, 0, 0);
  column->addWidget(tagline);
  header->addRow(stack);
  addSection(header);

  // Updates.
  auto* updatesSection = new FormSection(QStringLiteral("Updates"));
  automatic_ = new SwitchButton(QStringLiteral("Check for updates automatically"));
  updatesSection->addRow(new FormRow(
      new SettingLabel(QStringLiteral("Check for updates automatically"),
                       QStringLiteral("Once a day. Only Kibblet's version is sent."),
                       QStringLiteral("arrow.triangle.2.circlepath"), PaletteColor::blue),
      automatic_));
  checkNow_ = new QPushButton(QStringLiteral("Check Now"));
  updatesSection->addRow(new FormRow(new QLabel(QStringLiteral("New version")), checkNow_));
  // Using `this` as the context object ends the connection with the tab, so the lambda cannot run
  // on a destroyed one.
  connect(automatic_, &SwitchButton::toggled, this,
          [this](bool on) { updates_.setAutomaticallyChecksForUpdates(on); });
  connect(checkNow_, &QPushButton::clicked, this, [this] { updates_.checkForUpdates(); });
  addSection(updatesSection);

  // Privacy.
  auto* privacy = new FormSection(QStringLiteral("Privacy"));
  privacy->addRow(new SettingLabel(
      QStringLiteral("No analytics, no tracking"),
      QStringLiteral("Kibblet doesn't collect anything about you or how you use it."),
      QStringLiteral("hand.raised.fill"), PaletteColor::blue));
  privacy->addRow(new SettingLabel(QStringLiteral("Your data stays on your Mac"),
                                   QStringLiteral("Nothing you type, store or do leaves it. "
                                                  "Kibblet goes online only to check for updates."),
                                   QStringLiteral("lock.fill"), PaletteColor::green));
  addSection(privacy);

  // Credits.
  credits_ = new FormSection(QStringLiteral("Credits"));
  credits_->addRow(new SettingLabel(
      artCredits(),
      QStringLiteral("Drawn frame by frame by Kibblet's own code when Kibblet is built, and "
                     "shared under Kibblet's own licence."),
      QStringLiteral("paintbrush.pointed.fill"), PaletteColor::purple));
  credits_->addRow(new SettingLabel(QStringLiteral("Dog sounds from Kibblet's own sound generator"),
                                    QStringLiteral("Public domain under CC0."),
                                    QStringLiteral("speaker.wave.2.fill"), PaletteColor::pink));
  // Without a credits file there is no row, and showCredits_ stays null, which is what
  // showCreditsButton() then returns.
  if (creditsPath_) {
    showCredits_ = new QPushButton(QStringLiteral("Show"));
    connect(showCredits_, &QPushButton::clicked, this, [this] { showCredits(); });
    credits_->addRow(
        new FormRow(new QLabel(QStringLiteral("Art credits and licences")), showCredits_));
  }
  addSection(credits_);

  // This has to stay at the end: sync() dereferences automatic_ and checkNow_, which have no value
  // until the sections above are built.
  live_.run();
}

// Being public, this can be called when there is no button, so the path is checked again. A
// failure along the way returns quietly, before anything is opened.
void AboutSettingsTab::showCredits() {
  if (!creditsPath_) return;
  QString path = *creditsPath_;
  // A leading colon marks a path in Qt's resource system; other paths are passed to the desktop
  // unchanged.
  if (path.startsWith(u':')) {
    // A compiled-in file has no path the desktop can open: a copy is written beside the
    // single-instance socket, in the user's own folder.
    QFile source(path);
    if (!QDir().mkpath(runtimeFolder_) || !source.open(QIODevice::ReadOnly)) return;
    // The copy keeps the file's own name, so a second press replaces the first copy and does not
    // add another.
    const QString copy = QDir(runtimeFolder_).filePath(QFileInfo(path).fileName());
    // QSaveFile writes to a temporary file and renames it on commit(), so a failed write leaves an
    // earlier copy whole. It also remembers write errors, which is why testing commit() covers the
    // write() before it.
    QSaveFile out(copy);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(source.readAll());
    if (!out.commit()) return;
    path = copy;
  }
  (void)desktop_.openUrl(QUrl::fromLocalFile(path));
}

// Carries state one way, from updates_ to the controls; the switch's own changes travel back
// through its toggled connection.
void AboutSettingsTab::sync() {
  automatic_->reflect(updates_.automaticallyChecksForUpdates());
  checkNow_->setEnabled(updates_.canCheckForUpdates());
}

}  // namespace kibblet
