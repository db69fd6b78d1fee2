#pragma once
// One slot of the patrol result: a gear, a currency or account exp; other rewards show nothing.
#include "packets/records/ValuableDropResultDataRecord.h"
#include "screens/slots/ResultRewardSlot.h"

namespace tqv {

class UIPatrolResultSlot : public ResultRewardSlot {
public:
    UIPatrolResultSlot() : ResultRewardSlot("UIPatrolResultSlot") {}

    // Set in the template, besides the gear and currency faces.
    platform::GameObject* expSlot = nullptr;
    platform::Image* imageExp = nullptr;
    platform::Text* textExp = nullptr;

    void Build(const ValuableDropResultDataRecord& record);
    void HideSlot();

private:
    void BuildCurrency(const ValuableDropResultDataRecord& record);
};

}  // namespace tqv
