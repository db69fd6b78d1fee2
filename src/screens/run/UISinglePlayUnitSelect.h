#pragma once
// The list of playable characters, one slot per row of the player table. Nothing opens it, and a
// pick changes nothing.
#include <vector>

#include "data/PlayerData.h"
#include "framework/UIBase.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class PlayManager;
class SinglePlayUnitSelectSlot;

class UISinglePlayUnitSelect : public UIBase {
public:
    // Set in the template.
    platform::Transform* slotContainer = nullptr;

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnClickSlot(const PlayerData& playerData);
    void OnClickClose() { Close(); }

    const std::vector<SinglePlayUnitSelectSlot*>& Slots() const { return singlePlayUnitSelectSlots; }

private:
    PlayManager* singlePlayManager = nullptr;
    std::vector<SinglePlayUnitSelectSlot*> singlePlayUnitSelectSlots;
};

}  // namespace tqv
