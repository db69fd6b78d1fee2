#include "DailyRecords.h"

#include "AccountDay.h"

namespace tqv::server {

PlayerDailyInfoDataRecord DailyRecords::DailyInfo(const AccountRecord& account) {
    PlayerDailyInfoDataRecord record;
    record.Id = account.id;
    record.PlayerId = account.id;
    return record;
}

PlayerDailyShopDataRecord DailyRecords::DailyShop(const AccountRecord& account, DateTime now) {
    PlayerDailyShopDataRecord record;
    record.Id = account.id;
    record.PlayerId = account.id;
    record.DailyShopProducts.emplace();
    record.UntilAt = AccountDay::NextDayStart(now);
    return record;
}

PlayerPatrolDataRecord DailyRecords::Patrol(const AccountRecord& account, const DataManager& tables) {
    PlayerPatrolDataRecord record;
    record.Id = account.id;
    record.PlayerId = account.id;
    const auto chapters = tables.Chapter().All();
    record.Chapter = chapters.empty() ? 0 : chapters.front().Chapter;
    record.LastCheckAt = account.createdAt;
    record.LastRewardAt = account.createdAt;
    return record;
}

}  // namespace tqv::server
