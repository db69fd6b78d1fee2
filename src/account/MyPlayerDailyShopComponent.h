#pragma once
// The account's daily shop.
#include <optional>

#include "account/MyPlayerComponent.h"
#include "account/PlayerDailyShop.h"
#include "account/SingleHolding.h"

namespace tqv {

class MyPlayerDailyShopComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const std::optional<PlayerDailyShopDataRecord>& record) { holding_.AddOrUpdate(record); }
    // None until the first record.
    PlayerDailyShop* Value() const { return holding_.Value(); }

private:
    SingleHolding<PlayerDailyShop> holding_;
};

}  // namespace tqv
