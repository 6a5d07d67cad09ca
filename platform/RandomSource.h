#pragma once
// The one way system code draws random numbers, so tests can script every draw.
#include <cstdint>
#include <random>

namespace kibblet::platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [lo, hi); lo when hi <= lo.
  virtual double real(double lo, double hi) = 0;
  // Uniform in [lo, hi], both ends included; lo when hi <= lo.
  virtual int64_t integer(int64_t lo, int64_t hi) = 0;
  // True or false with even odds.
  virtual bool coin() = 0;
};

// std::mt19937_64, seeded from std::random_device unless a seed is given.
class SystemRandom final : public RandomSource {
 public:
  SystemRandom() : engine_(std::random_device{}()) {}
  explicit SystemRandom(uint64_t seed) : engine_(seed) {}
  double real(double lo, double hi) override;
  int64_t integer(int64_t lo, int64_t hi) override;
  bool coin() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace kibblet::platform
