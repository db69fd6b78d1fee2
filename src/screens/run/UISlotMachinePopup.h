#pragma once
// The skill box's slot machine: a ring of cells with one running light per winning skill. The
// lights step slotCount times around the ring, speeding up to minSlotMoveTime per step and slowing
// down over the last steps, and stop on the winning pictures; after skipTime the player may skip to
// the last 15 steps. destroyTime after the stop the finishing action runs, once. Everything counts
// unscaled time: the run is paused. The back key does nothing here.
#include <functional>
#include <memory>
#include <vector>

#include "battle/links/ISlotMachinePopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class UISlotMachineSlot;

class UISlotMachinePopup : public UIBase, public ISlotMachinePopup {
public:
    // Set in the template.
    std::vector<UISlotMachineSlot*> uISlotMachineSlots;
    platform::GameObject* goButtonSkip = nullptr;
    platform::Text* textGold = nullptr;
    float skipTime = 2.5f;
    int slotCount = 300;
    float minSlotMoveTime = 0.02f;
    float maxSlotMoveTime = 0.5f;
    float slotMoveTimeMinRate = 0.7f;
    float destroyTime = 1.0f;

    // ISlotMachinePopup
    void Build(const std::vector<std::shared_ptr<platform::Sprite>>& winnigSlot,
               const std::vector<std::shared_ptr<platform::Sprite>>& slot,
               std::function<void()> callback) override;

    void OnOpen() override;
    // The skip button.
    void OnClick();
    void Update() override;
    void OnClickBackButton() override {}
    void OnCreated() override {}
    void OnDestroyed() override {}

    const std::vector<int>& SlotIndex() const { return slotIndex; }
    const std::vector<int>& ResultIndex() const { return resultIndex; }
    int CurSlotCount() const { return curSlotCount; }
    float SlotMoveTime() const { return slotMoveTime; }
    bool IsStopped() const { return curSlotCount >= slotCount; }

private:
    int CellCount() const { return static_cast<int>(uISlotMachineSlots.size()); }
    // Final cells of W lights on a ring of N cells.
    std::vector<int> DrawResultCells(int winners) const;
    void SetLights(bool on);
    void Step();

    float curSkipTime = 0;
    bool canSkip = false;
    bool isSkip = false;
    std::vector<int> slotIndex;
    std::vector<int> resultIndex;
    int curSlotCount = 0;
    float slotMoveTime = 0.5f;
    float curSlotMoveTime = 0;
    float curDestroyTime = 0;
    bool finished_ = false;
    std::function<void()> callback;
    std::vector<std::shared_ptr<platform::Sprite>> pictures_;
};

}  // namespace tqv
