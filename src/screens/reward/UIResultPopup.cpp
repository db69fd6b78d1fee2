/*
 * Paces the slots of a result popup and destroys them when it closes.
 */
#include "screens/reward/UIResultPopup.h"

#include "framework/TemplateWidgets.h"
#include "platform/Time.h"

namespace tqv {

void UIResultPopup::OnClose() {
    UIBase::OnClose();
    // A slot that was already destroyed elsewhere reads null through its handle and is skipped.
    for (const platform::Handle<platform::GameObject>& slot : slots)
        if (platform::GameObject* object = slot.Get())
            platform::Destroy(object);
    slots.clear();
}

bool UIResultPopup::IsSlotDue() {
    // Nothing here lowers the timer, so the caller must do it after making a slot. With a delay of
    // 0.1 and frames of 0.04, the third frame is the first due.
    curMakeDelay += platform::Time::DeltaTime();
    return curMakeDelay >= makeDelay;
}

void AddResultPopupParts(platform::GameObject& root, UIResultPopup& popup, const std::string& title) {
    widgets::AddLabel(root, "textTitle", {600, 60}, {0, 380}, title);
    popup.resultGrid = &widgets::AddChild(root, "resultGrid", {1100, 500}).transform();
    widgets::AddButton(root, "btnClose", popup, &UIResultPopup::OnClickClose, "OK", {0, -380});
}

}  // namespace tqv
