#pragma once
// The gallery's entries. Each Gallery*.cpp adds its rows with one static Table:
//
//   static const gallery::Table rows(10, {
//       {"bath: tub", PetState::bath, [](gallery::Cell& c) {
//          auto& e = c.make<BathEffect>(); c.sprite.addSublayer(e.layer);
//          e.update(BathEffect::Mode::tub, false, c.rect); }},
//   });
//
// Tables are shown in the order of their numbers, rows in table order.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/PetState.h"
#include "platform/RandomSource.h"
#include "platform/layers/Layer.h"

namespace kibblet::gallery {

// Where one entry draws: a sprite layer showing the corgi (anchored at its bottom middle, not
// mirrored) in a root layer of the cell.
struct Cell {
  layers::Layer& root;
  layers::Layer& sprite;
  layers::Rect rect;  // the sprite's bounds, as in-sprite effects get them
  double scale;       // the burst scale of the pet shown
  platform::RandomSource& random;
  std::vector<std::shared_ptr<void>>& kept;

  // A new T that lives while the cell is rendered.
  template <class T, class... Args>
  T& make(Args&&... args) {
    auto p = std::make_shared<T>(std::forward<Args>(args)...);
    kept.push_back(p);
    return *p;
  }
  // The sprite's point (x, y) in the root layer.
  layers::Point inRoot(layers::Point p) const { return root.convertPoint(p, sprite); }
};

struct Entry {
  QString label;
  std::optional<PetState> pose;  // the corgi's picture under the effect (none: no picture)
  std::function<void(Cell&)> build;
  double time = 0.4;  // seconds of animation before the picture is taken
};

struct Table {
  Table(int order, std::vector<Entry> entries);
};

// Every registered row, tables in order.
std::vector<Entry> allEntries();

}  // namespace kibblet::gallery
