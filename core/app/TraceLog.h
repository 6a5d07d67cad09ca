#pragma once
// The test trace: with KIBBLET_TRACE=FILE set, one line per pet state change, input-region change,
// layout change and a few milestones of the process is appended to FILE, each led by the wall
// clock's seconds and the process id. Without the variable nothing is written.
#include <QFile>
#include <QString>
#include <memory>

namespace kibblet {

class TraceLog {
 public:
  // None when KIBBLET_TRACE is not set or the file cannot be opened.
  static std::unique_ptr<TraceLog> fromEnvironment();

  explicit TraceLog(const QString& path);
  bool isOpen() const { return file_.isOpen(); }
  void write(const QString& line);

  // Seconds since this process was started by the kernel.
  static double sinceProcessStart();

 private:
  QFile file_;
};

}  // namespace kibblet
