#include "platform/Random.h"

#include <algorithm>

#include "base/ResetRegistry.h"

namespace platform {
namespace {

__extension__ using Uint128 = unsigned __int128;

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Services, "platform::Random",
                                       [] { Random::Engine() = Random{}; }};

}  // namespace

Random::Random(uint64_t seed) : generator_(seed) {}

void Random::Seed(uint64_t seed) {
    generator_.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Multiply-shift instead of std::uniform_int_distribution, whose sequence differs between
    // standard libraries; seeded runs must repeat everywhere.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    auto offset = static_cast<uint64_t>((static_cast<Uint128>(generator_()) * span) >> 64);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
    float value = min + (max - min) * Value();
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // 24 random bits over [0, 2^24 - 1] so that both 0 and 1 come out.
    return static_cast<float>(generator_() >> 40) / static_cast<float>((1u << 24) - 1);
}

double Random::NextDouble() {
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

Random& Random::Engine() {
    static Random shared;
    return shared;
}

}  // namespace platform
