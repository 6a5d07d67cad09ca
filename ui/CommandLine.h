#pragma once
// The command line of `kibblet`: the intents as verbs (treat, ball, bath, butterfly,
// focus start [MINUTES], focus stop), kibblet:// links, --help and --replace. A launch while
// Kibblet runs hands its command to the running instance, which carries it out.
#include <QString>
#include <QStringList>
#include <optional>

#include "ui/PetIntents.h"

namespace kibblet {

struct CommandLine {
  enum class Kind {
    reopen,   // no arguments: start, or bring the running instance's Settings to the front
    help,     // print helpText() and exit
    replace,  // take over from the running instance
    links,    // open `links` in order
    intent,   // carry out `intent`
    error,    // print `error` and exit unsuccessfully; nothing is carried out
  };

  Kind kind = Kind::reopen;
  std::optional<PetIntent> intent;
  QStringList links;
  QString error;
};

// The exit status of a launch with a command line in error.
inline constexpr int kUsageErrorExitCode = 2;

// `arguments` without the program's name. Never fails: a command line that is not understood
// gives an error that says why.
CommandLine parseCommandLine(const QStringList& arguments);

// The arguments that carry out `intent`; parseCommandLine gives the intent back.
QStringList commandArguments(const PetIntent& intent);

// The usage, the commands with the intents' titles, and the shortcuts' titles and phrases.
QString helpText();

// The desktop entry: the application, its kibblet:// scheme and one desktop action per shortcut.
QString desktopEntry();

}  // namespace kibblet
