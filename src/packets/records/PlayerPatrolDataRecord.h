#pragma once
// The account's patrol and the yield accrued so far.
#include <cstdint>
#include <utility>
#include <vector>

#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerPatrolDataRecord {
    // The chapter that sets the patrol's yield.
    std::int32_t Chapter = 0;
    // Experience accrued and not yet taken.
    std::int64_t Exp = 0;
    // Gold accrued and not yet taken.
    std::int64_t Gold = 0;
    std::int64_t Id = 0;
    // Instant patrols after an advert used today.
    std::int32_t ImmediatelyRewardByAdCount = 0;
    // Instant patrols for energy used today.
    std::int32_t ImmediatelyRewardCount = 0;
    // Time of the last patrol check.
    DateTime LastCheckAt;
    // Time of the last taking of the patrol's yield.
    DateTime LastRewardAt;
    std::int64_t PlayerId = 0;
    // Items accrued: pairs of valuable drop table row and count.
    std::vector<std::pair<std::int32_t, std::int64_t>> ValuableDropInfos;

    TQV_FIELDS(Chapter, Exp, Gold, Id, ImmediatelyRewardByAdCount, ImmediatelyRewardCount, LastCheckAt,
               LastRewardAt, PlayerId, ValuableDropInfos)
    bool operator==(const PlayerPatrolDataRecord&) const = default;
};

}  // namespace tqv
