#pragma once
// One slot of the patrol result: a gear, a currency or account exp; other rewards show nothing.
#include <vector>

#include "packets/records/ValuableDropResultDataRecord.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class UIPatrolResultSlot : public platform::Component {
public:
    // Set in the template.
    platform::GameObject* gearSlot = nullptr;
    platform::GameObject* crnSlot = nullptr;
    platform::GameObject* expSlot = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imageGear = nullptr;
    platform::Image* imagePart = nullptr;
    std::vector<platform::GameObject*> tiers;
    platform::Image* imageBgCrn = nullptr;
    platform::Image* imageCrn = nullptr;
    platform::Text* textAmount = nullptr;
    platform::Image* imageExp = nullptr;
    platform::Text* textExp = nullptr;

    void Build(const ValuableDropResultDataRecord& record);
    void HideSlot();

private:
    void BuildGear(int gearGradeDataId);
    void BuildCurrency(const ValuableDropResultDataRecord& record);
};

}  // namespace tqv
