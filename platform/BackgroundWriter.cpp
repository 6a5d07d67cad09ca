/*
 * Queues jobs under mutex_ for one thread, which the first write() starts and the destructor joins
 * once the queue is drained.
 */
#include "platform/BackgroundWriter.h"

#include "platform/AtomicFile.h"

namespace kibblet::platform {

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::write(const QString& path, Producer produce, Done done) {
  {
    std::lock_guard lock(mutex_);
    bool replaced = false;
    for (Job& job : jobs_)
      if (job.path == path) {
        // The replaced job's done is never called. A job run() has already taken is not in jobs_,
        // so a new write to its path queues behind it.
        job.produce = std::move(produce);
        job.done = std::move(done);
        replaced = true;
        break;
      }
    if (!replaced) jobs_.push_back({path, std::move(produce), std::move(done)});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  // Wakes all, because wait() callers sleep on the same variable and a single wake-up could miss
  // the worker.
  changed_.notify_all();
}

void BackgroundWriter::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BackgroundWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, with nothing left
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Keeps wait() blocked while the job is out of the queue but its file is unfinished.
    busy_ = true;
    lock.unlock();
    const std::optional<QByteArray> bytes = job.produce ? job.produce() : std::nullopt;
    const bool ok = bytes && writeFileAtomically(job.path, *bytes);
    if (job.done) job.done(ok, bytes ? bytes->size() : 0);
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace kibblet::platform
