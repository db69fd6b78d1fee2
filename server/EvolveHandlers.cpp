/*
 * Handles the purchase of one evolve step. The request must name a known row that the account does
 * not hold yet, whose previous step it does hold and whose level it has reached; only then are
 * gold and stones spent, the step stored as a record and the quest counted. Both the duplicate
 * check and the order of steps rest on these stored records.
 */
#include "EvolveHandlers.h"

#include "CurrencyStore.h"
#include "HandlerReplies.h"
#include "QuestCounter.h"
#include "RecordStore.h"
#include "packets/ReplyPackets/PlayerEvolveResult.h"
#include "packets/RequestPackets/PlayerEvolve.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::server {
namespace {

using EvolveStore = RecordStore<PlayerEvoloveDataRecord>;

bool Holds(EvolveStore& store, std::int64_t accountId, int dataId) {
    return store
        .FindIf(accountId,
                [dataId](const PlayerEvoloveDataRecord& record) { return record.DataId == dataId; })
        .has_value();
}

// The step before the row on its track; null for a track's first step.
const EvolveData* PreviousStep(const EvolveDataManager& steps, const EvolveData& row) {
    for (const EvolveData& step : steps.All()) {
        // Step 3 of a group looks for step 2 of the same group. When no such row exists, the
        // caller asks for no earlier step.
        if (step.GroupId == row.GroupId && step.Step == row.Step - 1)
            return &step;
    }
    return nullptr;
}

ReplyPackets::PlayerEvolveResult HandlePlayerEvolve(RequestContext& context,
                                                    const RequestPackets::PlayerEvolve& request) {
    using Reply = ReplyPackets::PlayerEvolveResult;
    const EvolveDataManager& steps = context.Tables().Evolve();
    const EvolveData* row = steps.GetByDataId(request.EvolveDataId);
    // A negative cost in the table refuses the step before anything is spent.
    if (row == nullptr || row->GoldCost < 0 || row->EvolveStoneCost < 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    EvolveStore store(context.Db());
    if (Holds(store, context.AccountId(), row->Id))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    if (const EvolveData* previous = PreviousStep(steps, *row);
        previous != nullptr && !Holds(store, context.AccountId(), previous->Id))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    if (context.LoadAccount().level < row->Level)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMinLevel);

    CurrencyStore currencies(context.Db());
    std::vector<PlayerCurrencyDataRecord> paid;
    // A cost of zero is skipped, so the reply lists only currencies that were charged.
    if (row->GoldCost > 0) {
        const auto gold = currencies.Spend(context.AccountId(), CurrencyType::Gold, row->GoldCost);
        if (!gold)
            return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughGold);
        paid.push_back(*gold);
    }
    if (row->EvolveStoneCost > 0) {
        // An error reply rolls back the gold paid above.
        const auto stones =
            currencies.Spend(context.AccountId(), CurrencyType::PotentialStone, row->EvolveStoneCost);
        if (!stones)
            return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCurrency);
        paid.push_back(*stones);
    }

    PlayerEvoloveDataRecord record;
    record.DataId = row->Id;
    // Inserted only after both payments went through; this record is what makes a repeated request
    // fail with FailedAlreadyExist and lets the next step pass.
    store.Insert(context.AccountId(), record);
    QuestCounter::Count(context, QuestType::Evolve, 1);

    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.CurrencyDataRecords = std::move(paid);
    reply.PlayerEvoloveDataRecord = record;
    return reply;
}

}  // namespace

void EvolveHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerEvolve);
}

}  // namespace tqv::server
