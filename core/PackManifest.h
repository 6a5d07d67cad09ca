#pragma once
// The manifest of a pet pack ("pack.json"), as decoded. It is only read, never written.
//
//   { "name": "Pip", "frameSize": {"width": 32, "height": 32}, "scale": 2, "sheet": "pip.png",
//     "animations": { "idle": {"frames": [0, 3], "fps": 6},
//                     "walk": {"frames": [4, 11], "fps": 12, "sheet": "walk.png"} } }
//
// Keys of no meaning here are ignored. Decoding only checks types; the limits are checked when
// the pack is loaded.
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/PackError.h"

namespace kibblet {

struct PackManifest {
  struct FrameSize {
    int64_t width = 0;  // pixels
    int64_t height = 0;
    bool operator==(const FrameSize&) const = default;
  };
  struct Animation {
    std::optional<QString> sheet;  // when absent, the manifest's sheet
    std::vector<int64_t> frames;   // [first, last], both included, once checked
    double fps = 0;
    bool operator==(const Animation&) const = default;
  };

  QString name;  // as written; trimmed when the pack is loaded
  FrameSize frameSize;
  std::optional<double> scale;  // points per sheet pixel; absent or null means 1
  std::optional<QString> sheet;
  std::map<QString, Animation> animations;  // by animation key: the raw name of a pet state

  bool operator==(const PackManifest&) const = default;
};

// Decodes the bytes of a pack.json. Throws PackError::invalidManifest with the explanation of
// PackError::manifestMessage.
PackManifest readManifest(QByteArrayView bytes);

}  // namespace kibblet
