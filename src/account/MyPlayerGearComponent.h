#pragma once
// The gear the account owns, by record id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerGear.h"
#include "packets/records/PlayerGearEquipDataRecord.h"

namespace tqv {

class MyPlayerGearComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerGearDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerGearDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerGearDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerGear* GetById(std::int64_t key) const { return holding_.Find(key); }
    const std::vector<PlayerGear*>& Values() const { return holding_.Values(); }

    // The one record of what is equipped in each part; an absent record changes nothing.
    void UpdateGearEquip(const std::optional<PlayerGearEquipDataRecord>& equip) {
        if (equip)
            equip_ = equip;
    }
    const std::optional<PlayerGearEquipDataRecord>& GearEquip() const { return equip_; }

private:
    std::optional<PlayerGearEquipDataRecord> equip_;
    KeyedHolding<std::int64_t, PlayerGear> holding_{
        [](const PlayerGearDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
