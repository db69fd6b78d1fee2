/*
 * Turns a list of reward items into changes to the signed-in account and returns records of what
 * was granted. Grant sends each item by its data type to a helper that checks the content tables,
 * writes through the request's connection and appends to the shared result; account experience
 * goes through AddExp, which also moves the level. Energy and experience are loaded from and saved
 * to the account itself, so a caller holding an AccountRecord from before a grant must load it
 * again before saving, or the reward is lost.
 */
#include "RewardGrant.h"

#include <chrono>
#include <string>

#include "CurrencyStore.h"
#include "GearHandlers.h"
#include "GearStore.h"
#include "QuestCounter.h"
#include "RecordStore.h"
#include "ServerLog.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "packets/records/PlayerBuddyDataRecord.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"

namespace tqv::server {
namespace {

RewardDataRecord RecordOf(const RewardGrantItem& item, std::int64_t id, std::int64_t accountId,
                          std::int64_t count) {
    return RewardDataRecord{item.dataId, item.dataType, id, accountId, count};
}

// An item that cannot be granted is logged and passed over rather than thrown, so the rest of the
// list is still granted.
void Skip(const RewardGrantItem& item, const char* why) {
    ServerLog::Write("reward " + std::string(EnumName(item.dataType)) + " " + std::to_string(item.dataId) +
                     " skipped: " + why);
}

void GrantCurrency(RequestContext& context, const RewardGrantItem& item, std::vector<RewardDataRecord>& out) {
    const CurrencyData* row = context.Tables().Currency().GetByDataId(item.dataId);
    if (row == nullptr)
        return Skip(item, "no currency row");
    const PlayerCurrencyDataRecord balance =
        CurrencyStore(context.Db()).Add(context.AccountId(), row->CurrencyType, item.count);
    // The id is that of the balance row, while the count is what this item added, not the new
    // balance.
    out.push_back(RecordOf(item, balance.Id, context.AccountId(), item.count));
}

void GrantGear(RequestContext& context, const RewardGrantItem& item, std::vector<RewardDataRecord>& out) {
    const GearGradeData* grade = context.Tables().GearGrade().GetByDataId(item.dataId);
    if (grade == nullptr)
        return Skip(item, "no gear grade row");
    GearStore gears(context.Db());
    // Gear does not stack: a count of 3 adds three gears and reports three records with a count of
    // 1, each counted by its grade.
    for (std::int64_t n = 0; n < item.count; ++n) {
        const PlayerGearDataRecord gear = gears.Add(context.AccountId(), item.dataId, 1);
        out.push_back(RecordOf(item, gear.Id, context.AccountId(), 1));
        GearHandlers::CountGearGained(context, grade->GearGradeType);
    }
}

void GrantBuddy(RequestContext& context, const RewardGrantItem& item, std::vector<RewardDataRecord>& out) {
    if (context.Tables().Buddy().GetByDataId(item.dataId) == nullptr)
        return Skip(item, "no buddy row");
    RecordStore<PlayerBuddyDataRecord> buddies(context.Db());
    std::optional<PlayerBuddyDataRecord> held = buddies.FindIf(
        context.AccountId(), [&](const PlayerBuddyDataRecord& buddy) { return buddy.DataId == item.dataId; });
    // A buddy already held is left as it is, and the record then names the row that was there
    // before.
    if (!held) {
        held = PlayerBuddyDataRecord{1, item.dataId, 0, 1, 0};
        buddies.Insert(context.AccountId(), *held);
    }
    out.push_back(RecordOf(item, held->Id, context.AccountId(), item.count));
}

void GrantPeriodProduct(RequestContext& context, const RewardGrantItem& item,
                        std::vector<RewardDataRecord>& out) {
    const PeriodProductData* row = context.Tables().PeriodProduct().GetByDataId(item.dataId);
    if (row == nullptr)
        return Skip(item, "no period product row");
    const DateTime now = context.Now();
    const std::chrono::days duration(row->Duration);
    RecordStore<PlayerPeriodProductDataRecord> products(context.Db());
    std::optional<PlayerPeriodProductDataRecord> held = products.FindBy(
        context.AccountId(), &PlayerPeriodProductDataRecord::PeriodProductDataId, item.dataId);
    // A product still running is extended from its current end, so no remaining days are lost:
    // with 5 days left and a Duration of 30, it ends in 35 days. One that expires exactly now
    // counts as over and starts again.
    if (held && held->ExpiredAt > now) {
        held->ExpiredAt = held->ExpiredAt + duration;
        products.Put(context.AccountId(), *held);
    } else {
        PlayerPeriodProductDataRecord product;
        product.PeriodProductDataId = item.dataId;
        // Drops the time of day, so a Duration of 30 granted at 15:00 on 1 March runs out as 31
        // March begins.
        product.StartAt = now.Date();
        product.ExpiredAt = product.StartAt + duration;
        // Puts the last reward a day back, so that the record does not show today's as taken.
        product.LastRewardAt = now - std::chrono::days(1);
        // An expired row is written over under its old id, so the account keeps one row per
        // product and FindBy has no second one to pick.
        if (held) {
            product.Id = held->Id;
            product.PlayerId = context.AccountId();
            products.Put(context.AccountId(), product);
        } else {
            products.Insert(context.AccountId(), product);
        }
        held = product;
    }
    out.push_back(RecordOf(item, held->Id, context.AccountId(), item.count));
}

void GrantAccountLevelProduct(RequestContext& context, const RewardGrantItem& item,
                              std::vector<RewardDataRecord>& out) {
    if (context.Tables().AccountLevelProduct().GetByDataId(item.dataId) == nullptr)
        return Skip(item, "no account-level product row");
    RecordStore<PlayerAccountLevelProductDataRecord> products(context.Db());
    std::optional<PlayerAccountLevelProductDataRecord> held =
        products.FindBy(context.AccountId(), &PlayerAccountLevelProductDataRecord::DataId, item.dataId);
    if (!held) {
        held = PlayerAccountLevelProductDataRecord{item.dataId, 0, 0, {}};
        products.Insert(context.AccountId(), *held);
    }
    out.push_back(RecordOf(item, held->Id, context.AccountId(), item.count));
}

void GrantEnergy(RequestContext& context, const RewardGrantItem& item, std::vector<RewardDataRecord>& out) {
    // Loaded anew for each item, so experience saved by an earlier item of the same list is kept.
    AccountRecord account = context.LoadAccount();
    // The sum is taken in 64 bits and capped before the cast to int: 999,990 plus 50 gives
    // 1,000,000.
    account.energy = static_cast<int>(std::min<std::int64_t>(account.energy + item.count, 1'000'000));
    context.SaveAccount(account);
    out.push_back(RecordOf(item, account.id, account.id, item.count));
}

}  // namespace

std::vector<RewardDataRecord> RewardGrant::Grant(RequestContext& context,
                                                 const std::vector<RewardGrantItem>& items) {
    std::vector<RewardDataRecord> granted;
    for (const RewardGrantItem& item : items) {
        // Zero and negative counts are skipped without a log line, so a grant never takes anything
        // away.
        if (item.count <= 0)
            continue;
        switch (item.dataType) {
            case DataType::Currency:
                GrantCurrency(context, item, granted);
                break;
            case DataType::Gear:
                GrantGear(context, item, granted);
                break;
            case DataType::Buddy:
                GrantBuddy(context, item, granted);
                break;
            case DataType::PeriodProduct:
                GrantPeriodProduct(context, item, granted);
                break;
            case DataType::AccountLevelProduct:
                GrantAccountLevelProduct(context, item, granted);
                break;
            case DataType::AccountExp:
                AddExp(context, item.count);
                granted.push_back(RecordOf(item, context.AccountId(), context.AccountId(), item.count));
                break;
            case DataType::Energy:
                GrantEnergy(context, item, granted);
                break;
            default:
                Skip(item, "not a kind the account holds");
                break;
        }
    }
    return granted;
}

std::vector<ValuableDropResultDataRecord> RewardGrant::AsDrops(const std::vector<RewardDataRecord>& rewards) {
    std::vector<ValuableDropResultDataRecord> drops;
    drops.reserve(rewards.size());
    for (const RewardDataRecord& reward : rewards)
        drops.push_back(
            {reward.DataId, reward.DataType, reward.Id, false, reward.PlayerId, reward.RewardCount});
    return drops;
}

void RewardGrant::AddExp(RequestContext& context, std::int64_t exp) {
    AccountRecord account = context.LoadAccount();
    account.exp = CurrencyStore::SaturatingSum(account.exp, exp);
    // The level follows from the total experience; when no row matches, the old level stays.
    if (const AccountLevelData* level = context.Tables().AccountLevel().GetByExp(account.exp))
        account.level = level->Level;
    context.SaveAccount(account);
    QuestCounter::Reach(context, QuestType::AccountLevel, account.level);
}

}  // namespace tqv::server
