#pragma once
// The screens as QGuiApplication knows them, primary first.
#include <memory>

#include "platform/ScreenSource.h"

class QObject;
class QScreen;

namespace kibblet::platform {

class QtScreenSource final : public ScreenSource {
 public:
  QtScreenSource();
  ~QtScreenSource() override;

  // Empty without a QGuiApplication.
  std::vector<ScreenFrames> screens() override;
  void watch(std::function<void()> changed) override;

 private:
  void follow(QScreen* screen);

  std::unique_ptr<QObject> context_;  // owns the connections of the current watch
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
