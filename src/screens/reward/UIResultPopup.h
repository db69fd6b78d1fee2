#pragma once
// What the reward result popups share: a grid that gets one slot every makeDelay seconds of game
// time, and the slots' removal when the popup closes.
#include <string>
#include <vector>

#include "framework/TemplateWidgets.h"
#include "framework/UIBase.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "screens/common/TemplateCopy.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class UIResultPopup : public UIBase {
public:
    // Set in the template.
    platform::Transform* resultGrid = nullptr;
    float makeDelay = 0.1f;

    float curMakeDelay = 0;
    int slotIdx = 0;
    bool isMakeStart = false;

    void OnClickClose() { Close(); }

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnClose() override;

protected:
    // Adds the frame's time; true once the next slot is due.
    bool IsSlotDue();

    // A copy of the slot template in the grid (in the popup without a grid), removed on close.
    template <typename Slot>
    Slot* MakeSlotCopy(const std::string& templateName) {
        auto* slot = InstantiateTemplate<Slot>(templateName, resultGrid ? resultGrid : &transform());
        if (slot)
            slots.emplace_back(&slot->gameObject());
        return slot;
    }

private:
    std::vector<platform::Handle<platform::GameObject>> slots;
};

// The popup's title, its slot grid and its "OK" button.
void AddResultPopupParts(platform::GameObject& root, UIResultPopup& popup, const std::string& title);

template <typename Popup>
void AddResultPopup(platform::GameObject& root, const std::string& title) {
    AddResultPopupParts(root, widgets::AddScreen<Popup>(root, {1280, 960}, UIhierarchy::Pop, false, true),
                        title);
}

}  // namespace tqv
