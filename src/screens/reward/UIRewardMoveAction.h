#pragma once
// The overlay that makes received rewards visible: each reward becomes icons that scatter from the
// overlay's centre and fly to the counter its kind is set to (targets, from the template). Opening
// it redraws the account bar; it closes when the last icon has arrived, and at once when it was
// opened with nothing to fly.
#include <optional>
#include <vector>

#include "account/links/IUIRewardMoveAction.h"
#include "framework/UIBase.h"
#include "platform/Object.h"
#include "screens/reward/RewardMoveTarget.h"

namespace tqv {

class UIRewardMoveActionSlot;

class UIRewardMoveAction : public UIBase, public IUIRewardMoveAction {
public:
    // Template of the flying icons.
    static constexpr const char* kSlotTemplate = "UIRewardMoveActionSlot";

    // Set in the template.
    std::vector<RewardMoveTarget> targets;

    void AddReward(const std::vector<ValuableDropResultDataRecord>& valuableDropDatas) override;
    void AddReward(const std::vector<RewardDataRecord>& rewardDataRecord) override;
    void AddReward(const std::optional<PlayerGearDataRecord>& playerGearDataRecord,
                   const std::vector<PlayerCurrencyDataRecord>& playerCurrencyDataRecords) override;

    // The icons in flight.
    int SlotCount() const { return static_cast<int>(slots.size()); }

    // Icons may be added before the first opening wakes the overlay, so waking keeps them.
    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;

private:
    struct Launch {
        std::optional<RewardMoveTarget> target;
        int count = 0;
    };

    // The first target of that type (and, for currencies, of that currency).
    std::optional<RewardMoveTarget> FindTarget(DataType type, CurrencyType currency = CurrencyType::None);
    std::optional<RewardMoveTarget> FindCurrencyTarget(int currencyDataId);
    // A target's icon count, 1 without a target.
    static Launch LaunchOf(std::optional<RewardMoveTarget> target);
    template <class Record>
    void LaunchIcons(const Launch& launch, const Record& record, bool soleReward);
    UIRewardMoveActionSlot* GetSlot();
    void RemoveReward(UIRewardMoveActionSlot* slot);

    std::vector<platform::Handle<UIRewardMoveActionSlot>> slots;
};

}  // namespace tqv
