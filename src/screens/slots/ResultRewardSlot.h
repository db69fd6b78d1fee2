#pragma once
// The gear and currency faces that the slots of the reward result popups share; each slot adds a
// face of its own and fills the currency face its way. A gear shows its grade frame, part icon,
// picture and tier pips.
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class ResultRewardSlot : public platform::Component {
public:
    // Set in the template.
    platform::GameObject* gearSlot = nullptr;
    platform::GameObject* crnSlot = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imageGear = nullptr;
    platform::Image* imagePart = nullptr;
    std::vector<platform::GameObject*> tiers;
    platform::Image* imageBgCrn = nullptr;
    platform::Image* imageCrn = nullptr;
    platform::Text* textAmount = nullptr;

protected:
    // slotName leads the slot's log lines.
    explicit ResultRewardSlot(std::string slotName) : slotName_(std::move(slotName)) {}

    void HideRewardFaces();
    // Shows the gear face with the grade row's pictures; a missing row is logged and leaves them.
    void ShowGear(int gearGradeDataId);

private:
    std::string slotName_;
};

}  // namespace tqv
