#pragma once
// Dock badges as Linux docks receive them: the com.canonical.Unity.LauncherEntry.Update signal
// that applications broadcast on the session bus, with the properties count, count-visible and
// urgent. Listens from creation (connecting to the bus in the background) and forgets an
// application's entry when the bus name that sent it goes away. Signals arrive on the GLib main
// context, which the Qt event loop runs.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

typedef struct _GVariant GVariant;

namespace kibblet::platform {

class LauncherEntries {
 public:
  struct Entry {
    std::optional<int64_t> count;
    bool countVisible = false;
    bool urgent = false;
    QString sender;  // the unique bus name that sent the last update

    // The badge a dock shows: the count while it is visible.
    std::optional<QString> label() const;
  };

  // Listens on the session bus when `listen` is true (not in tests).
  explicit LauncherEntries(bool listen = true);
  ~LauncherEntries();
  LauncherEntries(const LauncherEntries&) = delete;
  LauncherEntries& operator=(const LauncherEntries&) = delete;

  // The entries by desktop-file id (without ".desktop").
  const std::map<QString, Entry>& entries() const;

  // One Update signal's parameters ("(sa{sv})") from `sender`. An app URI that does not name a
  // desktop file, and properties of other types, are ignored.
  void apply(const QString& sender, GVariant* parameters);
  // The bus name `name` went away: its entries go too.
  void senderGone(const QString& name);

  // The desktop-file id in an app URI "application://<id>.desktop"; empty unless <id> is a
  // plain file name of letters, digits, '.', '_' and '-' (at most 255 characters).
  static QString desktopID(const QString& appURI);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace kibblet::platform
