#pragma once
// What a level-down, grade-down or merge gave back: the gear at its new grade (when there is one)
// and, one every makeDelay seconds, each currency that grew with the amount it grew by. Closing it
// flies the same to the account bar. A currency that was spent (a merge's jokers) is left out.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/CurrencyType.h"
#include "framework/UIBase.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class UISinglePlayGearLevelDownResult : public UIBase {
public:
    // Set in the template.
    platform::Transform* materialContainer = nullptr;
    float makeDelay = 0.1f;

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

    // old: the currency records as they were before the reply; gearRecord: the changed gear or none.
    void Build(const std::vector<PlayerCurrencyDataRecord>& old,
               const std::optional<PlayerGearDataRecord>& gear);
    void MakeSlot(const PlayerCurrencyDataRecord& record);

    bool IsMakeStart() const { return isMakeStart; }

private:
    void ClearSlots();
    std::int64_t Grown(const PlayerCurrencyDataRecord& record) const;

    std::vector<platform::GameObject*> materialSlots;
    float curMakeDelay = 0;
    std::size_t slotIdx = 0;
    bool isMakeStart = false;
    std::optional<PlayerGearDataRecord> gearRecord;
    std::vector<PlayerCurrencyDataRecord> records;
    std::map<CurrencyType, std::int64_t> singlePlayerCurrencies;
};

}  // namespace tqv
