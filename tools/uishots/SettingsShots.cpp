/*
 * Builds a sample pet with its settings and packs in memory and a temporary folder, then either
 * saves pictures of the Settings tabs or shows the window for a while. Both entry points create a
 * SampleSettings first and hand its services to the view or window, so the sample outlives them.
 * Changes to the settings or fakes reach the widgets through tasks on a virtual scheduler, which
 * is why a picture is taken only after settle() has run them and Qt's events. The picture run
 * keeps one view throughout, so each state builds on the ones before it.
 */
#include "tools/uishots/SettingsShots.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "core/Bundle.h"
#include "core/PetLibrary.h"
#include "core/SettingsStore.h"
#include "monitors/FocusMode.h"
#include "pet/SoundPlayer.h"
#include "platform/MonotonicClock.h"
#include "platform/ResourceLocator.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"
#include "platform/fake/FakeDesktopOpener.h"
#include "platform/fake/FakeFocusSource.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeSystemSources.h"
#include "platform/fake/RecordingSoundOutput.h"
#include "platform/fake/VirtualScheduler.h"
#include "ui/SettingsView.h"
#include "ui/SettingsWindow.h"

using namespace kibblet;

namespace {

// A little pixel-art pet facing right: `body` fur, a darker ear and tail, one eye.
QImage pixelPet(QColor body, QColor dark, bool longEars) {
  // Twelve rows of sixteen characters, one per pixel, matching the image size and loop bounds
  // below; a shorter row would be read past its end. Only the top two rows depend on `longEars`.
  const char* rows[] = {
      longEars ? "..........d..d.." : "..........dd.d..",
      longEars ? "..........d..d.." : "..........bbbb..",
      "..........bbbbb.",
      "..........bbebbb",
      "d.........bbbbbn",
      ".d.....bbbbbbb..",
      "..bbbbbbbbbbbb..",
      "..bbbbbbbbbbbb..",
      "..bbbbbbbbbbb...",
      "..bbbbbbbbbbb...",
      "..bb..bb..bb.bb.",
      "..dd..dd..dd.dd.",
  };
  QImage image(16, 12, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, and the dots of the grid are never painted, so the
  // clearing is what makes them transparent.
  image.fill(Qt::transparent);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      switch (rows[y][x]) {
        case 'b': image.setPixelColor(x, y, body); break;
        case 'd': image.setPixelColor(x, y, dark); break;
        case 'e': image.setPixelColor(x, y, QColor(30, 20, 20)); break;
        case 'n': image.setPixelColor(x, y, QColor(60, 30, 30)); break;
        default: break;
      }
    }
  return image;
}

// A smooth, round pet drawn at twice its size (a pack of scale 0.5).
QImage smoothPet() {
  // At a scale of 0.5 these 128 by 96 pixels stand for a pet of 64 by 48, leaving detail for
  // high-density drawing.
  QImage image(128, 96, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 60, 90), 3));
  p.setBrush(QColor(190, 180, 230));
  p.drawEllipse(QRectF(20, 30, 88, 60));
  p.drawEllipse(QRectF(70, 10, 44, 44));
  p.setBrush(QColor(40, 30, 60));
  p.drawEllipse(QRectF(96, 26, 6, 8));
  return image;
}

// The sheet is the single frame itself, so the frame size in the manifest is the image's size and
// both idle frames are number 0, which gives a still pet. If the manifest cannot be opened, the
// folder is left with no pack.json.
void writePack(const QString& folder, const QString& name, const QImage& frame, double scale) {
  QDir().mkpath(folder);
  frame.save(folder + QStringLiteral("/sheet.png"));
  QFile manifest(folder + QStringLiteral("/pack.json"));
  if (!manifest.open(QIODevice::WriteOnly)) return;
  manifest.write(QStringLiteral(R"({"name": "%1", "frameSize": {"width": %2, "height": %3},
    "scale": %4, "sheet": "sheet.png", "animations": {"idle": {"frames": [0, 0], "fps": 1}}})")
                     .arg(name)
                     .arg(frame.width())
                     .arg(frame.height())
                     .arg(scale)
                     .toUtf8());
}

// Runs the posted syncs and lets Qt lay out what they changed.
void settle(platform::VirtualScheduler& scheduler) {
  // Handling events can post new tasks, and tasks can post new events, so one pass of each may not
  // be enough. Three rounds let such a chain run on a few steps.
  for (int i = 0; i < 3; ++i) {
    scheduler.drain();
    QApplication::processEvents();
  }
}

bool save(QWidget& widget, const QString& path) {
  const bool ok = widget.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

// The whole page of a tab, as tall as its content, at the window's width.
bool savePage(FormPage& page, const QString& path) {
  QWidget* content = page.content();
  // heightForWidth gives -1 for content whose height does not depend on its width; the size hint
  // is used then.
  const int height = content->heightForWidth(page.viewport()->width()) > 0
                         ? content->heightForWidth(page.viewport()->width())
                         : content->sizeHint().height();
  // The content is never made shorter than the viewport, but the picture is cut to its own height:
  // 300 in a viewport of 500 is laid out at 500 and saved at 300, while 900 is laid out and saved
  // at 900.
  content->resize(page.viewport()->width(), std::max(height, page.viewport()->height()));
  const bool ok = content->grab(QRect(0, 0, content->width(), height)).save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

// A pet called Biscuit, three packs and a broken one, the Focus help and the calendar warning
// showing, over fakes of the desktop's services.
struct SampleSettings {
  // The comma expression given to `library` writes the packs to disk first and then yields their
  // folder, so the library is constructed over a folder that is already filled.
  SampleSettings()
      : packs(root.filePath(QStringLiteral("Packs"))),
        clock(QDateTime(QDate(2026, 3, 18), QTime(16, 30), QTimeZone::utc()), QTimeZone::utc()),
        scheduler(monotonic),
        defaults(platform::UserDefaults::inMemory()),
        settings(*defaults, clock),
        library((writePacks(packs), packs), Bundle::main()),
        updates(*defaults),
        sounds(settings, output, platform::ResourceLocator::bundle(), monotonic),
        focus(*defaults, focusSource, scheduler) {
    // All of this is in place before a view exists, since services() can only be called once the
    // constructor is done.
    settings.setPetName(QStringLiteral("Biscuit"), settings.squad().front());
    settings.setReaction(Reaction::focusMode, true);
    settings.setReaction(Reaction::meetings, true);
    settings.setReaction(Reaction::bedtime, true);
    focus.setIsRunning(true);  // the fake desktop has no Do Not Disturb settings to read
    desktop.programs = {QStringLiteral("gnome-control-center")};
    desktop.desktops = {QStringLiteral("GNOME")};
  }

  // Static because it runs in the middle of the constructor's initialisers, when later members do
  // not exist yet; it relies on nothing but the path.
  static void writePacks(const QString& packs) {
    writePack(packs + QStringLiteral("/Bun"), QStringLiteral("Bun"),
              pixelPet(QColor(236, 226, 210), QColor(170, 150, 130), true), 2);
    writePack(packs + QStringLiteral("/Pixel Pup"), QStringLiteral("Pixel Pup"),
              pixelPet(QColor(224, 140, 60), QColor(120, 70, 30), false), 2);
    writePack(packs + QStringLiteral("/Plum"), QStringLiteral("Plum the Cloud Cat"), smoothPet(),
              0.5);
    QDir().mkpath(packs + QStringLiteral("/dragon (old)"));  // no pack.json
  }

  SettingsServices services() {
    // Calendar access is always answered as denied, whatever the settings say. The preview and
    // dock icon callbacks are left empty.
    return SettingsServices{
        .settings = settings,
        .library = library,
        .updates = updates,
        .sounds = sounds,
        .focus = focus,
        .reduceMotion = reduceMotion,
        .loginItem = loginItem,
        .desktop = desktop,
        .resources = platform::ResourceLocator::bundle(),
        .scheduler = scheduler,
        .calendarStatus = [] { return platform::CalendarAuthorization::denied; },
        .links = SettingsLinks::forDesktop(desktop, [] { return QStringLiteral("/tmp"); }),
        .preview = {},
        .applyDockIcon = {},
        .runtimeFolder = root.filePath(QStringLiteral("runtime")),
    };
  }

  // Members are built in this order, whatever the initialiser list says, and destroyed in reverse.
  // The folder comes before the packs in it, the clocks before what reads them, and `defaults`,
  // `output` and `focusSource` before the objects that are given them. Keep a new member below
  // those it uses.
  QTemporaryDir root;
  QString packs;
  platform::FixedWallClock clock;
  platform::ManualClock monotonic;
  platform::VirtualScheduler scheduler;
  std::unique_ptr<platform::UserDefaults> defaults;
  SettingsStore settings;
  PetLibrary library;
  Updates updates;
  platform::RecordingSoundOutput output;
  SoundPlayer sounds;
  platform::FakeFocusSource focusSource;
  FocusMode focus;
  platform::FakeReduceMotionSource reduceMotion;
  platform::FakeLoginItem loginItem;
  platform::FakeDesktopOpener desktop;
};

}  // namespace

bool shootSettings(const QDir& out, const QString& suffix) {
  SampleSettings sample;
  SettingsView view(sample.services());
  platform::VirtualScheduler& scheduler = sample.scheduler;
  SettingsStore& settings = sample.settings;
  platform::FakeReduceMotionSource& reduceMotion = sample.reduceMotion;
  platform::FakeLoginItem& loginItem = sample.loginItem;
  view.show();
  settle(scheduler);

  bool ok = true;
  const auto name = [&](const char* stem) {
    return out.filePath(QStringLiteral("settings-%1%2.png").arg(QLatin1String(stem), suffix));
  };
  // The window is saved before the page because savePage() resizes the page's content. Settling
  // after the tab change lays the tab out before it is scrolled to the top.
  const auto shoot = [&](int tab, FormPage& page, const char* stem) {
    view.setCurrentIndex(tab);
    settle(scheduler);
    page.verticalScrollBar()->setValue(0);
    // `&=` does not short-circuit, so a failed image is remembered in the result and the remaining
    // ones are still written.
    ok &= save(view, name(stem));
    ok &= savePage(page, name((QByteArray(stem) + "-page").constData()));
  };
  shoot(SettingsView::general, view.generalTab(), "general");
  shoot(SettingsView::reactions, view.reactionsTab(), "reactions");
  shoot(SettingsView::pets, view.petsTab(), "pets");
  shoot(SettingsView::about, view.aboutTab(), "about");

  // General with the desktop reducing motion, sounds off and a failed login-item change.
  view.setCurrentIndex(SettingsView::general);
  reduceMotion.set(true);
  settings.setPlaysSounds(false);
  // The failure has to be armed before the click below, which is what asks for the change.
  loginItem.failWith = QStringLiteral(
      "Could not write /home/you/.config/autostart/com.morrowfen.Kibblet.desktop: Permission "
      "denied");
  view.generalTab().launchSwitch().click();
  settle(scheduler);
  ok &= save(view, name("general-states"));
  // Prints whether the scroll bar shows (1 or 0) and how far it can scroll; a maximum of 0 means
  // the page fits.
  std::printf("bar %d %d\n", view.generalTab().verticalScrollBar()->isVisible(),
              view.generalTab().verticalScrollBar()->maximum());

  // Reactions with the pet hidden and the Focus fallbacks open.
  settings.setPetVisible(false);
  view.setCurrentIndex(SettingsView::reactions);
  // The click toggles the disclosure, so it opens the fallbacks only because nothing here has
  // clicked it before.
  view.reactionsTab().focusRow().disclosure().click();
  settle(scheduler);
  ok &= savePage(view.reactionsTab(), name("reactions-hidden-page"));
  return ok;
}

// Needs a QApplication made by the caller, as it creates widgets and runs the event loop.
int showSettingsWindow(double seconds) {
  SampleSettings sample;
  SettingsWindow window([&] { return sample.services(); });
  window.show();
  // The sample's tasks run on virtual time: run them as the real loop turns.
  QTimer tasks;
  // The timer is declared after the sample and the window and so is destroyed before them; the
  // captured reference stays valid for every tick.
  QObject::connect(&tasks, &QTimer::timeout, [&] { sample.scheduler.drain(); });
  tasks.start(50);
  // The delay is cut to whole milliseconds, so 2.5 becomes 2500. With 0 the window closes as soon
  // as the loop gets to the timer.
  QTimer::singleShot(int(seconds * 1000), qApp, &QCoreApplication::quit);
  return QApplication::exec();
}
