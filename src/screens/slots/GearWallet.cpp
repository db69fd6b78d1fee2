/*
 * Looks up, without changing anything, a gear level's price and the account's balance to compare
 * with it. Missing tables, rows or login give zeros.
 */
#include "screens/slots/GearWallet.h"

#include "account/MyPlayer.h"
#include "data/DataManager.h"

namespace tqv {

CurrencyType GearWallet::ScrollType(GearPartType part) {
    const int value = static_cast<int>(part);
    if (value < static_cast<int>(GearPartType::WP) || value > static_cast<int>(GearPartType::CosBottoms))
        return CurrencyType::None;
    // The fixed shift works only while the scroll currencies follow the same order as the parts,
    // so inserting a value in either enum breaks the pairing.
    return static_cast<CurrencyType>(value + 4);
}

std::int64_t GearWallet::Held(CurrencyType type) {
    if (!MyPlayer::IsReady() || !MyPlayer::Instance().Currency())
        return 0;
    const PlayerCurrency* currency = MyPlayer::Instance().Currency()->GetByCurrencyType(type);
    return currency ? currency->Amount() : 0;
}

GearWallet::LevelCost GearWallet::CostOfLevel(int level) {
    const DataManager* tables = DataManager::Instance();
    const GearLevelData* row = tables ? tables->GearLevel().GetByLevel(level) : nullptr;
    if (!row)
        return {};
    return {row->GoldCost, row->ScrollCount};
}

}  // namespace tqv
