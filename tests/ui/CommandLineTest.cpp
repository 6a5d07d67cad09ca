// The command line: verbs to intents, links, options, and errors that change nothing.
#include <gtest/gtest.h>

#include <QFile>

#include "ui/CommandLine.h"

using namespace kibblet;

namespace {

// The parse as one readable line.
QString describe(const CommandLine& line) {
  // Only the intent case dereferences the optional intent, which the other kinds need not hold.
  switch (line.kind) {
    case CommandLine::Kind::reopen:
      return "reopen";
    case CommandLine::Kind::help:
      return "help";
    case CommandLine::Kind::replace:
      return "replace";
    case CommandLine::Kind::links:
      return "links " + line.links.join(' ');
    case CommandLine::Kind::intent: {
      QString s = "intent " + title(*line.intent);
      // The start intent is the one whose minutes are shown, so "focus start" without a number
      // reads as "intent Start a Focus Session 25" and reveals the default.
      if (const auto* start = std::get_if<StartFocusSessionIntent>(&*line.intent))
        s += " " + QString::number(start->minutes);
      return s;
    }
    case CommandLine::Kind::error:
      return "error " + line.error;
  }
  // Reached only by a value outside the enumeration; the empty text matches no expected line.
  return {};
}

}  // namespace

TEST(CommandLine, ParsesEveryVerbAndRefusesEverythingElse) {
  // The shared start of the message for refused minutes; each case adds the argument in quotes,
  // exactly as it was given.
  const QString range = "error kibblet: MINUTES must be a whole number from 1 to 180, not ";
  struct Case {
    QStringList args;
    QString expected;
  };
  // The minutes are tried at both ends of the range: 1 and 180 pass, 0 and 181 do not. Digits
  // alone are accepted, so "050" is 50 while a sign, a space or a fraction is refused. A help flag
  // wins even where a number is expected. Links are recognised whatever the case of their scheme
  // and passed on as written, but once the first argument is a link, all the others must be links
  // too.
  const Case cases[] = {
      {{}, "reopen"},
      {{"treat"}, "intent Give a Treat"},
      {{"ball"}, "intent Throw a Ball"},
      {{"bath"}, "intent Give a Bath"},
      {{"butterfly"}, "intent Call a Butterfly"},
      {{"focus", "start"}, "intent Start a Focus Session 25"},
      {{"focus", "start", "1"}, "intent Start a Focus Session 1"},
      {{"focus", "start", "180"}, "intent Start a Focus Session 180"},
      {{"focus", "start", "050"}, "intent Start a Focus Session 50"},
      {{"focus", "stop"}, "intent Stop the Focus Session"},
      {{"focus", "start", "0"}, range + "\"0\"."},
      {{"focus", "start", "181"}, range + "\"181\"."},
      {{"focus", "start", "-5"}, range + "\"-5\"."},
      {{"focus", "start", "+25"}, range + "\"+25\"."},
      {{"focus", "start", "abc"}, range + "\"abc\"."},
      {{"focus", "start", "25x"}, range + "\"25x\"."},
      {{"focus", "start", "25.5"}, range + "\"25.5\"."},
      {{"focus", "start", " 25"}, range + "\" 25\"."},
      {{"focus", "start", ""}, range + "\"\"."},
      {{"focus", "start", "99999999999999999999999"}, range + "\"99999999999999999999999\"."},
      {{"focus", "start", "25", "30"},
       "error kibblet: \"focus start 25\" takes no more arguments, but was given \"30\"."},
      {{"focus", "stop", "now"},
       "error kibblet: \"focus stop\" takes no more arguments, but was given \"now\"."},
      {{"focus"}, "error kibblet: \"focus\" needs \"start\" or \"stop\"."},
      {{"focus", "pause"}, "error kibblet: \"focus\" needs \"start\" or \"stop\", not \"pause\"."},
      {{"treat", "2"}, "error kibblet: \"treat\" takes no more arguments, but was given \"2\"."},
      {{"Treat"},
       "error kibblet: unknown command \"Treat\". Run \"kibblet --help\" for the commands."},
      {{"start"},
       "error kibblet: unknown command \"start\". Run \"kibblet --help\" for the commands."},
      {{"--help"}, "help"},
      {{"focus", "start", "-h"}, "help"},
      {{"--replace"}, "replace"},
      {{"--replace", "treat"},
       "error kibblet: \"--replace\" takes no more arguments, but was given \"treat\"."},
      {{"kibblet://treat"}, "links kibblet://treat"},
      {{"KIBBLET://ball", "kibblet://focus/on"}, "links KIBBLET://ball kibblet://focus/on"},
      {{"kibblet://treat", "treat"}, "error kibblet: \"treat\" is not a kibblet:// link."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CommandLine line = parseCommandLine(c.args);
    EXPECT_EQ(describe(line), c.expected);
    // An error carries nothing out.
    if (line.kind == CommandLine::Kind::error) {
      EXPECT_FALSE(line.intent.has_value());
      EXPECT_TRUE(line.links.isEmpty());
    }
  }
}

// commandArguments() and parseCommandLine() have to stay each other's inverse: a verb changed in
// only one of them fails here.
TEST(CommandLine, EachShortcutsArgumentsParseBackToItsIntent) {
  for (const AppShortcut& shortcut : KibbletShortcuts::appShortcuts()) {
    const CommandLine line = parseCommandLine(commandArguments(shortcut.intent));
    // Stops before the optional intent is dereferenced on the next line.
    ASSERT_EQ(line.kind, CommandLine::Kind::intent);
    // index() compares only which kind of intent came back, not its contents, so the minutes are
    // checked separately below.
    EXPECT_EQ(line.intent->index(), shortcut.intent.index());
  }
  const CommandLine start =
      parseCommandLine(commandArguments(StartFocusSessionIntent{.minutes = 90}));
  // 90 differs from the default of 25, so minutes lost on the way would show.
  ASSERT_EQ(start.kind, CommandLine::Kind::intent);
  EXPECT_EQ(std::get<StartFocusSessionIntent>(*start.intent).minutes, 90);
}

TEST(CommandLine, HelpListsTheCommandsTitlesAndPhrases) {
  const QString help = helpText();
  // Each piece is looked for on its own, so the test does not fix the order of the sections or
  // forbid further text. Pieces that span several lines do fix what they contain: the phrases must
  // directly follow their title.
  for (const char* line : {
           "Usage: kibblet [COMMAND]\n",
           "  treat                  Give a Treat\n",
           "  ball                   Throw a Ball\n",
           "  bath                   Give a Bath\n",
           "  butterfly              Call a Butterfly\n",
           "  focus start [MINUTES]  Start a Focus Session\n",
           "Start a MINUTES-minute focus session (1 to 180, default 25)\n",
           "  focus stop             Stop the Focus Session\n",
           "  Give a Treat\n      \"Give my pet a treat in Kibblet\"\n      \"Kibblet treat\"\n",
           "  Start Focusing\n      \"Start a focus session in Kibblet\"\n"
           "      \"Start focusing in Kibblet\"\n",
           "  Stop Focusing\n      \"Stop the focus session in Kibblet\"\n",
       })
    EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line << "\nin:\n" << help.toStdString();
}

TEST(CommandLine, TheInstalledDesktopFileIsTheGeneratedEntry) {
  // The path is built from the source directory given at compile time, so the test does not depend
  // on the directory it runs in.
  QFile file(QStringLiteral(KIBBLET_SOURCE_DIR "/resources/com.morrowfen.Kibblet.desktop"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QString installed = QString::fromUtf8(file.readAll());
  // The whole text is compared, so any change to what desktopEntry() generates, such as a
  // shortcut's title, has to be made in the resource file as well.
  EXPECT_EQ(installed, desktopEntry());

  const QString entry = desktopEntry();
  // The leading line break ties each match to the start of a line, so a key cannot match in the
  // middle of another. The action entries also fix the order of the header, Name and Exec.
  for (const char* line :
       {"\nExec=kibblet %U\n", "\nMimeType=x-scheme-handler/kibblet;\n",
        "\nIcon=com.morrowfen.Kibblet\n",
        "\nActions=treat;ball;bath;butterfly;focus-start;focus-stop;\n",
        "\n[Desktop Action treat]\nName=Give a Treat\nExec=kibblet treat\n",
        "\n[Desktop Action focus-start]\nName=Start Focusing\nExec=kibblet focus start\n",
        "\n[Desktop Action focus-stop]\nName=Stop Focusing\nExec=kibblet focus stop\n"})
    EXPECT_TRUE(entry.contains(QString::fromUtf8(line))) << line;
}
