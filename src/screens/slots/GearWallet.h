#pragma once
// What a gear's level-up costs and what the account holds to pay it.
#include <cstdint>

#include "data/CurrencyType.h"
#include "data/GearPartType.h"

namespace tqv {

class GearWallet {
public:
    struct LevelCost {
        std::int64_t gold = 0;
        std::int64_t scrolls = 0;
    };

    // The part's scroll (part + 4: ScrollWP for WP up to ScrollCosBottoms); None outside WP..CosBottoms.
    static CurrencyType ScrollType(GearPartType part);
    // The amount of the currency the account holds; 0 when it holds none or is not logged in.
    static std::int64_t Held(CurrencyType type);
    // The price of going from level to level + 1; nothing when the table has no row for it.
    static LevelCost CostOfLevel(int level);
};

}  // namespace tqv
