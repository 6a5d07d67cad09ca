/*
 * Stands in for a real panel by storing the last value of each setter in public fields that a test
 * can read, or set in the case of scale. No callback fires by itself; a test calls the inherited
 * ones directly.
 */
#pragma once
// A panel that only records what it was told, for tests.
#include <memory>
#include <vector>

#include "platform/layers/Layer.h"
#include "platform/panel/PanelWindow.h"

namespace kibblet::platform {

class FakePanelWindow final : public PanelWindow {
 public:
  void setContent(std::shared_ptr<layers::Layer> root) override { content = std::move(root); }
  void setFrame(const layers::Rect& f) override {
    frame = f;
    // Counts calls, not differences: setting the same frame twice adds 2.
    ++frameChanges;
  }
  void orderFront() override {
    visible = true;
    ++frontOrders;
  }
  void orderOut() override { visible = false; }
  bool isVisible() const override { return visible; }
  void setInputRegion(const std::vector<layers::Rect>& r) override {
    region = r;
    ++regionChanges;
  }
  double backingScale() const override { return scale; }

  std::shared_ptr<layers::Layer> content;
  layers::Rect frame;
  bool visible = false;
  std::vector<layers::Rect> region;
  int frameChanges = 0;
  int frontOrders = 0;
  int regionChanges = 0;
  double scale = 1;
};

}  // namespace kibblet::platform
