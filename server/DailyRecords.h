#pragma once
// The single-value records the login and ping replies carry. Their rules come later; until then
// they show an account that has used nothing today and patrols its first chapter since it was
// created. Each record's id is the account's id.
#include "AccountRecord.h"
#include "data/DataManager.h"
#include "packets/DateTime.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/PlayerPatrolDataRecord.h"

namespace tqv::server {

class DailyRecords {
public:
    static PlayerDailyInfoDataRecord DailyInfo(const AccountRecord& account);
    static PlayerDailyShopDataRecord DailyShop(const AccountRecord& account, DateTime now);
    static PlayerPatrolDataRecord Patrol(const AccountRecord& account, const DataManager& tables);
};

}  // namespace tqv::server
