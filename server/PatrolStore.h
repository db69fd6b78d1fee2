#pragma once
// The account's patrol: the yield that accrues while the player is away, at the rates of the patrol
// chapter (the highest chapter cleared) up to the hours cap, and the day's immediate patrols.
// Throws SqlError.
#include <cstdint>
#include <utility>
#include <vector>

#include "AccountRecord.h"
#include "RequestContext.h"
#include "packets/FieldList.h"
#include "packets/records/PlayerPatrolDataRecord.h"

namespace tqv::server {

// The stored patrol with the UTC day its immediate patrol counts were counted for.
struct StoredPatrol {
    std::int64_t CountedDay = 0;
    std::int64_t Id = 0;
    PlayerPatrolDataRecord Patrol;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(CountedDay, Id, Patrol, PlayerId)
};

struct PatrolYield {
    std::int64_t gold = 0;
    std::int64_t exp = 0;
    // Valuable drop table rows and counts.
    std::vector<std::pair<std::int32_t, std::int64_t>> drops;

    bool Empty() const { return gold <= 0 && exp <= 0 && drops.empty(); }
};

class PatrolStore {
public:
    // The patrol as of now, not stored: the counts of an earlier day cleared, the chapter set to the
    // patrol chapter. While no chapter is cleared nothing accrues, so the patrol's time starts anew.
    static PlayerPatrolDataRecord Current(const RequestContext& context, const AccountRecord& account);
    static void Save(const RequestContext& context, const PlayerPatrolDataRecord& patrol);

    // The highest chapter number the account has cleared; 0 for none.
    static int PatrolChapter(const RequestContext& context);
    // What the patrol has gathered from its last collection until the time (capped).
    static PatrolYield Accrued(const RequestContext& context, const PlayerPatrolDataRecord& patrol,
                               DateTime until);
    // What one immediate patrol gives: the chapter's hourly rates for the setting's hours, and its
    // drops once.
    static PatrolYield Immediate(const RequestContext& context, const PlayerPatrolDataRecord& patrol);
    // Immediate patrols for energy allowed a day, with those the period products add.
    static int MaxImmediateCount(const RequestContext& context);
};

}  // namespace tqv::server
