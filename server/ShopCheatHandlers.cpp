/*
 * Gives developers shortcuts around the daily shop's waiting times and the price of evolve steps,
 * for the account of the request. The shop handlers load the shop through DailyRecords, change it,
 * store it and send the same record back. The evolve handlers add or remove the account's stored
 * step records directly, without charging anything.
 */
#include "ShopCheatHandlers.h"

#include <algorithm>
#include <chrono>

#include "DailyRecords.h"
#include "DropDraw.h"
#include "HandlerReplies.h"
#include "RecordStore.h"
#include "packets/CheatReplyPackets/CheatDailyShopFreeDiaTimeResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopRenewResult.h"
#include "packets/CheatReplyPackets/CheatEvolveAtDataResult.h"
#include "packets/CheatReplyPackets/CheatEvolveClearResult.h"
#include "packets/CheatRequestPackets/CheatDailyShopFreeDiaTime.h"
#include "packets/CheatRequestPackets/CheatDailyShopRenew.h"
#include "packets/CheatRequestPackets/CheatEvolveAtData.h"
#include "packets/CheatRequestPackets/CheatEvolveClear.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::server {
namespace {

// Moves the last free diamond claim back, so its cool-down has passed sooner.
CheatReplyPackets::CheatDailyShopFreeDiaTimeResult HandleCheatDailyShopFreeDiaTime(
    RequestContext& context, const CheatRequestPackets::CheatDailyShopFreeDiaTime& request) {
    using Reply = CheatReplyPackets::CheatDailyShopFreeDiaTimeResult;
    // A negative value would move the claim forward and lengthen the wait. 0 is accepted and
    // changes nothing.
    if (request.Seconds < 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    PlayerDailyShopDataRecord shop = DailyRecords::DailyShop(context, context.LoadAccount());
    // A last claim at 12:00 with 3600 seconds becomes 11:00.
    shop.LastFreeDiaAt = shop.LastFreeDiaAt - std::chrono::seconds(request.Seconds);
    DailyRecords::PutDailyShop(context, shop);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // The record is moved away here, so it has to be stored before this line.
    reply.PlayerDailyShopDataRecord = std::move(shop);
    return reply;
}

// OnlyState makes every offer buyable again; otherwise the shop gets a new line-up.
CheatReplyPackets::CheatDailyShopRenewResult HandleCheatDailyShopRenew(
    RequestContext& context, const CheatRequestPackets::CheatDailyShopRenew& request) {
    PlayerDailyShopDataRecord shop = DailyRecords::DailyShop(context, context.LoadAccount());
    // Clears only the bought marks; the offers themselves stay the same.
    if (request.OnlyState) {
        for (DailyShopProduct& product : *shop.DailyShopProducts)
            product.IsBuy = false;
    } else {
        DropDraw::Random random;
        // Replaces only the list of offers, so the time of the last free diamond claim is kept.
        shop.DailyShopProducts = DailyRecords::LineUp(context.Tables(), random.Below());
    }
    DailyRecords::PutDailyShop(context, shop);
    CheatReplyPackets::CheatDailyShopRenewResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerDailyShopDataRecord = std::move(shop);
    return reply;
}

// Takes every step of the row's track up to the row, unpaid.
CheatReplyPackets::CheatEvolveAtDataResult HandleCheatEvolveAtData(
    RequestContext& context, const CheatRequestPackets::CheatEvolveAtData& request) {
    using Reply = CheatReplyPackets::CheatEvolveAtDataResult;
    const EvolveData* target = context.Tables().Evolve().GetByDataId(request.EvolveDataId);
    if (target == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    RecordStore<PlayerEvoloveDataRecord> store(context.Db());
    // Read once before the loop, so each step is compared with what the account held when the
    // request came in.
    const std::vector<PlayerEvoloveDataRecord> held = store.All(context.AccountId());
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    std::vector<PlayerEvoloveDataRecord>& records = reply.PlayerEvolveDataRecords.emplace();
    for (const EvolveData& step : context.Tables().Evolve().All()) {
        // Steps of other tracks and steps beyond the target are passed over. For a target at step
        // 3, the rows of its group with a Step of 3 or less remain. Later steps the account
        // already holds are not taken away.
        if (step.GroupId != target->GroupId || step.Step > target->Step)
            continue;
        PlayerEvoloveDataRecord record;
        record.DataId = step.Id;
        const auto found = std::find_if(
            held.begin(), held.end(), [&](const PlayerEvoloveDataRecord& r) { return r.DataId == step.Id; });
        // A step already held is sent as it is stored and not inserted again, so repeating the
        // request adds no second record.
        if (found != held.end()) {
            record = *found;
        } else {
            store.Insert(context.AccountId(), record);
        }
        // Held and new steps both go into the reply, which therefore lists the track up to the
        // target.
        records.push_back(record);
    }
    return reply;
}

CheatReplyPackets::CheatEvolveClearResult HandleCheatEvolveClear(
    RequestContext& context, const CheatRequestPackets::CheatEvolveClear&) {
    // Removes the account's steps on every track, not just one, and the reply carries no records.
    RecordStore<PlayerEvoloveDataRecord>(context.Db()).RemoveAll(context.AccountId());
    CheatReplyPackets::CheatEvolveClearResult reply;
    reply.ReplyCode = ReplyCode::Success;
    return reply;
}

}  // namespace

void ShopCheatHandlers::Register(HandlerTable& table) {
    table.Add(&HandleCheatDailyShopFreeDiaTime);
    table.Add(&HandleCheatDailyShopRenew);
    table.Add(&HandleCheatEvolveAtData);
    table.Add(&HandleCheatEvolveClear);
}

}  // namespace tqv::server
