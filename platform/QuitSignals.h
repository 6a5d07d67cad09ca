#pragma once
// SIGTERM, SIGINT and SIGHUP become a normal quit of the Qt application, so everything that runs
// when the application ends (the diary's save) runs for them too. The handler only writes a
// byte to a pipe; the quit happens on the main thread.
namespace kibblet::platform {

// Installs the handlers; needs a QCoreApplication. Returns false when the pipe cannot be made.
bool quitOnSignals();

}  // namespace kibblet::platform
