#pragma once
// One reward as (data type, data id, amount): a gear with its grade frame, part icon, picture,
// "Lv.1" and tier pips; a buddy with its grade frame and picture; or a currency-like reward with
// its icon, background and "x" count. With the tooltip switched on, a tap explains the reward.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DataType.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

struct GearGradeData;

class UIRewardSlot : public platform::Component {
public:
    // Set in the template.
    platform::GameObject* crnSlot = nullptr;
    platform::Image* imageCrnSlot = nullptr;
    platform::Image* imageBgCrn = nullptr;
    platform::Text* textCrnCount = nullptr;
    platform::GameObject* gearSlot = nullptr;
    platform::Image* imageGearGrade = nullptr;
    platform::Image* imageGearPart = nullptr;
    platform::Image* imageGearSlot = nullptr;
    platform::Text* textGearLevel = nullptr;
    std::vector<platform::GameObject*> geartiers;
    platform::GameObject* buddySlot = nullptr;
    platform::Image* imageBuddyGrade = nullptr;
    platform::Image* imageBuddy = nullptr;

    // The last argument has no effect here.
    virtual void Build(DataType dataType, int dataId, std::int64_t amount, bool isResultSlot);
    void Init();
    // None anchors the tooltips at the slot itself.
    void ActiveTooltip(platform::Transform* parent, std::function<void()> clickCallback);
    void OnClickSlot();
    // Pip i shown exactly when i is below the number in the grade's name.
    void SetTiers(const GearGradeData& grade);
    void HideSlots();

    DataType GetDataType() const { return dataType; }
    int GetDataId() const { return dataId; }
    std::int64_t Amount() const { return amount; }

protected:
    bool activeTooltip = false;
    platform::Transform* tooltipParent = nullptr;
    std::function<void()> clickCallback;
    DataType dataType = DataType::None;
    int dataId = 0;
    std::int64_t amount = 0;

private:
    void BuildGear();
    void BuildBuddy();
    void BuildCurrencyLike();
};

}  // namespace tqv
