#pragma once
// Asking the desktop widget to read the snapshot again.
//
// On Linux the widget watches the shared folder, so replacing the snapshot file is itself the
// signal and the system reloader does nothing more.
namespace kibblet::platform {

class WidgetReloader {
 public:
  virtual ~WidgetReloader() = default;
  virtual void reloadAllTimelines() = 0;
};

class SystemWidgetReloader final : public WidgetReloader {
 public:
  void reloadAllTimelines() override {}
  static SystemWidgetReloader& instance() {
    static SystemWidgetReloader reloader;
    return reloader;
  }
};

}  // namespace kibblet::platform
