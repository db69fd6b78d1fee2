#pragma once
// Answered by GameEndResult.
#include <cstdint>
#include <utility>
#include <vector>

#include "data/CurrencyType.h"
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct GameEnd : RequestPacket {
    // Bosses defeated in the run.
    std::int64_t BossMonsterKill = 0;
    // The chapter played.
    std::int32_t Chapter = 0;
    // Whether the chapter was cleared.
    bool IsClear = false;
    // The chapter timeline's elapsed time in minutes.
    float Minutes = 0;
    // The run's total kill score.
    std::int64_t MonsterKill = 0;
    // The client always sends 0.
    std::int64_t RewardExp = 0;
    // One pair: `Gold` (1) and the gold collected in the run.
    std::vector<std::pair<tqv::CurrencyType, std::int64_t>> Rewards;
    // The client never sets it: 0.
    std::int32_t StageClearCount = 0;

    TQV_FIELDS(BossMonsterKill, Chapter, IsClear, Minutes, MonsterKill, RewardExp, Rewards, StageClearCount)
    bool operator==(const GameEnd&) const = default;
};

}  // namespace tqv::RequestPackets
