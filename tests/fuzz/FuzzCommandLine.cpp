// Feeds arbitrary arguments (the bytes split at NUL) to the command-line parser. An intent it
// reads gives arguments that read as the same intent.
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "ui/CommandLine.h"

using namespace kibblet;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QStringList arguments;
  for (const QByteArray& part :
       QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0'))
    arguments << QString::fromUtf8(part);
  if (size == 0) arguments.clear();
  const CommandLine line = parseCommandLine(arguments);
  if (line.kind == CommandLine::Kind::intent && line.intent) {
    const QStringList canonical = commandArguments(*line.intent);
    const CommandLine again = parseCommandLine(canonical);
    if (again.kind != CommandLine::Kind::intent || !again.intent ||
        commandArguments(*again.intent) != canonical)
      std::abort();
  }
  return 0;
}
