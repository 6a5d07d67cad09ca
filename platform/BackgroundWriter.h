#pragma once
// Atomic file writes on a thread of their own, so that a large store never stalls the thread that
// changes it. Writes run one after another in the order asked; a write asked for a file whose
// earlier write has not started yet takes that one's place.
#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace kibblet::platform {

class BackgroundWriter {
 public:
  // Makes the bytes to write (on the writer's thread); none to write nothing.
  using Producer = std::function<std::optional<QByteArray>()>;
  // Told, on the writer's thread, whether the bytes reached the file and how many they were.
  using Done = std::function<void(bool ok, qint64 bytes)>;

  BackgroundWriter() = default;
  ~BackgroundWriter();  // finishes every write asked for
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void write(const QString& path, Producer produce, Done done = {});
  // Returns once every write asked for so far has finished.
  void wait();

 private:
  struct Job {
    QString path;
    Producer produce;
    Done done;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kibblet::platform
