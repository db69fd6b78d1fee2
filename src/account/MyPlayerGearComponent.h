#pragma once
// The gear the account owns, by record id, and the record of what is equipped in each gear part
// and buddy slot.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerGear.h"
#include "data/GearGradeType.h"
#include "data/GearPartType.h"
#include "packets/ReplyPackets/PlayerGearGradeDownResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpResult.h"
#include "packets/ReplyPackets/PlayerGearLevelDownResult.h"
#include "packets/ReplyPackets/PlayerGearLevelUpResult.h"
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
    // Removes each held gear of the ids, in order; ids not held are passed over.
    void DeleteByIds(std::span<const std::int64_t> ids);
    PlayerGear* GetById(std::int64_t key) const { return holding_.Find(key); }
    const std::vector<PlayerGear*>& Values() const { return holding_.Values(); }

    // The one record of what is equipped; an absent record changes nothing.
    void UpdateGearEquip(const std::optional<PlayerGearEquipDataRecord>& equip) {
        if (equip)
            equip_ = equip;
    }
    const std::optional<PlayerGearEquipDataRecord>& GearEquip() const { return equip_; }

    // The gear in each part the equip record names, built at each call; none for a gear not held.
    std::map<GearPartType, PlayerGear*> Equips() const;
    // The held gears that are not equipped, in the order of Values.
    std::vector<PlayerGear*> GearsExceptEquips() const;
    // The buddy record id in each opened buddy slot (0: empty); none opened before the equip record.
    const std::vector<std::int64_t>& EquipBuddyIds() const;
    // The buddy whose skin the player wears; 0 for none.
    std::int64_t SkinBuddyId() const { return equip_ ? equip_->SkinBuddyId : 0; }

    // The gear grade ids that can be merged now, for the Common, Uncommon and Rare grades in turn.
    std::vector<int> GetGradeUpAvailableDataIds() const;
    // The gear grade ids of that grade of which the gears hold the gear raised plus its materials,
    // in the order of their first gear; none from Elite0 up or without a grade-up row.
    static std::vector<int> GetGradeUpAvailableDataIds(GearGradeType gradeType,
                                                       std::span<PlayerGear* const> gears);

    // The replies' gear and currency records are full records that replace the held ones.
    void HandlePlayerGearLevelUpResult(const ReplyPackets::PlayerGearLevelUpResult& result);
    void HandlePlayerGearLevelDownResult(const ReplyPackets::PlayerGearLevelDownResult& result);
    void HandlePlayerGearGradeDownResult(const ReplyPackets::PlayerGearGradeDownResult& result);
    // The raised gear is stored before the consumed ones are removed.
    void HandlePlayerGearGradeUpResult(const ReplyPackets::PlayerGearGradeUpResult& result);
    void HandlePlayerGearGradeUpAvailableResult(const ReplyPackets::PlayerGearGradeUpAvailableResult& result);

    // Fired by the developer gear-delete command once its reply is applied.
    std::function<void()> myEvent;

private:
    void StoreGearAndCurrencies(const std::optional<PlayerGearDataRecord>& gear,
                                const std::optional<std::vector<PlayerCurrencyDataRecord>>& currencies);

    std::optional<PlayerGearEquipDataRecord> equip_;
    KeyedHolding<std::int64_t, PlayerGear> holding_{
        [](const PlayerGearDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
