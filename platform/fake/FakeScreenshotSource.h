#pragma once
// Screenshot tools and files driven by a test.
#include "platform/ScreenshotSource.h"

namespace kibblet::platform {

class FakeScreenshotSource final : public ScreenshotSource {
 public:
  std::set<QString> programs;
  int programReads = 0;

  std::set<QString> runningPrograms() override {
    ++programReads;
    return programs;
  }
  bool watch(std::function<void(Folder, const QString&)> onFile) override {
    onFile_ = std::move(onFile);
    return true;
  }
  void unwatch() override { onFile_ = nullptr; }

  bool isWatching() const { return bool(onFile_); }
  // A file appears in a folder.
  void save(Folder folder, const QString& name) {
    if (onFile_) onFile_(folder, name);
  }

 private:
  std::function<void(Folder, const QString&)> onFile_;
};

}  // namespace kibblet::platform
