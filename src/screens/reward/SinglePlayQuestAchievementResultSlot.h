#pragma once
// One slot of the reward result popup: a quest-point total, a gear (grade frame, part icon,
// picture, tier pips) or a currency-like reward with its icon, background and "x" amount.
#include <vector>

#include "packets/records/RewardDataRecord.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayQuestAchievementResultSlot : public platform::Component {
public:
    // Set in the template.
    platform::GameObject* gearSlot = nullptr;
    platform::GameObject* crnSlot = nullptr;
    platform::GameObject* pointSlot = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imageGear = nullptr;
    platform::Image* imagePart = nullptr;
    std::vector<platform::GameObject*> tiers;
    platform::Image* imageBgCrn = nullptr;
    platform::Image* imageCrn = nullptr;
    platform::Text* textAmount = nullptr;
    platform::Text* textPoint = nullptr;

    void Build(int point);
    void Build(const RewardDataRecord& record);
    void HideSlot();

private:
    void BuildGear(int gearGradeDataId);
};

}  // namespace tqv
