#pragma once
// The account's draws per gacha pool, by pool table id.
#include <cstdint>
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
    void AddOrUpdate(const std::optional<std::vector<PlayerGachaInformationDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerGachaInformationDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerGachaInformation* GetByGachaPoolDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerGachaInformation*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<std::int32_t, PlayerGachaInformation> holding_{
        [](const PlayerGachaInformationDataRecord& record) { return record.GachaPoolDataId; }};
};

}  // namespace tqv
