#pragma once
// The seedable random source. Range rules: integer ranges exclude the maximum, float ranges
// include both ends. One engine-wide source (Random::Engine()) serves the game; a reset gives it
// its first seed again.
#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed);

    void Seed(uint64_t seed);
    // [min, max) ; gives min when max <= min.
    int Range(int min, int max);
    // [min, max]
    float Range(float min, float max);
    // [0, 1]
    float Value();
    // [min, max) as the .NET-style Next(min, max).
    int Next(int min, int max) { return Range(min, max); }
    // [0, max)
    int Next(int max) { return Range(0, max); }
    // [0, 1)
    double NextDouble();

    static Random& Engine();

private:
    std::mt19937_64 generator_;
};

}  // namespace platform
