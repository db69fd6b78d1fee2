#pragma once
// What a patrol collection or an immediate patrol gave, gold first and exp second, one slot every
// makeDelay seconds. Closing it flies the drops to their counters. Callers build it, then open it.
#include <vector>

#include "account/links/IPatrolResultPopup.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class UIPatrolResultSlot;

class UIPatrolResultPopup : public UIBase, public IPatrolResultPopup {
public:
    static constexpr const char* kSlotTemplate = "UIPatrolResultSlot";

    // Set in the template.
    platform::Transform* resultGrid = nullptr;
    float makeDelay = 0.1f;

    float curMakeDelay = 0;
    int slotIdx = 0;
    bool isMakeStart = false;
    std::vector<ValuableDropResultDataRecord> results;

    void Build(const std::vector<ValuableDropResultDataRecord>& rewards) override;
    void MakeSlot(const ValuableDropResultDataRecord& record);
    UIPatrolResultSlot* GetSlot();
    void OnClickClose() { Close(); }

    void Update() override;
    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnClose() override;

private:
    std::vector<platform::Handle<platform::GameObject>> slots;
};

}  // namespace tqv
