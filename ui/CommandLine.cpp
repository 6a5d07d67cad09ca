/*
 * Translates between argument lists and CommandLine values, and writes the help text and the
 * desktop entry. Parsing carries nothing out: it returns a description of what was asked for, or
 * an error message. The table in verbs() is shared by both directions, since parseCommandLine()
 * matches against it and commandArguments() spells intents from it. helpText() and desktopEntry()
 * take their commands from commandArguments(), so they follow the table too. The two-word focus
 * commands are also spelled out in the parser, and must be kept in step with the table by hand.
 */
#include "ui/CommandLine.h"

#include <QTextStream>

namespace kibblet {

namespace {

const QString kProgram = QStringLiteral("kibblet");

// Callers pass the bare message; the program's name is put in front here, so it must not be part
// of the text.
CommandLine failure(QString message) {
  CommandLine line;
  line.kind = CommandLine::Kind::error;
  line.error = kProgram + QStringLiteral(": ") + message;
  return line;
}

// Despite its name this performs nothing; it wraps the intent in a CommandLine for the caller to
// act on.
CommandLine run(PetIntent intent) {
  CommandLine line;
  line.kind = CommandLine::Kind::intent;
  line.intent = std::move(intent);
  return line;
}

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// For "treat now please" the message reads: kibblet: "treat" takes no more arguments, but was
// given "now please".
CommandLine extraArguments(const QString& command, const QStringList& extra) {
  return failure(quoted(command) + QStringLiteral(" takes no more arguments, but was given ") +
                 quoted(extra.join(QLatin1Char(' '))) + QLatin1Char('.'));
}

// Tests the scheme alone, in either letter case. Whether the rest of the link means something is
// not decided here.
bool isLink(const QString& arg) {
  return arg.startsWith(QStringLiteral("kibblet:"), Qt::CaseInsensitive);
}

// A whole number of plain digits in range, or none.
std::optional<int64_t> minutesFrom(const QString& text) {
  const IntentParameter& parameter = StartFocusSessionIntent::minutesParameter();
  if (text.isEmpty()) return std::nullopt;
  int64_t value = 0;
  for (const QChar c : text) {
    // Signs, spaces and digits of other scripts are refused here, which a general number parser
    // might let through. Leading zeros are allowed: "025" reads as 25.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + (c.unicode() - '0');
    // Checked after each digit, so the value cannot overflow however long the text is. With an
    // upper bound of 100, "1000" would pass 1, 10 and 100 and stop at the fourth digit.
    if (value > parameter.upperBound) return std::nullopt;
  }
  // The loop tests the upper bound alone; the lower one is left to accepts().
  if (!parameter.accepts(value)) return std::nullopt;
  return value;
}

// The words are separated by single spaces, because commandArguments() splits on them. The intent
// serves as a sample: its index in the variant identifies the kind, and parsing a match returns a
// copy of it.
struct Verb {
  const char* words;
  PetIntent intent;
};

// The verbs in the order of the shortcuts.
const std::vector<Verb>& verbs() {
  static const std::vector<Verb> table{
      {"treat", GiveTreatIntent{}},
      {"ball", ThrowBallIntent{}},
      {"bath", GiveBathIntent{}},
      {"butterfly", CallButterflyIntent{}},
      {"focus start", StartFocusSessionIntent{}},
      {"focus stop", StopFocusSessionIntent{}},
  };
  return table;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  // A default CommandLine has the kind reopen, the meaning of a launch without arguments.
  if (arguments.isEmpty()) return {};
  // Looked for in all positions and before anything else, so "treat --help" shows the help and
  // does not complain about an extra argument.
  if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
    CommandLine line;
    line.kind = CommandLine::Kind::help;
    return line;
  }
  const QString& first = arguments.first();
  const QStringList rest = arguments.mid(1);

  // The first argument settles the form. One argument that is not a link then rejects the whole
  // line, so no part of a mixed list is opened.
  if (isLink(first)) {
    for (const QString& arg : rest)
      if (!isLink(arg)) return failure(quoted(arg) + QStringLiteral(" is not a kibblet:// link."));
    CommandLine line;
    line.kind = CommandLine::Kind::links;
    line.links = arguments;
    return line;
  }
  if (first == QStringLiteral("--replace")) {
    if (!rest.isEmpty()) return extraArguments(first, rest);
    CommandLine line;
    line.kind = CommandLine::Kind::replace;
    return line;
  }
  // Compares a single argument with the whole entry, so the two-word entries match here just when
  // both words arrive as one argument. Given separately, they are handled by the "focus" branch
  // below.
  for (const Verb& verb : verbs())
    if (first == QLatin1String(verb.words)) {
      if (!rest.isEmpty()) return extraArguments(first, rest);
      return run(verb.intent);
    }
  if (first == QStringLiteral("focus")) {
    if (rest.isEmpty()) return failure(QStringLiteral("\"focus\" needs \"start\" or \"stop\"."));
    const QString& action = rest.first();
    const QStringList more = rest.mid(1);
    if (action == QStringLiteral("stop")) {
      if (!more.isEmpty()) return extraArguments(QStringLiteral("focus stop"), more);
      return run(StopFocusSessionIntent{});
    }
    if (action == QStringLiteral("start")) {
      // The minutes are counted as part of the command in this message: "focus start 25 now"
      // reports that "focus start 25" was given "now".
      if (more.size() > 1)
        return extraArguments(QStringLiteral("focus start ") + more.first(), more.mid(1));
      // When MINUTES is left out, the intent keeps the length it is constructed with.
      StartFocusSessionIntent intent;
      if (!more.isEmpty()) {
        const auto minutes = minutesFrom(more.first());
        if (!minutes) {
          const IntentParameter& parameter = StartFocusSessionIntent::minutesParameter();
          // Chained arg() calls fill the lowest marker left, so the user's text goes in last; put
          // in earlier, a "%2" typed by the user would be taken for a marker.
          return failure(QStringLiteral("MINUTES must be a whole number from %1 to %2, not %3.")
                             .arg(parameter.lowerBound)
                             .arg(parameter.upperBound)
                             .arg(quoted(more.first())));
        }
        intent.minutes = *minutes;
      }
      return run(intent);
    }
    return failure(
        QStringLiteral("\"focus\" needs \"start\" or \"stop\", not %1.").arg(quoted(action)));
  }
  return failure(QStringLiteral("unknown command %1. Run \"kibblet --help\" for the commands.")
                     .arg(quoted(first)));
}

// Finds the verb by the kind of intent, ignoring its values. A kind without a verb gives an empty
// list.
QStringList commandArguments(const PetIntent& intent) {
  for (const Verb& verb : verbs())
    if (verb.intent.index() == intent.index()) {
      QStringList args = QString::fromLatin1(verb.words).split(QLatin1Char(' '));
      // The minutes are added when they differ from the default, so a default session is plain
      // "focus start".
      if (const auto* start = std::get_if<StartFocusSessionIntent>(&intent);
          start && start->minutes != StartFocusSessionIntent::minutesParameter().defaultValue)
        args << QString::number(start->minutes);
      return args;
    }
  return {};
}

QString helpText() {
  const IntentParameter& minutes = StartFocusSessionIntent::minutesParameter();
  const QString appName = KibbletShortcuts::appName();
  QString text;
  QTextStream out(&text);
  out << "Usage: kibblet [COMMAND]\n"
      << "       kibblet LINK...\n"
      << "\n"
      << "Commands, carried out by the running " << appName << ":\n";
  const auto shortcuts = KibbletShortcuts::appShortcuts();
  for (const AppShortcut& shortcut : shortcuts) {
    QString usage = QStringList(commandArguments(shortcut.intent)).join(QLatin1Char(' '));
    const bool isStart = std::holds_alternative<StartFocusSessionIntent>(shortcut.intent);
    if (isStart) usage += QStringLiteral(" [MINUTES]");
    // Two spaces and a 23-character column put the titles at column 25, the indent the MINUTES
    // line below uses. "focus start [MINUTES]" takes 21 of the 23; longer usage would push its
    // title to the right.
    out << "  " << usage.leftJustified(23) << title(shortcut.intent) << "\n";
    if (isStart)
      out << QString(25, QLatin1Char(' '))
          << StartFocusSessionIntent::parameterSummary(QStringLiteral("MINUTES")) << " ("
          << minutes.lowerBound << " to " << minutes.upperBound << ", default "
          << minutes.defaultValue << ")\n";
  }
  out << "\n"
      << "Links:\n"
      << "  kibblet://treat, kibblet://ball, kibblet://bath, kibblet://butterfly,\n"
      << "  kibblet://focus/on, kibblet://focus/off, kibblet://happiness\n"
      << "\n"
      << "Options:\n"
      << "  --replace              Quit the running " << appName << " and take its place\n"
      << "  --help                 Show this help\n"
      << "\n"
      << "Shortcuts and their phrases:\n";
  for (const AppShortcut& shortcut : shortcuts) {
    out << "  " << shortcut.shortTitle << "\n";
    for (const ShortcutPhrase& phrase : shortcut.phrases)
      out << "      \"" << phrase.text(appName) << "\"\n";
  }
  return text;
}

// Each id appears in the Actions list and again as the name of a group, and the two must agree for
// the desktop to find the action. The %U in the main Exec line expands to the links being opened,
// which matches the LINK... form, or to nothing, which parses as reopen.
QString desktopEntry() {
  QString text;
  QTextStream out(&text);
  QStringList ids;
  const auto shortcuts = KibbletShortcuts::appShortcuts();
  // Joined with hyphens, the arguments give ids such as "focus-start". They are gathered in
  // shortcut order, so ids[i] belongs to shortcuts[i] in the loop below.
  for (const AppShortcut& shortcut : shortcuts)
    ids << commandArguments(shortcut.intent).join(QLatin1Char('-'));
  out << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Name=" << KibbletShortcuts::appName() << "\n"
      << "Comment=A tiny pet that lives on your Dock.\n"
      << "Icon=com.morrowfen.Kibblet\n"
      << "Exec=kibblet %U\n"
      << "Terminal=false\n"
      << "Categories=Utility;\n"
      << "MimeType=x-scheme-handler/kibblet;\n"
      << "Actions=" << ids.join(QLatin1Char(';')) << ";\n";
  for (size_t i = 0; i < shortcuts.size(); ++i)
    out << "\n"
        << "[Desktop Action " << ids[qsizetype(i)] << "]\n"
        << "Name=" << shortcuts[i].shortTitle << "\n"
        << "Exec=kibblet " << commandArguments(shortcuts[i].intent).join(QLatin1Char(' ')) << "\n";
  return text;
}

}  // namespace kibblet
