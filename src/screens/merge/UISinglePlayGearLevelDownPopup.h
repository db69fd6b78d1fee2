#pragma once
// Takes back a gear's investment. The level-down tab previews the gear at level 1 and the gold and
// scrolls its levels cost; the grade-down tab previews the first step of its grade's family at
// level 1, the same refund, and the jokers of the merge steps inside the family. The buttons send
// the request; the reply closes the popup and opens the result.
#include <optional>
#include <vector>

#include "account/PlayerGear.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "data/CurrencyType.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayGearSlot;

class UISinglePlayGearLevelDownPopup : public UIBase, public ISinglePlayGearLevelDownPopup {
public:
    enum class State { levelDown = 0, gradeDown = 1 };

    // Set in the template.
    platform::Transform* targetSlotParent = nullptr;
    platform::Transform* materialContainer = nullptr;
    platform::GameObject* levelDownView = nullptr;
    platform::GameObject* levelDownAlert = nullptr;
    platform::GameObject* gradeDownView = nullptr;
    platform::GameObject* gradeDownAlert = nullptr;
    platform::Text* levelDownAlertText = nullptr;
    platform::Text* gradeDownAlertText = nullptr;

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;

    void Build(const PlayerGear& gear) override;
    void ClearSlot();
    // The gold and scroll previews of levels 1 to the gear's level - 1.
    void AddCrnResult(const PlayerGear& gear);
    void OnClickLevelDownTab();
    void OnClickGradeDownTab();
    void OnClickLevelDown();
    void OnClickGradeDown();
    void CompleteLevelDown(const std::vector<PlayerCurrencyDataRecord>& crnData,
                           const PlayerGearDataRecord& gearData) override;

    State GetState() const { return state; }

private:
    void AddGearPreview(const GearGradeData& grade, const GearTypeData& type);
    void AddCurrencyPreview(CurrencyType type, std::int64_t amount);
    void LogGearEvent(const char* eventName) const;

    State state = State::levelDown;
    std::optional<PlayerGear> singlePlayPlayerGear;
    SinglePlayGearSlot* targetSinglePlayGearSlot = nullptr;
    std::vector<platform::GameObject*> materialSlots;
    const platform::GameObject* pfSinglePlayGearSlot = nullptr;
    const platform::GameObject* pfSinglePlayCurrencySlot = nullptr;
};

}  // namespace tqv
