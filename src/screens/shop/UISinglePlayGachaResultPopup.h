#pragma once
// What a gacha pull gave. The chest shows the results one at a time, a tap revealing the next;
// after the last one (or at once with skip) a grid shows them all, one every makeDelay seconds.
// Closing flies the rewards to their counters and, before the gear tutorial is done, starts the
// lobby's tutorial.
//
// Once the grid has started, further taps and skips are ignored, so it is filled only once; an
// empty result list shows nothing and closes on the first tap without a flight.
#include <vector>

#include "account/links/ISinglePlayGachaResultPopup.h"
#include "framework/UIBase.h"
#include "packets/records/ValuableDropResultDataRecord.h"
#include "platform/Object.h"

namespace platform {
class Animator;
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayGachaResultSlot;

class UISinglePlayGachaResultPopup : public UIBase, public ISinglePlayGachaResultPopup {
public:
    static constexpr const char* kResultSlotTemplate = "SinglePlayGachaResultSlot";
    static constexpr const char* kChestOpenState = "UI_chest_open";
    static constexpr const char* kChestResultState = "UI_chest_result_one";

    // Set in the template.
    float makeDelay = 0.1f;
    platform::GameObject* chest = nullptr;
    platform::Animator* animChest = nullptr;
    platform::GameObject* goResult = nullptr;
    platform::GameObject* resultView10 = nullptr;
    platform::GameObject* btnSkip10 = nullptr;
    platform::Text* textGrade = nullptr;
    platform::Text* textName = nullptr;
    platform::Transform* resultGrid = nullptr;
    platform::Transform* resultGrid10 = nullptr;

    std::vector<ValuableDropResultDataRecord> results;
    int slotIdx = 0;
    int makeSlotIdx = 0;
    float curMakeDelay = 0;
    bool IsMakeStart = false;

    void Build(const std::vector<ValuableDropResultDataRecord>& records) override;
    // The result in the chest's slot.
    void SetSlot(const ValuableDropResultDataRecord& record);
    // A new grid slot with the result.
    void MakeSlot(const ValuableDropResultDataRecord& record);
    void OnClickNext();
    void OnClickSkip10();

    void OnOpen() override;
    void OnClose() override;
    void OnCreated() override {}
    void OnDestroyed() override {}
    void Update() override;

private:
    // Fills the slot and the name texts; false (logged) when the result's rows are missing.
    bool Show(SinglePlayGachaResultSlot& slot, const ValuableDropResultDataRecord& record);
    void StartGrid();
    void ClearGrid();

    platform::Handle<SinglePlayGachaResultSlot> chestSlot_;
    std::vector<platform::Handle<platform::GameObject>> slots_;
    bool gridStarted_ = false;
};

}  // namespace tqv
