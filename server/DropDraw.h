#pragma once
// The reward items the tables name, for the handlers that grant them: a reward group's rows, and
// valuable drops (boxes) opened into what they hold before a grant: the client applies only what
// an account holds, never a box. Each box of a count draws one of its contents by weight.
#include <cstdint>
#include <random>
#include <vector>

#include "RewardGrant.h"
#include "data/DataManager.h"
#include "data/WeightedDraw.h"

namespace tqv::server {

class DropDraw {
public:
    // A request's random source, seeded once from the system.
    class Random {
    public:
        Random() : engine_(Seed()) {}
        RandomBelow Below() {
            return [this](std::int64_t bound) {
                return std::uniform_int_distribution<std::int64_t>(0, bound - 1)(engine_);
            };
        }

    private:
        static std::uint64_t Seed();

        std::mt19937_64 engine_;
    };

    // True when the drop has contents that a draw can pick.
    static bool CanOpen(const DataManager& tables, int valuableDropId);
    // One content of the drop, picked by weight; DataType None when the drop cannot be opened.
    static RewardGrantItem Open(const DataManager& tables, int valuableDropId, const RandomBelow& random);
    // One content per count (at most kMaxDraws), each picked by weight; a drop without contents
    // gives nothing (logged).
    static std::vector<RewardGrantItem> Draw(const DataManager& tables, int valuableDropId,
                                             std::int64_t count, const RandomBelow& random);
    // The items with every box opened; a box that cannot be opened is left out with a log line.
    static std::vector<RewardGrantItem> Resolve(const DataManager& tables,
                                                const std::vector<RewardGrantItem>& items,
                                                const RandomBelow& random);
    // The items of a reward group in table order, each amount taken times over (saturating); none
    // for group 0 or an unknown group.
    static std::vector<RewardGrantItem> GroupItems(const DataManager& tables, int rewardGroupId,
                                                   std::int64_t times = 1);

    // A drop count beyond this is drawn this many times: a runaway count must not stall the request.
    static constexpr std::int64_t kMaxDraws = 1000;
};

}  // namespace tqv::server
