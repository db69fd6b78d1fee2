/*
 * Handles the requests that unlock buddies, raise their level or break-through step, and place
 * them or choose the one worn as skin. Progress is kept per buddy in a RecordStore and paid for
 * through CurrencyStore, while places and skin are one BuddyEquipRecord per account in GearStore.
 * Each handler makes its checks before it stores a buddy or the places, and payment is the last
 * check of those that cost something. Replies carry the new state: the buddy with the currencies
 * spent, or the account's whole equip record.
 */
#include "BuddyHandlers.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "CurrencyStore.h"
#include "GearStore.h"
#include "HandlerReplies.h"
#include "RecordStore.h"
#include "packets/ReplyPackets/PlayerBuddyBreakthroughResult.h"
#include "packets/ReplyPackets/PlayerBuddyEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddySwapResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnlockResult.h"
#include "packets/RequestPackets/PlayerBuddyBreakthrough.h"
#include "packets/RequestPackets/PlayerBuddyEquip.h"
#include "packets/RequestPackets/PlayerBuddyLevelUp.h"
#include "packets/RequestPackets/PlayerBuddyLevelUpAvailable.h"
#include "packets/RequestPackets/PlayerBuddySkinEquip.h"
#include "packets/RequestPackets/PlayerBuddySkinUnequip.h"
#include "packets/RequestPackets/PlayerBuddySwap.h"
#include "packets/RequestPackets/PlayerBuddyUnequip.h"
#include "packets/RequestPackets/PlayerBuddyUnlock.h"
#include "packets/records/PlayerBuddyDataRecord.h"

namespace tqv::server {
namespace {

using BuddyStore = RecordStore<PlayerBuddyDataRecord>;

// Shared by unlock, level-up and break-through. The caller passes the buddy as it stands after the
// change, with the currency records that Spend returned; the list is empty when nothing was paid.
template <class Reply>
Reply WithBuddy(const PlayerBuddyDataRecord& buddy, std::vector<PlayerCurrencyDataRecord> currencies) {
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerBuddyDataRecord = buddy;
    reply.PlayerCurrencyDataRecords = std::move(currencies);
    return reply;
}

// Reads the equip record from the store instead of taking it from the caller, so the handler has
// to put its changed places first or the reply shows the old ones.
template <class Reply>
Reply WithEquipRecord(RequestContext& context) {
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerGearEquipDataRecord =
        GearStore(context.Db()).EquipRecord(context.AccountId(), context.Tables());
    return reply;
}

ReplyPackets::PlayerBuddyUnlockResult HandlePlayerBuddyUnlock(
    RequestContext& context, const RequestPackets::PlayerBuddyUnlock& request) {
    using Reply = ReplyPackets::PlayerBuddyUnlockResult;
    const BuddyData* row = context.Tables().Buddy().GetByDataId(request.BuddyDataId);
    // A negative price counts as missing data, so it never reaches Spend, where it would be a
    // nonsensical amount.
    if (row == nullptr || row->UnlockValue < 0) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    BuddyStore buddies(context.Db());
    // Looked up by DataId, the kind of buddy, because the request names a table row here. The
    // other requests name a held buddy by its record id.
    if (buddies.FindIf(context.AccountId(), [&](const PlayerBuddyDataRecord& held) {
            return held.DataId == request.BuddyDataId;
        })) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    }
    // Other buddies come as rewards of their achievements, not for a price.
    if (row->UnlockType != BuddyUnlockType::Diamond) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    // Paying comes after all other checks, so a buddy that is already held or not for sale costs
    // nothing.
    const std::optional<PlayerCurrencyDataRecord> diamonds =
        CurrencyStore(context.Db()).Spend(context.AccountId(), CurrencyType::Diamond, row->UnlockValue);
    if (!diamonds) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCurrency);
    }
    PlayerBuddyDataRecord buddy;
    // A new buddy starts at step 1 and level 1. The tables need a row for that step, or the first
    // level-up is refused with FailedNoData.
    buddy.BreakthroughStep = 1;
    buddy.DataId = row->Id;
    buddy.Level = 1;
    buddies.Insert(context.AccountId(), buddy);
    return WithBuddy<Reply>(buddy, {*diamonds});
}

// The gold the next levels cost, as many as the gold held pays, up to the cap of the buddy's
// break-through step; at most one level when only one is asked for.
struct BuddyLevels {
    // Success means at least one level can be paid, and then levels and gold belong together. With
    // any other code both stay 0.
    ReplyCode refusal = ReplyCode::Success;
    int levels = 0;
    std::int64_t gold = 0;
};

// Only works out the purchase and changes nothing; RaiseBuddy spends and stores it. Both callers
// ask for at least one level, so a result of zero levels means the very first one could not be
// bought.
BuddyLevels AffordableLevels(RequestContext& context, const PlayerBuddyDataRecord& buddy, int most) {
    const DataManager& tables = context.Tables();
    const BuddyBreakThroughData* step = tables.BuddyBreakThrough().GetByStep(buddy.BreakthroughStep);
    if (step == nullptr) {
        return {ReplyCode::FailedNoData};
    }
    if (buddy.Level >= step->MaxLevel) {
        return {ReplyCode::FailedMaxLevel};
    }
    const std::int64_t held = CurrencyStore(context.Db()).Get(context.AccountId(), CurrencyType::Gold).Amount;
    BuddyLevels paid;
    // The row of a level holds the price of leaving it. For a buddy at level 3 with 250 gold and
    // prices of 100, 120 and 150 for levels 3, 4 and 5, the loop takes 100 and 120 and stops with
    // 30 left: 2 levels for 220 gold. The cap is tested before each purchase, so the new level can
    // reach MaxLevel but not pass it.
    while (paid.levels < most && buddy.Level + paid.levels < step->MaxLevel) {
        const BuddyLevelData* row = tables.BuddyLevel().GetByLevel(buddy.Level + paid.levels);
        // A missing or negative price ends the count but keeps the levels gathered so far, so a
        // gap further up the table does not refuse those below it.
        if (row == nullptr || row->GoldCost < 0) {
            break;
        }
        // Compared with the gold still left, so the running sum never exceeds what is held.
        if (row->GoldCost > held - paid.gold) {
            break;
        }
        paid.gold += row->GoldCost;
        ++paid.levels;
    }
    // Tells apart the two ways the first level can fail: a valid price that is too high, or no
    // usable price at all.
    if (paid.levels == 0) {
        const bool priced = tables.BuddyLevel().GetByLevel(buddy.Level) != nullptr &&
                            tables.BuddyLevel().GetByLevel(buddy.Level)->GoldCost >= 0;
        paid.refusal = priced ? ReplyCode::FailedNotEnoughGold : ReplyCode::FailedNoData;
    }
    return paid;
}

// Common path of both level-up requests, which differ only in `most`. The lookup takes the account
// id as well as the buddy id, and a buddy not found there is refused before any price is worked
// out.
template <class Reply>
Reply RaiseBuddy(RequestContext& context, std::int64_t buddyId, int most) {
    BuddyStore buddies(context.Db());
    std::optional<PlayerBuddyDataRecord> buddy = buddies.Find(context.AccountId(), buddyId);
    if (!buddy) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    const BuddyLevels paid = AffordableLevels(context, *buddy, most);
    if (paid.refusal != ReplyCode::Success) {
        return HandlerReplies::Refused<Reply>(paid.refusal);
    }
    // All levels are paid in one sum, so the reply needs only one currency record. The level is
    // raised and stored only after Spend has succeeded.
    const std::optional<PlayerCurrencyDataRecord> gold =
        CurrencyStore(context.Db()).Spend(context.AccountId(), CurrencyType::Gold, paid.gold);
    if (!gold) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughGold);
    }
    buddy->Level += paid.levels;
    buddies.Put(context.AccountId(), *buddy);
    return WithBuddy<Reply>(*buddy, {*gold});
}

ReplyPackets::PlayerBuddyLevelUpResult HandlePlayerBuddyLevelUp(
    RequestContext& context, const RequestPackets::PlayerBuddyLevelUp& request) {
    return RaiseBuddy<ReplyPackets::PlayerBuddyLevelUpResult>(context, request.BuddyId, 1);
}

ReplyPackets::PlayerBuddyLevelUpAvailableResult HandlePlayerBuddyLevelUpAvailable(
    RequestContext& context, const RequestPackets::PlayerBuddyLevelUpAvailable& request) {
    // The largest int stands for no limit on the count, leaving the step's cap and the gold to end
    // the loop.
    return RaiseBuddy<ReplyPackets::PlayerBuddyLevelUpAvailableResult>(context, request.BuddyId,
                                                                       std::numeric_limits<int>::max());
}

// The next step opens once the buddy stands at the cap of its step, and costs what its row asks.
ReplyPackets::PlayerBuddyBreakthroughResult HandlePlayerBuddyBreakthrough(
    RequestContext& context, const RequestPackets::PlayerBuddyBreakthrough& request) {
    using Reply = ReplyPackets::PlayerBuddyBreakthroughResult;
    const DataManager& tables = context.Tables();
    BuddyStore buddies(context.Db());
    std::optional<PlayerBuddyDataRecord> buddy = buddies.Find(context.AccountId(), request.BuddyId);
    if (!buddy) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    const BuddyBreakThroughData* step = tables.BuddyBreakThrough().GetByStep(buddy->BreakthroughStep);
    if (step == nullptr) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    // The next step is looked up before the level is checked, so a buddy on the last step gets
    // FailedMaxLevel whatever its level.
    const BuddyBreakThroughData* next = tables.BuddyBreakThrough().GetByStep(buddy->BreakthroughStep + 1);
    if (next == nullptr) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxLevel);
    }
    // If step 1 has a MaxLevel of 10, a buddy at level 9 is refused and one at level 10 may go on.
    // The level itself stays at 10; the new step only raises the cap that AffordableLevels reads
    // next time.
    if (buddy->Level < step->MaxLevel) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMinLevel);
    }
    if (next->CostValue < 0) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    std::vector<PlayerCurrencyDataRecord> spent;
    // A step without a currency or with a price of 0 is free: Spend is skipped and the reply lists
    // no currencies.
    if (next->CostCurrencyType != CurrencyType::None && next->CostValue > 0) {
        const std::optional<PlayerCurrencyDataRecord> paid =
            CurrencyStore(context.Db()).Spend(context.AccountId(), next->CostCurrencyType, next->CostValue);
        if (!paid) {
            // Gold has a reply code of its own; any other currency shares the general one.
            return HandlerReplies::Refused<Reply>(next->CostCurrencyType == CurrencyType::Gold
                                                      ? ReplyCode::FailedNotEnoughGold
                                                      : ReplyCode::FailedNotEnoughCurrency);
        }
        spent.push_back(*paid);
    }
    buddy->BreakthroughStep = next->Step;
    buddies.Put(context.AccountId(), *buddy);
    return WithBuddy<Reply>(*buddy, std::move(spent));
}

// ---- Places and skin

bool Owns(RequestContext& context, std::int64_t buddyId) {
    return BuddyStore(context.Db()).Find(context.AccountId(), buddyId).has_value();
}

bool IsPlace(const BuddyEquipRecord& places, std::int32_t index) {
    // The sign is tested first, because a negative index would turn into a huge number in the
    // cast. With no places every index is refused.
    return index >= 0 && static_cast<std::size_t>(index) < places.BuddyIds.size();
}

// A buddy already placed moves to the place asked for; a buddy in that place leaves it.
ReplyPackets::PlayerBuddyEquipResult HandlePlayerBuddyEquip(RequestContext& context,
                                                            const RequestPackets::PlayerBuddyEquip& request) {
    using Reply = ReplyPackets::PlayerBuddyEquipResult;
    if (!Owns(context, request.BuddyId)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    GearStore gears(context.Db());
    BuddyEquipRecord places = gears.BuddyEquip(context.AccountId(), context.Tables());
    // An account without any place gets its own answer. This has to come before IsPlace, which
    // would refuse the same case as FailedInvalid.
    if (places.BuddyIds.empty()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    }
    if (!IsPlace(places, request.SlotIdx)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    // An id of 0 marks an empty place. Clearing the old place before writing the new one keeps a
    // buddy in one place at most; the other order would wipe the new entry too. From {5, 7, 0},
    // placing 5 at index 1 gives {0, 5, 0}, and 7 is no longer placed.
    std::ranges::replace(places.BuddyIds, request.BuddyId, std::int64_t{0});
    places.BuddyIds[static_cast<std::size_t>(request.SlotIdx)] = request.BuddyId;
    gears.PutBuddyEquip(context.AccountId(), places);
    return WithEquipRecord<Reply>(context);
}

ReplyPackets::PlayerBuddyUnequipResult HandlePlayerBuddyUnequip(
    RequestContext& context, const RequestPackets::PlayerBuddyUnequip& request) {
    using Reply = ReplyPackets::PlayerBuddyUnequipResult;
    if (!Owns(context, request.BuddyId)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    GearStore gears(context.Db());
    BuddyEquipRecord places = gears.BuddyEquip(context.AccountId(), context.Tables());
    // Owning the buddy is not enough: one that stands in no place is refused, and nothing is
    // written.
    if (std::ranges::find(places.BuddyIds, request.BuddyId) == places.BuddyIds.end()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    // The place is emptied, not removed, so the other buddies keep their index. The skin is a
    // separate field and stays as it was.
    std::ranges::replace(places.BuddyIds, request.BuddyId, std::int64_t{0});
    gears.PutBuddyEquip(context.AccountId(), places);
    return WithEquipRecord<Reply>(context);
}

ReplyPackets::PlayerBuddySwapResult HandlePlayerBuddySwap(RequestContext& context,
                                                          const RequestPackets::PlayerBuddySwap& request) {
    using Reply = ReplyPackets::PlayerBuddySwapResult;
    GearStore gears(context.Db());
    BuddyEquipRecord places = gears.BuddyEquip(context.AccountId(), context.Tables());
    // No ownership check is needed, since the swap only moves ids that are already placed. One
    // place may be empty, which makes it a plain move: swapping 0 and 1 in {5, 0, 7} gives {0, 5,
    // 7}.
    if (!IsPlace(places, request.SwapIdx1) || !IsPlace(places, request.SwapIdx2) ||
        request.SwapIdx1 == request.SwapIdx2) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    std::swap(places.BuddyIds[static_cast<std::size_t>(request.SwapIdx1)],
              places.BuddyIds[static_cast<std::size_t>(request.SwapIdx2)]);
    gears.PutBuddyEquip(context.AccountId(), places);
    return WithEquipRecord<Reply>(context);
}

ReplyPackets::PlayerBuddySkinEquipResult HandlePlayerBuddySkinEquip(
    RequestContext& context, const RequestPackets::PlayerBuddySkinEquip& request) {
    using Reply = ReplyPackets::PlayerBuddySkinEquipResult;
    if (!Owns(context, request.BuddyId)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    GearStore gears(context.Db());
    BuddyEquipRecord places = gears.BuddyEquip(context.AccountId(), context.Tables());
    // The skin buddy has to be owned but need not stand in a place, and the new choice replaces
    // the former one.
    places.SkinBuddyId = request.BuddyId;
    gears.PutBuddyEquip(context.AccountId(), places);
    return WithEquipRecord<Reply>(context);
}

ReplyPackets::PlayerBuddySkinUnequipResult HandlePlayerBuddySkinUnequip(
    RequestContext& context, const RequestPackets::PlayerBuddySkinUnequip&) {
    GearStore gears(context.Db());
    BuddyEquipRecord places = gears.BuddyEquip(context.AccountId(), context.Tables());
    // 0 means no skin buddy. Taking it off when none is set also succeeds, so the request holds
    // nothing that needs checking and its parameter has no name.
    places.SkinBuddyId = 0;
    gears.PutBuddyEquip(context.AccountId(), places);
    return WithEquipRecord<ReplyPackets::PlayerBuddySkinUnequipResult>(context);
}

}  // namespace

// The handlers are local to this file, so adding them here is what makes them reachable. A new
// handler needs its own line.
void BuddyHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerBuddyUnlock);
    table.Add(&HandlePlayerBuddyLevelUp);
    table.Add(&HandlePlayerBuddyLevelUpAvailable);
    table.Add(&HandlePlayerBuddyBreakthrough);
    table.Add(&HandlePlayerBuddyEquip);
    table.Add(&HandlePlayerBuddyUnequip);
    table.Add(&HandlePlayerBuddySwap);
    table.Add(&HandlePlayerBuddySkinEquip);
    table.Add(&HandlePlayerBuddySkinUnequip);
}

}  // namespace tqv::server
