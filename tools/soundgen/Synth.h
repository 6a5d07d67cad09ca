#pragma once
// A small source-filter voice synthesiser for Kibblet's pet sounds.
//
// A voiced event is a band-limited harmonic source (the glottal pulse train, its brightness set
// by a spectral tilt) with a pitch contour, jitter, vibrato and roughness, mixed with breath
// noise and sent through a bank of resonant formant filters whose frequencies follow the mouth's
// opening. Unvoiced events (sniffs, breaths, crunches, scratches) are filtered noise bursts.
// Everything is deterministic: each event carries its own seed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace soundgen {

constexpr double kSampleRate = 44100.0;

// A deterministic random source whose numbers do not depend on the standard library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0xD1B54A32D192ED03ull) {}
  uint64_t next();
  double uniform();  // [0, 1)
  double signedUniform() { return 2.0 * uniform() - 1.0; }
  double gauss();

 private:
  uint64_t state_;
};

// A value over normalised time 0..1, through breakpoints joined by smooth (cosine) segments.
class Curve {
 public:
  Curve(double constant = 0.0) : points_{{0.0, constant}} {}
  Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
  double at(double u) const;
  Curve scaled(double factor) const;

 private:
  std::vector<std::pair<double, double>> points_;
};

struct Formant {
  double frequency;  // Hz, multiplied by the event's mouth curve
  double bandwidth;  // Hz
  double gain;
};

// The resonances of a small dog's open mouth, and of a closed (nasal) one.
std::vector<Formant> openMouth();
std::vector<Formant> closedMouth();

struct Voice {
  double start = 0.0;   // seconds into the sound
  double length = 0.2;  // seconds
  Curve pitch{600.0};   // Hz over the event
  Curve loudness{{0.0, 0.0}, {0.05, 1.0}, {0.6, 0.7}, {1.0, 0.0}};
  Curve tilt{1.4};    // harmonic k has amplitude k^-tilt: small is bright, large is pure
  Curve breath{0.1};  // breath noise relative to the voiced part
  Curve mouth{1.0};   // multiplies every formant frequency (wider mouth, higher formants)
  std::vector<Formant> formants = openMouth();
  double jitter = 0.01;       // random pitch wander, as a fraction
  double jitterRate = 25.0;   // Hz: how fast the pitch wanders
  double vibratoRate = 0.0;   // Hz
  double vibratoDepth = 0.0;  // fraction
  double roughRate = 0.0;     // Hz of the amplitude flutter of a growl or snore
  double roughDepth = 0.0;    // 0..1
  double directMix = 0.15;    // unfiltered source let through
  uint64_t seed = 1;
};

enum class NoiseColour { white, pink, brown, crackle };

struct Noise {
  double start = 0.0;
  double length = 0.1;
  Curve loudness{{0.0, 0.0}, {0.2, 1.0}, {1.0, 0.0}};
  Curve centre{3000.0};  // Hz of the band-pass
  double q = 1.0;        // of the band-pass; 0 leaves the noise unfiltered
  NoiseColour colour = NoiseColour::white;
  double density = 400.0;     // crackle impulses per second
  double flutterRate = 0.0;   // Hz of an amplitude flutter (a snore's soft palate)
  double flutterDepth = 0.0;  // 0..1
  uint64_t seed = 1;
};

// A decaying low sine, the thud of a jaw closing or a paw landing.
struct Thud {
  double start = 0.0;
  double frequency = 120.0;
  double decay = 0.03;  // seconds to fall by e
  double gain = 1.0;
};

class Sound {
 public:
  explicit Sound(double seconds);
  void add(const Voice& voice, double gain = 1.0);
  void add(const Noise& noise, double gain = 1.0);
  void add(const Thud& thud, double gain = 1.0);
  // A gentle second-order low-pass over everything added so far.
  void lowPass(double cutoff);
  // Removes rumble and offset, rounds off the sharpest peaks when `drive` > 1 (so clicky sounds
  // are not quieter than voiced ones), fades in and out from silence and scales the peak to
  // `peak`.
  void finish(double peak, double fadeIn = 0.008, double fadeOut = 0.03, double drive = 1.0);
  const std::vector<double>& samples() const { return samples_; }
  double seconds() const { return samples_.size() / kSampleRate; }

 private:
  void mix(const std::vector<double>& part, double start, double gain);
  std::vector<double> samples_;
};

// 16-bit PCM mono WAV at kSampleRate.
bool writeWav(const std::string& path, const std::vector<double>& samples);

}  // namespace soundgen
