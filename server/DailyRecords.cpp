/*
 * Both records are renewed lazily: a read returns the stored record while it is current, and
 * otherwise builds, stores and returns a new one. The daily info is judged by a separate record of
 * the day it counts, the shop by its own UntilAt. Callers that change a record save it through the
 * matching Put method, which files it under the record's PlayerId.
 */
#include "DailyRecords.h"

#include <map>

#include "AccountDay.h"
#include "DropDraw.h"
#include "RecordStore.h"

namespace tqv::server {

PlayerDailyInfoDataRecord DailyRecords::DailyInfo(const RequestContext& context,
                                                  const AccountRecord& account) {
    SingleRecordStore<PlayerDailyInfoDataRecord> infos(context.Db());
    SingleRecordStore<DailyInfoDayRecord> days(context.Db());
    const std::int64_t today = AccountDay::DayOf(context.Now());
    std::optional<PlayerDailyInfoDataRecord> stored = infos.Find(account.id);
    const std::optional<DailyInfoDayRecord> counted = days.Find(account.id);
    // Both records must exist, since counters without a known day cannot be called current. With
    // >=, a clock that steps back to the previous day keeps the counters instead of clearing them.
    if (stored && counted && counted->Day >= today)
        return *stored;

    PlayerDailyInfoDataRecord record;
    record.Id = account.id;
    record.PlayerId = account.id;
    // The new record replaces the old one under the same account, and the day is stored with it so
    // that the next call today returns it unchanged.
    infos.Put(account.id, record);
    days.Put(account.id, DailyInfoDayRecord{today, account.id, account.id});
    return record;
}

void DailyRecords::PutDailyInfo(const RequestContext& context, const PlayerDailyInfoDataRecord& record) {
    SingleRecordStore<PlayerDailyInfoDataRecord>(context.Db()).Put(record.PlayerId, record);
}

PlayerDailyShopDataRecord DailyRecords::DailyShop(const RequestContext& context, const AccountRecord& account,
                                                  bool* renewed) {
    SingleRecordStore<PlayerDailyShopDataRecord> shops(context.Db());
    std::optional<PlayerDailyShopDataRecord> stored = shops.Find(account.id);
    const DateTime now = context.Now();
    if (renewed != nullptr)
        *renewed = false;
    // A stored shop without a line-up is renewed even before UntilAt. At exactly UntilAt the old
    // line-up is already over.
    if (stored && stored->DailyShopProducts && now < stored->UntilAt)
        return *stored;

    PlayerDailyShopDataRecord record;
    record.Id = account.id;
    record.PlayerId = account.id;
    // The time of the last free diamonds is the one value carried into the new record; offers and
    // their state start afresh.
    if (stored)
        record.LastFreeDiaAt = stored->LastFreeDiaAt;
    DropDraw::Random random;
    record.DailyShopProducts = LineUp(context.Tables(), random.Below());
    // The end is the start of the next day, not 24 hours from now, so a line-up made at 23:00 UTC
    // lasts one hour.
    record.UntilAt = AccountDay::NextDayStart(now);
    shops.Put(account.id, record);
    if (renewed != nullptr)
        *renewed = true;
    return record;
}

void DailyRecords::PutDailyShop(const RequestContext& context, const PlayerDailyShopDataRecord& record) {
    SingleRecordStore<PlayerDailyShopDataRecord>(context.Db()).Put(record.PlayerId, record);
}

std::vector<DailyShopProduct> DailyRecords::LineUp(const DataManager& tables, const RandomBelow& random) {
    // std::map keeps the slots sorted, which gives the ascending order of the offers. The pointers
    // refer to rows owned by the tables, so nothing is copied.
    std::map<int, std::vector<const DailyShopData*>> bySlot;
    for (const DailyShopData& row : tables.DailyShop().All())
        bySlot[row.SlotIndex].push_back(&row);
    std::vector<DailyShopProduct> products;
    for (const auto& [slot, rows] : bySlot) {
        const DailyShopData* picked = WeightedDraw::Pick(
            rows, [](const DailyShopData& row) { return row.Rate; }, random);
        // A slot for which the draw picks no row is left out, so the line-up can be shorter than
        // the number of slots.
        if (picked != nullptr)
            products.push_back(DailyShopProduct{picked->Id, false});
    }
    return products;
}

}  // namespace tqv::server
