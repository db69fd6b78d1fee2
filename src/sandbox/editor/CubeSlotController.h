#pragma once
// The cube palette: one slot per cube-table row, in id order; choosing a slot sets the key the
// editor places next. There are at least slotCnt slots, and one more for every row past them.
#include <vector>

#include "platform/Component.h"

namespace platform {
class Transform;
}

namespace tqv {

class CubeSlot;
class SandboxManager;

class CubeSlotController : public platform::Component {
public:
    int slotCnt = 8;
    platform::Transform* slotContainer = nullptr;
    SandboxManager* sbManager = nullptr;
    std::vector<CubeSlot*> curCubeSlots;
    bool activeSlotUI = false;

    void Build(SandboxManager* manager);
    void ShowSlotUI();
    void HideSlotUI();

private:
    void MakeEmptySlots(int count);
    void RefreshSlots();
    void OnSelectSlot(const std::string& cubeKey);
};

}  // namespace tqv
