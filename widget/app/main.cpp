// kibblet-widget: the desktop widget that shows how the pet is doing, from the snapshot the
// application leaves in the shared folder.
//
//   kibblet-widget [--family small|medium|large]
//       a frameless window on the desktop that follows the snapshot file;
//   kibblet-widget --render small|medium|large --output FILE.png [--scale N] [--preview]
//       one picture of the widget, then exit (--preview always shows the sample).
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <cstring>

#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"
#include "platform/linux/DesktopWidgetWindow.h"
#include "platform/linux/QtScheduler.h"
#include "widget/KibbletWidget.h"
#include "widget/PetProvider.h"
#include "widget/PetWidgetHost.h"
#include "widget/PetWidgetView.h"
#include "widget/SnapshotWatch.h"
#include "widget/UrlOpener.h"
#include "widget/WidgetPlacement.h"

using namespace kibblet;

namespace {

// Returns the exit status along with printing the message, so main can end with a single return
// statement.
int fail(const QString& message) {
  QTextStream(stderr) << "kibblet-widget: " << message << '\n';
  return 2;
}

std::optional<WidgetFamily> familyOption(const QCommandLineParser& parser,
                                         const QCommandLineOption& option) {
  // When --family is not given, its default "small" is looked up. --render has no default, so its
  // absence must be tested with isSet().
  return widgetFamilyFromString(parser.value(option));
}

}  // namespace

int main(int argc, char** argv) {
  // A picture, or the help, needs no display: use none unless told otherwise.
  for (int i = 1; i < argc; ++i) {
    // The raw arguments are scanned because QApplication picks its platform plugin while it is
    // constructed, before the parser can run.
    const bool headless = std::strcmp(argv[i], "--render") == 0 ||
                          std::strcmp(argv[i], "--help") == 0 ||
                          std::strcmp(argv[i], "--help-all") == 0 ||
                          std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "-?") == 0;
    // A platform already set in the environment is kept.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kibblet-widget"));
  QApplication::setApplicationDisplayName(KibbletWidget::displayName());

  QCommandLineParser parser;
  parser.setApplicationDescription(KibbletWidget::description());
  parser.addHelpOption();
  const QCommandLineOption family(QStringLiteral("family"),
                                  QStringLiteral("The size of the window: small, medium or large."),
                                  QStringLiteral("family"), QStringLiteral("small"));
  const QCommandLineOption render(QStringLiteral("render"),
                                  QStringLiteral("Draw one family to a PNG file and exit."),
                                  QStringLiteral("family"));
  const QCommandLineOption output(QStringLiteral("output"),
                                  QStringLiteral("The PNG file --render writes."),
                                  QStringLiteral("file"));
  const QCommandLineOption scale(QStringLiteral("scale"),
                                 QStringLiteral("Pixels per point of the picture (default 1)."),
                                 QStringLiteral("factor"), QStringLiteral("1"));
  const QCommandLineOption preview(QStringLiteral("preview"),
                                   QStringLiteral("Draw the sample pet instead of the snapshot."));
  parser.addOptions({family, render, output, scale, preview});
  // On --help or an unknown option, process() prints its text and exits, so the code below runs
  // only with options that were parsed.
  parser.process(app);

  const platform::Paths paths = platform::Paths::fromEnvironment();
  const platform::WallClock& clock = platform::SystemWallClock::instance();
  // Both modes draw on this one provider: the picture takes a single entry from it, and the
  // window's host uses it as long as the window runs.
  const PetProvider provider(clock, paths.sharedContainer);

  if (parser.isSet(render)) {
    const std::optional<WidgetFamily> f = familyOption(parser, render);
    if (!f) return fail(QStringLiteral("--render takes small, medium or large"));
    if (!parser.isSet(output)) return fail(QStringLiteral("--render needs --output FILE.png"));
    bool ok = false;
    const double factor = parser.value(scale).toDouble(&ok);
    // The upper bound limits the size of the image: the large family, 364 by 382, becomes 2912 by
    // 3056 pixels at 8.
    if (!ok || factor <= 0 || factor > 8)
      return fail(QStringLiteral("--scale takes a number above 0, up to 8"));
    const PetEntry entry = provider.snapshot(parser.isSet(preview));
    // The format is named explicitly, so the output file's extension does not decide it. A failed
    // save ends with status 2 like a bad option.
    if (!PetWidgetView::render(*f, entry.snapshot, factor).save(parser.value(output), "PNG"))
      return fail(QStringLiteral("cannot write %1").arg(parser.value(output)));
    return 0;
  }

  const std::optional<WidgetFamily> f = familyOption(parser, family);
  if (!f) return fail(QStringLiteral("--family takes small, medium or large"));

  // The view keeps a reference to the opener, so the opener is declared first and destroyed after
  // it.
  DesktopUrlOpener opener;
  // The placeholder gives the view something to draw until the host delivers an entry.
  PetWidgetView view(*f, provider.placeholder(), opener);
  // The flags are set before the native window is created below, so it is made with them from the
  // start.
  view.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
  view.setAttribute(Qt::WA_TranslucentBackground);
  // A desktop widget: below the windows, on every desktop, in neither the taskbar nor the pager,
  // and where the user last put it.
  view.winId();
  // windowHandle() is null until the native window exists, which the winId() call brings about.
  // This is done before show(), so the window is prepared by the time it appears.
  platform::makeDesktopWidgetWindow(view.windowHandle());
  // Positions go to a file of their own beside the settings file: settings in /a/b lead to
  // /a/b/widget.json.
  const auto placements = platform::UserDefaults::atFile(
      QFileInfo(paths.settingsFile).absolutePath() + QStringLiteral("/widget.json"));
  WidgetPlacement placement(*placements, platform::QtScheduler::instance(), *f);
  // Following before show() makes the window appear at its stored place instead of jumping there.
  placement.follow(view);

  // The host hands entries to the view through this callback, which holds a reference; the view is
  // declared earlier and so outlives the host.
  PetWidgetHost host(provider, platform::QtScheduler::instance(), clock,
                     [&view](const PetEntry& entry) { view.setEntry(entry); });
  FileSystemSnapshotWatch watch;
  // The callback refers to the host, so the watch is declared after it and destroyed before it. A
  // notice of a change makes the host reload.
  watch.watch(paths.sharedContainer, QString::fromLatin1(WidgetSnapshot::kFileName),
              [&host] { host.reload(); });
  host.start();
  view.show();
  return app.exec();
}
