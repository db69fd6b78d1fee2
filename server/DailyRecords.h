#pragma once
// The single-value records the login and ping replies carry. The daily info and the daily shop
// are stored (created on first use) and start over on each new UTC day: the daily info's
// counters go back to 0, and the daily shop gets a new line-up and its free diamonds again once
// its UntilAt has come. Each record's id is the account's id. Throws SqlError.
#include <cstdint>
#include <random>

#include "AccountRecord.h"
#include "RequestContext.h"
#include "data/DataManager.h"
#include "data/WeightedDraw.h"
#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"

namespace tqv::server {

// The UTC day that the stored daily info counts; kept beside it.
struct DailyInfoDayRecord {
    std::int64_t Day = 0;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(Day, Id, PlayerId)
};

class DailyRecords {
public:
    static PlayerDailyInfoDataRecord DailyInfo(const RequestContext& context, const AccountRecord& account);
    static void PutDailyInfo(const RequestContext& context, const PlayerDailyInfoDataRecord& record);

    // renewed, when given, tells whether the line-up was made by this call.
    static PlayerDailyShopDataRecord DailyShop(const RequestContext& context, const AccountRecord& account,
                                               bool* renewed = nullptr);
    static void PutDailyShop(const RequestContext& context, const PlayerDailyShopDataRecord& record);
    // One offer per slot of the daily shop table, slots ascending, each picked by its rows' Rate.
    static std::vector<DailyShopProduct> LineUp(const DataManager& tables, const RandomBelow& random);
};

}  // namespace tqv::server
