/*
 * Takes in balances by two routes: a refresh checks the records against the currency table before
 * handing them to the holding, while the adding methods raise a balance already held.
 */
#include "account/MyPlayerCurrencyComponent.h"

#include <string>

#include "data/EnumInfo.h"
#include "framework/Log.h"

namespace tqv {

void MyPlayerCurrencyComponent::Refresh(const std::optional<std::vector<PlayerCurrencyDataRecord>>& records) {
    // An absent list leaves the holding untouched; a present but empty one is still passed on.
    if (!records)
        return;
    std::vector<PlayerCurrencyDataRecord> known;
    known.reserve(records->size());
    for (const PlayerCurrencyDataRecord& record : *records) {
        // A temporary entity is built just to ask for the table row of the record's type.
        if (PlayerCurrency(record).Data())
            known.push_back(record);
        else
            Log::Error(std::string(EnumName(record.CurrencyType)) + " IS NOT IN THE CURRENCY TABLE");
    }
    holding_.Refresh(known);
}

void MyPlayerCurrencyComponent::AddOrAddValue(CurrencyType currencyType, std::int64_t addAmount) {
    PlayerCurrency* currency = GetByCurrencyType(currencyType);
    if (!currency) {
        Log::Error(std::string(EnumName(currencyType)) + " IS NOT IN MY PLAYER CURRENCY!!!");
        return;
    }
    currency->AddValue(currencyType, addAmount);
}

void MyPlayerCurrencyComponent::AddOrAddValue(const PlayerCurrencyDataRecord& record) {
    if (PlayerCurrency* currency = GetByCurrencyType(record.CurrencyType))
        currency->AddValue(record);
    else
        holding_.AddOrUpdate(record);
}

}  // namespace tqv
