/*
 * Draws from gacha pools for diamonds, for a key or for free, and grants what falls. Each handler
 * has the pool checked by CheckPool, takes its payment or tests the free term, and then calls
 * Draw, which does the shared work: it advances the account's record for the pool, grants the
 * drawn items and any ceiling rewards, and stores the record. Payment comes before the grants, and
 * balances in the replies are read after them. The pool record carries the draw count, the ceiling
 * counters and the time of the last free draw across requests.
 */
#include "GachaHandlers.h"

#include <chrono>

#include "CurrencyStore.h"
#include "DropDraw.h"
#include "HandlerReplies.h"
#include "QuestCounter.h"
#include "RecordStore.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/GachaByKeyResult.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/GachaResult.h"
#include "packets/RequestPackets/Gacha.h"
#include "packets/RequestPackets/GachaByKey.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/GachaTen.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"

namespace tqv::server {
namespace {

// The record of this pool helps decide whether the tutorial pool is still open: one counted draw
// closes it.
constexpr int kSilverKeyPoolId = 4;
// Drawn once, for the first silver draw, before the silver-key pool has been drawn.
constexpr int kTutorialPoolId = 7;

using GachaStore = RecordStore<PlayerGachaInformationDataRecord>;

// What one Draw call leaves for the reply: the pool record as it was stored, and the granted drops
// in the order they fell.
struct Draws {
    PlayerGachaInformationDataRecord record;
    std::vector<ValuableDropResultDataRecord> results;
};

// Empty when the account has no record for the pool, which is the case until its first draw.
std::optional<PlayerGachaInformationDataRecord> HeldRecord(RequestContext& context, int poolId) {
    return GachaStore(context.Db())
        .FindIf(context.AccountId(),
                [poolId](const PlayerGachaInformationDataRecord& r) { return r.GachaPoolDataId == poolId; });
}

// Why the pool cannot be drawn now; Success when it can.
ReplyCode CheckPool(RequestContext& context, const GachaPoolData* pool) {
    if (pool == nullptr || !DropDraw::CanOpen(context.Tables(), pool->ValuableDropDataId))
        return ReplyCode::FailedNoData;
    if (pool->Id == kTutorialPoolId) {
        const auto silver = HeldRecord(context, kSilverKeyPoolId);
        // Closed by its own record, so it can be drawn once, or by a silver draw already made. A
        // silver record with a count of 0 does not close it.
        if (HeldRecord(context, kTutorialPoolId) || (silver && silver->Count > 0))
            return ReplyCode::FailedInvalid;
    }
    return ReplyCode::Success;
}

// Counts the draws into the pool's record, grants what they drew and the ceilings they reached,
// and stores the record.
Draws Draw(RequestContext& context, const GachaPoolData& pool, int count, bool free) {
    const DataManager& tables = context.Tables();
    GachaStore store(context.Db());
    Draws draws;
    std::optional<PlayerGachaInformationDataRecord> held = HeldRecord(context, pool.Id);
    PlayerGachaInformationDataRecord& record = draws.record;
    if (held) {
        record = *held;
    } else {
        record.GachaPoolDataId = pool.Id;
    }
    // A ceiling counter holds the draw count at which its reward falls next.
    if (record.CeilingCounts.size() > pool.CeilingCounts.size())
        record.CeilingCounts.resize(pool.CeilingCounts.size());
    // Counters the record lacks start one full term ahead of the present count: with 5 draws made
    // and a term of 10, the reward falls at draw 15, so earlier draws do not count toward a
    // ceiling added later.
    for (std::size_t i = record.CeilingCounts.size(); i < pool.CeilingCounts.size(); ++i)
        record.CeilingCounts.push_back(record.Count + pool.CeilingCounts[i]);

    DropDraw::Random random;
    const RandomBelow below = random.Below();
    for (int n = 0; n < count; ++n) {
        // Counted before the ceilings are tested, so the draw that reaches a ceiling also gives
        // its reward.
        record.Count += 1;
        const RewardGrantItem drawn = DropDraw::Open(tables, pool.ValuableDropDataId, below);
        for (const ValuableDropResultDataRecord& drop :
             RewardGrant::AsDrops(RewardGrant::Grant(context, DropDraw::Resolve(tables, {drawn}, below))))
            draws.results.push_back(drop);
        for (std::size_t i = 0; i < pool.CeilingCounts.size(); ++i) {
            const std::int64_t term = pool.CeilingCounts[i];
            // A term of zero or less switches this ceiling off, though its counter stays so that
            // the indexes keep matching. For a counter of 10, draw 9 is passed over and draw 10
            // goes on.
            if (term <= 0 || record.CeilingCounts[i] > record.Count)
                continue;
            // Set again from the present count: a reward at draw 10 with term 10 puts the next at
            // 20. This happens even when the pool names no reward group for this ceiling.
            record.CeilingCounts[i] = record.Count + term;
            if (i >= pool.CeilingRewardDataGroupIds.size())
                continue;
            const auto items = DropDraw::GroupItems(tables, pool.CeilingRewardDataGroupIds[i]);
            for (ValuableDropResultDataRecord drop :
                 RewardGrant::AsDrops(RewardGrant::Grant(context, DropDraw::Resolve(tables, items, below)))) {
                drop.IsCeiling = true;
                draws.results.push_back(drop);
            }
        }
    }
    // The single field repeats the first counter, or 0 for a pool without ceilings.
    record.CeilingCount = record.CeilingCounts.empty() ? 0 : record.CeilingCounts.front();
    // Only a free draw restarts the free term; paid and key draws leave it alone.
    if (free)
        record.LastFreeAt = context.Now();
    if (held) {
        store.Put(context.AccountId(), record);
    } else {
        store.Insert(context.AccountId(), record);
    }
    QuestCounter::Count(context, QuestType::GachaPoolOpen, count);
    return draws;
}

// Shared by the single and the ten draw; ten selects the price and the number of draws, and is
// refused for the tutorial pool.
template <class Reply>
Reply PaidDraw(RequestContext& context, int poolId, bool ten) {
    const GachaPoolData* pool = context.Tables().GachaPool().GetByDataId(poolId);
    if (const ReplyCode check = CheckPool(context, pool); check != ReplyCode::Success)
        return HandlerReplies::Refused<Reply>(check);
    if (ten && pool->Id == kTutorialPoolId)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    const std::int64_t cost = ten ? pool->DiamondCostTen : pool->DiamondCost;
    if (cost < 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    CurrencyStore currencies(context.Db());
    if (!currencies.Spend(context.AccountId(), CurrencyType::Diamond, cost))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCurrency);
    // A draw that costs nothing does not advance the diamond quest.
    if (cost > 0)
        QuestCounter::Count(context, QuestType::UseDiamond, cost);

    Draws draws = Draw(context, *pool, ten ? 10 : 1, false);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // Read after the grants: a drawn diamond is counted in it.
    reply.PlayerCurrencyDataRecord = currencies.Get(context.AccountId(), CurrencyType::Diamond);
    reply.PlayerGachaInformationDataRecord = std::move(draws.record);
    reply.Results = std::move(draws.results);
    return reply;
}

ReplyPackets::GachaResult HandleGacha(RequestContext& context, const RequestPackets::Gacha& request) {
    return PaidDraw<ReplyPackets::GachaResult>(context, request.GachaPoolDataId, false);
}

ReplyPackets::GachaResult HandleGachaTen(RequestContext& context, const RequestPackets::GachaTen& request) {
    return PaidDraw<ReplyPackets::GachaResult>(context, request.GachaPoolDataId, true);
}

ReplyPackets::GachaByKeyResult HandleGachaByKey(RequestContext& context,
                                                const RequestPackets::GachaByKey& request) {
    using Reply = ReplyPackets::GachaByKeyResult;
    const GachaPoolData* pool = context.Tables().GachaPool().GetByDataId(request.GachaPoolDataId);
    if (const ReplyCode check = CheckPool(context, pool); check != ReplyCode::Success)
        return HandlerReplies::Refused<Reply>(check);
    const CurrencyType key = pool->CostCurrencyType;
    // Only pools priced in silver or gold keys can be drawn this way; the price is one key
    // whatever the pool's diamond cost.
    if (key != CurrencyType::GachaKeySilver && key != CurrencyType::GachaKeyGold)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalidCurrencyType);
    CurrencyStore currencies(context.Db());
    if (!currencies.Spend(context.AccountId(), key, 1))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCurrency);

    Draws draws = Draw(context, *pool, 1, false);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // Read after the grants, so keys among the drawn items are included.
    reply.PlayerCurrencyDataRecord = currencies.Get(context.AccountId(), key);
    reply.PlayerGachaInformationDataRecord = std::move(draws.record);
    reply.Results = std::move(draws.results);
    return reply;
}

ReplyPackets::GachaFreeResult HandleGachaFree(RequestContext& context,
                                              const RequestPackets::GachaFree& request) {
    using Reply = ReplyPackets::GachaFreeResult;
    const GachaPoolData* pool = context.Tables().GachaPool().GetByDataId(request.GachaPoolDataId);
    if (const ReplyCode check = CheckPool(context, pool); check != ReplyCode::Success)
        return HandlerReplies::Refused<Reply>(check);
    if (!pool->IsFreeOpen)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    // Free again strictly after the last free draw and the pool's term, as the client shows it.
    if (const auto held = HeldRecord(context, pool->Id);
        held && context.Now() <= held->LastFreeAt + std::chrono::days(pool->FreeOpenTermDays))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedCoolTime);

    // Nothing was paid, so the reply carries no currency record.
    Draws draws = Draw(context, *pool, 1, true);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerGachaInformationDataRecord = std::move(draws.record);
    reply.Results = std::move(draws.results);
    return reply;
}

}  // namespace

void GachaHandlers::Register(HandlerTable& table) {
    table.Add(&HandleGacha);
    table.Add(&HandleGachaTen);
    table.Add(&HandleGachaByKey);
    table.Add(&HandleGachaFree);
}

}  // namespace tqv::server
