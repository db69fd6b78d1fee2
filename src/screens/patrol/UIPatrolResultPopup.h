#pragma once
// What a patrol collection or an immediate patrol gave, gold first and exp second, one slot every
// makeDelay seconds. Closing it flies the drops to their counters. Callers build it, then open it.
#include <vector>

#include "account/links/IPatrolResultPopup.h"
#include "screens/reward/UIResultPopup.h"

namespace tqv {

class UIPatrolResultSlot;

class UIPatrolResultPopup : public UIResultPopup, public IPatrolResultPopup {
public:
    static constexpr const char* kSlotTemplate = "UIPatrolResultSlot";

    std::vector<ValuableDropResultDataRecord> results;

    void Build(const std::vector<ValuableDropResultDataRecord>& rewards) override;
    void MakeSlot(const ValuableDropResultDataRecord& record);
    UIPatrolResultSlot* GetSlot();

    void Update() override;
    void OnClose() override;
};

}  // namespace tqv
