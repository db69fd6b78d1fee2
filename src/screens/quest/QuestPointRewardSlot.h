#pragma once
// A chest on the quest point gauge: short, claimable or received. A tap claims it when the day's
// (or week's) points reach it and it is not received; otherwise it shows what the chest holds.
#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class QuestPointRewardSlot : public platform::Component {
public:
    enum class SlotType { daily = 0, weekly = 1 };

    // Set in the template.
    SlotType slotType = SlotType::daily;
    platform::Text* textPointReward = nullptr;
    platform::GameObject* disable = nullptr;
    platform::GameObject* enable = nullptr;
    platform::GameObject* received = nullptr;
    int id = 0;
    platform::Transform* tooltipParent = nullptr;

    // The reward row of that id; without a row the slot keeps what it showed.
    void BuildDaily(int rowId);
    void BuildWeekly(int rowId);
    void OnClickSlot();
    void SetTooltipParent(platform::Transform* parent) { tooltipParent = parent; }

private:
    void ShowCovers(int totalPoint, int rowPoint, bool isReceived);
};

}  // namespace tqv
