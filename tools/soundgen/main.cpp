// kibblet-soundgen OUTPUT_DIR NAME...
// Synthesises the pet sounds "dog-<NAME>.wav" into OUTPUT_DIR. Every run gives the same files.
#include "Recipes.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR NAME...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  // This overload reports a filesystem failure through the error code instead of throwing, and a
  // folder that already exists is no failure.
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const auto& all = soundgen::recipes();
  for (int i = 2; i < argc; ++i) {
    const auto recipe = all.find(argv[i]);
    if (recipe == all.end()) {
      std::fprintf(stderr, "kibblet-soundgen: no recipe for \"%s\"\n", argv[i]);
      return 1;
    }
    // Sound has no default constructor, so the optional holds the place for a result that must
    // outlive the try block.
    std::optional<soundgen::Sound> made;
    try {
      made = recipe->second();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kibblet-soundgen: \"%s\": %s\n", argv[i], e.what());
      return 1;
    }
    const soundgen::Sound& sound = *made;
    // Checked before writing, so a sound over the limit is not written, while files from earlier
    // names stay. The limit is 66150 samples at 44100 a second; exactly 1.5 s passes.
    if (sound.seconds() > 1.5) {
      std::fprintf(stderr, "kibblet-soundgen: \"%s\" lasts %.2f s, more than 1.5 s\n", argv[i],
                   sound.seconds());
      return 1;
    }
    const auto path = dir / ("dog-" + recipe->first + ".wav");
    if (!soundgen::writeWav(path.string(), sound.samples())) {
      std::fprintf(stderr, "kibblet-soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
