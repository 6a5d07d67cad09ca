#pragma once
// Opens the widget's kibblet:// links: through the desktop, which hands them to the application
// registered for the scheme; where that fails, by starting `kibblet` with the link as its one
// argument (no shell is involved).
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace kibblet {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Returns whether the link was handed on.
  virtual bool open(const QUrl& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
 public:
  // Asks the desktop to open a link; true when it did.
  using OpenWithDesktop = std::function<bool(const QUrl&)>;
  // Starts `program` with `arguments`, detached; true when it started.
  using StartProgram = std::function<bool(const QString& program, const QStringList& arguments)>;

  // By default QDesktopServices, and QProcess::startDetached of `kibblet`, looked up first
  // beside this executable and then on the PATH.
  DesktopUrlOpener();
  DesktopUrlOpener(OpenWithDesktop openWithDesktop, StartProgram startProgram, QString program);

  bool open(const QUrl& url) override;

  // `kibblet` beside the running executable when it is there, else the name alone for the PATH.
  static QString defaultProgram();

 private:
  OpenWithDesktop openWithDesktop_;
  StartProgram startProgram_;
  QString program_;
};

}  // namespace kibblet
