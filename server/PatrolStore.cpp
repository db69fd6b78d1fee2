/*
 * Keeps one patrol record for each account and works out what the patrol yields. Current gives the
 * record as of now, with daily counts and chapter brought up to date, but writes nothing; callers
 * change it and pass it to Save, which stamps it with the day. Accrued turns the time since the
 * last collection into a yield, and Immediate does so for a fixed number of hours. Both share the
 * hourly rates in YieldOf and take the chapter from the record they are given.
 */
#include "PatrolStore.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "AccountDay.h"
#include "ClearFieldStore.h"
#include "RecordStore.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"

namespace tqv::server {
namespace {

// Wide enough for a rate times minutes without overflow.
__extension__ using Int128 = __int128;

// Multiplies before dividing and rounds down: 100 an hour for 90 minutes is 100 * 90 / 60 = 150,
// and 125 an hour for 1 minute is 2. Anything not positive gives 0, which also rules out a
// division by zero.
std::int64_t Scaled(std::int64_t perUnit, std::int64_t numerator, std::int64_t denominator) {
    if (perUnit <= 0 || numerator <= 0 || denominator <= 0) {
        return 0;
    }
    const Int128 value = static_cast<Int128>(perUnit) * numerator / denominator;
    return static_cast<std::int64_t>(std::min<Int128>(value, std::numeric_limits<std::int64_t>::max()));
}

// The extra gold rate of the period products held (0.1: a tenth more).
double GoldRate(const RequestContext& context) {
    // Rates of several products add up rather than multiply: 0.1 and 0.2 give 0.3. A negative
    // total counts as none.
    double rate = 0;
    for (const PlayerPeriodProductDataRecord& product :
         RecordStore<PlayerPeriodProductDataRecord>(context.Db()).All(context.AccountId())) {
        if (const PeriodProductData* row =
                context.Tables().PeriodProduct().GetByDataId(product.PeriodProductDataId)) {
            rate += row->PatrolGoldAddRate;
        }
    }
    return std::max(0.0, rate);
}

std::int64_t WithRate(std::int64_t gold, double rate) {
    const long double raised = static_cast<long double>(gold) * (1.0L + rate);
    // Checked before the cast, as converting a value beyond the 64-bit range is undefined.
    if (raised >= static_cast<long double>(std::numeric_limits<std::int64_t>::max())) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(raised);
}

// Rates per hour for the minutes given; drops count per the hours of an immediate patrol.
PatrolYield YieldOf(const RequestContext& context, const ChapterData& chapter, std::int64_t minutes) {
    PatrolYield yield;
    yield.gold = WithRate(Scaled(chapter.PatrolGoldPerHour, minutes, 60), GoldRate(context));
    yield.exp = Scaled(chapter.PatrolExpPerHour, minutes, 60);
    // The drop counts are meant for this many minutes. With 5 hours and a count of 2, 449 minutes
    // give 2 * 449 / 300, rounded down to 2. The minimum of one hour keeps the divisor positive.
    const std::int64_t dropMinutes =
        std::max<std::int64_t>(1, context.Tables().Setting().ImmediatelyPatrolHours()) * 60;
    // Ids and counts are parallel lists; entries beyond the shorter one are ignored.
    const std::size_t pairs =
        std::min(chapter.PatrolValuableDropIds.size(), chapter.PatrolValuableDropCounts.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::int64_t count = Scaled(chapter.PatrolValuableDropCounts[i], minutes, dropMinutes);
        if (count > 0) {
            yield.drops.emplace_back(chapter.PatrolValuableDropIds[i], count);
        }
    }
    return yield;
}

}  // namespace

// Returns the highest chapter cleared, or 0 if none is. Cleared fields without a chapter row do
// not count.
int PatrolStore::PatrolChapter(const RequestContext& context) {
    int highest = 0;
    for (const PlayerClearFieldDataRecord& field : ClearFieldStore(context.Db()).All(context.AccountId())) {
        const ChapterData* row = context.Tables().Chapter().GetByDataId(field.DataId);
        if (field.IsClear && row != nullptr) {
            highest = std::max(highest, row->Chapter);
        }
    }
    return highest;
}

PlayerPatrolDataRecord PatrolStore::Current(const RequestContext& context, const AccountRecord& account) {
    const std::optional<StoredPatrol> stored = SingleRecordStore<StoredPatrol>(context.Db()).Find(account.id);
    const std::int64_t today = AccountDay::DayOf(context.Now());
    PlayerPatrolDataRecord patrol;
    if (stored) {
        patrol = stored->Patrol;
        // Counts stored on another day are dropped here, so no job has to reset them at midnight.
        if (stored->CountedDay != today) {
            patrol.ImmediatelyRewardCount = 0;
            patrol.ImmediatelyRewardByAdCount = 0;
        }
    } else {
        // An account without a stored patrol counts from its creation.
        patrol.LastCheckAt = account.createdAt;
        patrol.LastRewardAt = account.createdAt;
    }
    patrol.Id = account.id;
    patrol.PlayerId = account.id;
    const int chapter = PatrolChapter(context);
    // While locked, the record shows the table's first chapter and nothing gathered, with the last
    // collection at the present time.
    if (chapter == 0) {
        const auto chapters = context.Tables().Chapter().All();
        patrol.Chapter = chapters.empty() ? 0 : chapters.front().Chapter;
        patrol.LastRewardAt = context.Now();
        patrol.Gold = 0;
        patrol.Exp = 0;
        patrol.ValuableDropInfos.clear();
    } else {
        patrol.Chapter = chapter;
    }
    return patrol;
}

// The patrol should come from Current: the day stored is today's, so old counts saved directly
// would pass as today's.
void PatrolStore::Save(const RequestContext& context, const PlayerPatrolDataRecord& patrol) {
    StoredPatrol stored;
    stored.CountedDay = AccountDay::DayOf(context.Now());
    stored.Patrol = patrol;
    SingleRecordStore<StoredPatrol>(context.Db()).Put(context.AccountId(), stored);
}

PatrolYield PatrolStore::Accrued(const RequestContext& context, const PlayerPatrolDataRecord& patrol,
                                 DateTime until) {
    const ChapterData* chapter = context.Tables().Chapter().GetByChapter(patrol.Chapter);
    if (chapter == nullptr || PatrolChapter(context) == 0) {
        return {};
    }
    // With a cap of 24 hours, a patrol left for 30 hours yields 1440 minutes' worth.
    const DateTime cap =
        patrol.LastRewardAt + std::chrono::hours(context.Tables().Setting().MaxPatrolRewardHours());
    const DateTime end = std::min(until, cap);
    // Also covers a last collection that lies in the future.
    if (end <= patrol.LastRewardAt) {
        return {};
    }
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(end - patrol.LastRewardAt).count();
    return YieldOf(context, *chapter, minutes);
}

// Does not check the lock itself; the handlers do so through OpenPatrol first.
PatrolYield PatrolStore::Immediate(const RequestContext& context, const PlayerPatrolDataRecord& patrol) {
    const ChapterData* chapter = context.Tables().Chapter().GetByChapter(patrol.Chapter);
    if (chapter == nullptr) {
        return {};
    }
    PatrolYield yield =
        YieldOf(context, *chapter,
                std::max<std::int64_t>(0, context.Tables().Setting().ImmediatelyPatrolHours()) * 60);
    // Replaced by the chapter's full counts. For positive hours the scaling gives the same counts,
    // but with 0 hours it would give none, while this still pays them.
    yield.drops.clear();
    const std::size_t pairs =
        std::min(chapter->PatrolValuableDropIds.size(), chapter->PatrolValuableDropCounts.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        if (chapter->PatrolValuableDropCounts[i] > 0) {
            yield.drops.emplace_back(chapter->PatrolValuableDropIds[i], chapter->PatrolValuableDropCounts[i]);
        }
    }
    return yield;
}

int PatrolStore::MaxImmediateCount(const RequestContext& context) {
    int count = context.Tables().Setting().ImmediatelyPatrolMaxCount();
    for (const PlayerPeriodProductDataRecord& product :
         RecordStore<PlayerPeriodProductDataRecord>(context.Db()).All(context.AccountId())) {
        if (const PeriodProductData* row =
                context.Tables().PeriodProduct().GetByDataId(product.PeriodProductDataId)) {
            // A product can only raise the limit: a base of 3 with additions of 2 and -1 gives 5.
            count += std::max(0, row->ImmediatelyPatrolAddCount);
        }
    }
    return count;
}

}  // namespace tqv::server
