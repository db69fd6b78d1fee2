/*
 * Turns the currency types of balance records into currency table ids, in the order of the
 * records.
 */
#include "account/AccountReplies.h"

#include "data/DataManager.h"
#include "data/EnumInfo.h"

namespace tqv {

std::vector<int> AccountReplies::CurrencyDataIds(const std::vector<PlayerCurrencyDataRecord>& records) {
    std::vector<int> ids;
    const DataManager* tables = DataManager::Instance();
    for (const PlayerCurrencyDataRecord& record : records) {
        // Without loaded tables each record is treated like a type without a row: it is logged and
        // skipped, so the result can be shorter than the input.
        const CurrencyData* row =
            tables ? tables->Currency().GetByCurrencyType(record.CurrencyType) : nullptr;
        if (!row) {
            platform::EngineLog::Error("NO CURRENCY ROW FOR " + std::string(EnumName(record.CurrencyType)));
            continue;
        }
        ids.push_back(row->Id);
    }
    return ids;
}

}  // namespace tqv
