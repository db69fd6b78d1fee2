#pragma once
// The account's draws per gacha pool, by pool table id.
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerGachaInformation.h"

namespace tqv {

class MyPlayerGachaComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerGachaInformationDataRecord& record) { holding_.AddOrUpdate(record); }
    // The list becomes the whole holding; a record whose pool has no table row is left out with a log.
    void Refresh(const std::optional<std::vector<PlayerGachaInformationDataRecord>>& records);
    // None when the account has not drawn from that pool.
    PlayerGachaInformation* GetByDataId(const GachaPoolData& data) const { return holding_.Find(data.Id); }
    const std::vector<PlayerGachaInformation*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<int, PlayerGachaInformation> holding_{
        [](const PlayerGachaInformationDataRecord& record) { return record.GachaPoolDataId; }};
};

}  // namespace tqv
