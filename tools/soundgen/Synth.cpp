/*
 * Renders voices, noise bursts and thuds into samples and mixes them into the fixed buffer of a
 * Sound. An add() renders its event on its own, then mix() checks that it fits and adds it at its
 * start time. finish() belongs after the last add(), because it filters, squashes, fades and
 * scales the whole mix. All randomness comes from seeded generators, so equal input gives equal
 * samples, and a change in the number or order of draws changes the sound. writeWav() stores the
 * result as 16-bit mono.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr double kPi = std::numbers::pi;

// A band-pass biquad with 0 dB at its centre, its coefficients set as it runs.
class BandPass {
 public:
  // Changes only the coefficients and keeps the past samples, so the centre can glide while the
  // filter runs. q must be above zero.
  void set(double centre, double q) {
    // Beyond half the sample rate sin(w) turns negative and the filter would become unstable, so
    // the centre is held below that.
    centre = std::clamp(centre, 20.0, 0.45 * kSampleRate);
    const double w = 2.0 * kPi * centre / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
  }
  double run(double x) {
    // The middle input coefficient of this filter is zero and the last is the negative of the
    // first, hence only x - x2_.
    const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Second-order Butterworth high-pass.
class HighPass {
 public:
  explicit HighPass(double cutoff) {
    const double w = 2.0 * kPi * cutoff / kSampleRate;
    // Dividing by the square root of 2 is the same as a Q of 0.707, the Butterworth value without
    // a bump at the cutoff.
    const double alpha = std::sin(w) / std::sqrt(2.0);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    b0_ = (1.0 + c) / 2.0 / a0;
    b1_ = -(1.0 + c) / a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
  }
  double run(double x) {
    const double y = b0_ * (x + x2_) + b1_ * x1_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Slowly wandering noise in -1..1 with roughly the given bandwidth, for jitter.
class Wander {
 public:
  // Keeps a reference to the caller's generator, which must outlive it, and takes one draw from it
  // per sample.
  Wander(Rng& rng, double bandwidth)
      : rng_(rng), k_(1.0 - std::exp(-2.0 * kPi * bandwidth / kSampleRate)) {}
  double next() {
    a_ += k_ * (rng_.signedUniform() * 1.7 - a_);
    b_ += k_ * (a_ - b_);
    // Two smoothing steps shrink the noise, so it is amplified again and its rare peaks are
    // clipped.
    return std::clamp(b_ * 4.0, -1.0, 1.0);
  }

 private:
  Rng& rng_;
  double k_;
  double a_ = 0, b_ = 0;
};

// At least one sample, so buffers are not empty and the divisions by their length or a fade's
// length hold.
int count(double seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * kSampleRate)));
}

}  // namespace

// The unsigned overflow is intended. Neighbouring seeds, as the recipes use them, still give
// unrelated sequences, and zero is a valid seed.
uint64_t Rng::next() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Uses the top 53 bits, as many as a double holds exactly, so the result can be 0 but never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

// Box-Muller method, two draws per value. The lower bound keeps log() away from zero.
double Rng::gauss() {
  const double u = std::max(uniform(), 1e-12);
  return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * uniform());
}

// Holds the end values outside the points and eases between them along half a cosine, so slopes
// have no corners. From 0 to 1, a quarter of the way gives 0.146 instead of 0.25. There must be at
// least one point, and positions must ascend.
double Curve::at(double u) const {
  if (points_.size() == 1 || u <= points_.front().first) return points_.front().second;
  if (u >= points_.back().first) return points_.back().second;
  for (size_t i = 1; i < points_.size(); ++i) {
    const auto& [u1, v1] = points_[i];
    if (u <= u1) {
      const auto& [u0, v0] = points_[i - 1];
      const double f = u1 > u0 ? (u - u0) / (u1 - u0) : 1.0;
      const double s = 0.5 - 0.5 * std::cos(kPi * f);
      return v0 + (v1 - v0) * s;
    }
  }
  return points_.back().second;
}

Curve Curve::scaled(double factor) const {
  Curve c = *this;
  for (auto& p : c.points_) p.second *= factor;
  return c;
}

std::vector<Formant> openMouth() {
  return {{1050, 160, 1.0}, {2100, 240, 0.7}, {3500, 350, 0.4}, {5200, 500, 0.2}};
}

// The first resonance lies far below that of openMouth() and the upper ones are weaker, which
// muffles the voice.
std::vector<Formant> closedMouth() {
  return {{420, 120, 1.0}, {1250, 200, 0.45}, {2700, 320, 0.2}, {4200, 450, 0.08}};
}

Sound::Sound(double seconds) : samples_(count(seconds), 0.0) {}

// Throws for an event that does not fit, and never lengthens the sound. One sample too many is
// tolerated, since start and length are rounded separately; the check in the loop drops it.
void Sound::mix(const std::vector<double>& part, double start, double gain) {
  const int offset = static_cast<int>(std::lround(start * kSampleRate));
  // A recipe whose event runs past the end of its sound would be cut off with a click.
  if (offset < 0 || offset + part.size() > samples_.size() + 1) {
    throw std::runtime_error("an event runs outside its sound");
  }
  for (size_t i = 0; i < part.size(); ++i) {
    const long j = offset + static_cast<long>(i);
    if (j >= 0 && j < static_cast<long>(samples_.size())) samples_[j] += gain * part[i];
  }
}

// A harmonic tone plus breath noise is shaped in loudness, then sent through the formant filters
// side by side. Jitter, shimmer and noise draw from the same generator in turn.
void Sound::add(const Voice& v, double gain) {
  Rng rng(v.seed);
  Wander jitter(rng, v.jitterRate);
  Wander shimmer(rng, 40.0);
  const int n = count(v.length);
  std::vector<double> out(n);
  std::vector<BandPass> filters(v.formants.size());
  double phase = 0.0;
  double roughPhase = rng.uniform();
  double pink = 0.0;
  // Index 0 stays unused; harmonics 1 to 90 need 91 places, so this size and the cap of 90 below
  // go together.
  std::vector<double> weights(91, 0.0);
  int harmonics = 0;
  double norm = 1.0;
  for (int i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / n;
    const double t = i / kSampleRate;
    if (i % 16 == 0) {
      const double mouth = v.mouth.at(u);
      for (size_t k = 0; k < filters.size(); ++k) {
        const double f = v.formants[k].frequency * mouth;
        // Dividing by the fixed bandwidth keeps the width in hertz when the mouth moves a formant:
        // 1050 / 160 gives a Q of 6.6, and at mouth 1.2 it is 1260 / 160, or 7.9.
        filters[k].set(f, f / v.formants[k].bandwidth);
      }
    }
    double f0 = v.pitch.at(u) * (1.0 + v.jitter * jitter.next());
    if (v.vibratoRate > 0) f0 *= 1.0 + v.vibratoDepth * std::sin(2.0 * kPi * v.vibratoRate * t);
    phase += f0 / kSampleRate;
    phase -= std::floor(phase);

    // Band-limited harmonic source: sin(k*phi) by the Chebyshev recurrence. The harmonic weights
    // follow the tilt and the nominal pitch, refreshed every 16 samples.
    if (i % 16 == 0) {
      const double nominal = v.pitch.at(u);
      const double tilt = v.tilt.at(u);
      // The factor 1.1 leaves room for jitter and vibrato to raise the pitch without pushing
      // harmonics past the limit, where they would fold back as false tones. The pitch must be
      // above zero.
      harmonics = std::min(90, static_cast<int>(0.45 * kSampleRate / (nominal * 1.1)));
      norm = 0.0;
      for (int k = 1; k <= harmonics; ++k) {
        // Full weight up to 0.40 of the sample rate, then a linear fall, so harmonics near the
        // limit change less abruptly as the pitch glides.
        const double edge =
            std::clamp((0.45 * kSampleRate - k * nominal) / (0.05 * kSampleRate), 0.0, 1.0);
        weights[k] = std::pow(static_cast<double>(k), -tilt) * edge;
        norm += weights[k];
      }
    }
    const double phi = 2.0 * kPi * phase;
    const double c2 = 2.0 * std::cos(phi);
    double sPrev = 0.0, s = std::sin(phi), voiced = 0.0;
    for (int k = 1; k <= harmonics; ++k) {
      voiced += weights[k] * s;
      // sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x), so one sine and one cosine serve all
      // harmonics of a sample.
      const double sNext = c2 * s - sPrev;
      sPrev = s;
      s = sNext;
    }
    // Dividing by the sum of the weights keeps the level steady when the tilt or the number of
    // harmonics changes. The floor covers a pitch too high for even one harmonic.
    voiced /= std::max(norm, 1e-9) * 0.5;

    // Breath noise, louder while the folds are open.
    pink += 0.3 * (rng.signedUniform() - pink);
    const double pulse = 0.6 + 0.4 * std::cos(phi);
    const double noise = (0.6 * rng.signedUniform() + 1.2 * pink) * pulse;

    double amp = v.loudness.at(u) * (1.0 + 0.08 * shimmer.next());
    if (v.roughRate > 0) {
      // Takes a second jitter value per sample, so switching roughness on also alters the pitch
      // jitter.
      roughPhase += v.roughRate * (1.0 + 0.3 * jitter.next()) / kSampleRate;
      const double flutter = 0.5 + 0.5 * std::cos(2.0 * kPi * roughPhase);
      // Swings between 1 - roughDepth and 1; squaring the flutter makes the loud moments shorter
      // than the quiet ones.
      amp *= 1.0 - v.roughDepth + v.roughDepth * flutter * flutter;
    }
    const double source = amp * (voiced + v.breath.at(u) * noise * 2.0);
    double y = v.directMix * source;
    for (size_t k = 0; k < filters.size(); ++k) y += v.formants[k].gain * filters[k].run(source);
    out[i] = y;
  }
  mix(out, v.start, gain);
}

void Sound::add(const Noise& z, double gain) {
  Rng rng(z.seed);
  const int n = count(z.length);
  std::vector<double> out(n);
  BandPass filter;
  double pink = 0.0, brown = 0.0, flutterPhase = rng.uniform();
  for (int i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / n;
    // A q of zero or less bypasses the filter, and the centre is then ignored.
    if (i % 16 == 0 && z.q > 0) filter.set(z.centre.at(u), z.q);
    double x = 0.0;
    switch (z.colour) {
      case NoiseColour::white:
        x = rng.signedUniform();
        break;
      case NoiseColour::pink:
        pink += 0.25 * (rng.signedUniform() - pink);
        // Smoothing makes the noise quieter, so pink and brown are raised again by fixed factors.
        x = 2.5 * pink;
        break;
      case NoiseColour::brown:
        brown += 0.04 * (rng.signedUniform() - brown);
        x = 8.0 * brown;
        break;
      case NoiseColour::crackle:
        // Each sample has a chance of density / rate to hold a click, which averages density
        // clicks a second.
        x = rng.uniform() < z.density / kSampleRate ? rng.signedUniform() * 6.0 : 0.0;
        break;
    }
    double amp = z.loudness.at(u);
    if (z.flutterRate > 0) {
      flutterPhase += z.flutterRate / kSampleRate;
      const double f = 0.5 + 0.5 * std::cos(2.0 * kPi * flutterPhase);
      amp *= 1.0 - z.flutterDepth + z.flutterDepth * f * f;
    }
    const double y = z.q > 0 ? filter.run(x) : x;
    // Loudness is applied after the filter, so its ringing fades with the event. Voices do it the
    // other way round.
    out[i] = amp * y;
  }
  mix(out, z.start, gain);
}

void Sound::add(const Thud& d, double gain) {
  // After seven decay times the thud is down to about 0.001 of its level, so it can stop without a
  // click.
  const int n = count(d.decay * 7.0);
  std::vector<double> out(n);
  for (int i = 0; i < n; ++i) {
    const double t = i / kSampleRate;
    // A ramp of 2 ms softens the onset.
    const double attack = std::min(1.0, t / 0.002);
    out[i] = d.gain * attack * std::exp(-t / d.decay) * std::sin(2.0 * kPi * d.frequency * t);
  }
  mix(out, d.start, gain);
}

// Works in place on what has been mixed so far; events added later are not filtered.
void Sound::lowPass(double cutoff) {
  const double w = 2.0 * kPi * cutoff / kSampleRate;
  const double alpha = std::sin(w) / std::sqrt(2.0);
  const double c = std::cos(w);
  const double a0 = 1.0 + alpha;
  const double b0 = (1.0 - c) / 2.0 / a0, b1 = (1.0 - c) / a0;
  const double a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (double& s : samples_) {
    const double y = b0 * (s + x2) + b1 * x1 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = s;
    y2 = y1;
    y1 = y;
    s = y;
  }
}

void Sound::finish(double peak, double fadeIn, double fadeOut, double drive) {
  HighPass rumble(70.0);
  for (double& s : samples_) s = rumble.run(s);
  const int n = static_cast<int>(samples_.size());
  // Dividing by the peak first makes the squashing depend on the drive alone, not on how loud the
  // mix is. A drive of 1 or less skips it.
  if (drive > 1.0) {
    double top = 0.0;
    for (double s : samples_) top = std::max(top, std::abs(s));
    if (top > 0) {
      for (double& s : samples_) s = std::tanh(drive * s / top);
    }
  }
  // Each fade gets at most half of the sound, so the two do not overlap.
  const int in = std::min(n / 2, count(fadeIn));
  const int out = std::min(n / 2, count(fadeOut));
  for (int i = 0; i < in; ++i) samples_[i] *= 0.5 - 0.5 * std::cos(kPi * i / in);
  for (int i = 0; i < out; ++i) samples_[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / out);
  // Measured again because the squashing and fades may have changed the peak. A silent sound stays
  // silent instead of being divided by zero.
  double top = 0.0;
  for (double s : samples_) top = std::max(top, std::abs(s));
  if (top > 0) {
    for (double& s : samples_) s *= peak / top;
  }
}

// The numbers are written byte by byte, lowest first, as WAV requires on any machine. Returns
// false if the file cannot be opened or closed.
bool writeWav(const std::string& path, const std::vector<double>& samples) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [&](uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [&](uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  const uint32_t rate = static_cast<uint32_t>(kSampleRate);
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the data header, then the samples.
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  for (double s : samples) {
    // Clamping first keeps the value within 16 bits; -1 and 1 become -32767 and 32767.
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return std::fclose(f) == 0;
}

}  // namespace soundgen
