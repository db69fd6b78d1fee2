#pragma once
// One balance of the account.
#include <cstdint>
#include <string>

#include "account/RecordEntity.h"
#include "data/CurrencyData.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/Log.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv {

class PlayerCurrency : public RecordEntity<PlayerCurrencyDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Amount() const { return GetRecord().Amount; }

    // The currency table row of the record's type; none when the table lacks it.
    const CurrencyData* Data() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? tables->Currency().GetByCurrencyType(GetRecord().CurrencyType) : nullptr;
    }

    // Adds to the balance when the type is this entity's; otherwise logs and changes nothing.
    void AddValue(CurrencyType currencyType, std::int64_t amount) {
        const CurrencyData* data = Data();
        if (!data) {
            Log::Error(std::string(EnumName(GetRecord().CurrencyType)) + " IS NOT IN THE CURRENCY TABLE");
            return;
        }
        if (currencyType != data->CurrencyType) {
            Log::Error(std::string(EnumName(currencyType)) + " IS NOT " +
                       std::string(EnumName(data->CurrencyType)) + "!!!!");
            return;
        }
        AddAmount(amount);
    }

    // Adds the record's amount when it is the record this entity wraps (same Id).
    void AddValue(const PlayerCurrencyDataRecord& record) {
        if (record.Id == GetRecord().Id)
            AddAmount(record.Amount);
    }

private:
    void AddAmount(std::int64_t amount) {
        PlayerCurrencyDataRecord record = GetRecord();
        record.Amount += amount;
        Update(record);
    }
};

}  // namespace tqv
