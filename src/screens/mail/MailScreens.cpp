/*
 * Builds the object trees of the mail popups and their slots in code and registers each under its
 * template name. A builder creates the children, then gives the component on the root the pointers
 * it fills with data later. Child names matter too, because MailChore finds the buttons and the
 * list by path. RegisterMailScreens also links the popup interfaces to their classes, which lets
 * UIMailSlot open the detail popup through ScreenLinks.
 */
#include "screens/mail/MailScreens.h"

#include <string>

#include "account/ScreenLinks.h"
#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/common/UIGridChildChecker.h"
#include "screens/mail/MailChore.h"
#include "screens/mail/SinglePlayResultItemSlot.h"
#include "screens/mail/UICurrencyRewardSlot.h"
#include "screens/mail/UIMailDetailPopup.h"
#include "screens/mail/UIMailPopup.h"
#include "screens/mail/UIMailSlot.h"
#include "screens/widgets/LocalizedText.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;

void Localize(GameObject& labelObject, const std::string& key) {
    labelObject.AddComponent<LocalizedText>()->id = key;
}

// The localised caption of a button's "text" label.
void Caption(platform::Button* button, const std::string& key) {
    // A button without a "text" child is left without a localised caption.
    if (platform::Transform* label = button->transform().Find("text"))
        Localize(label->gameObject(), key);
}

// A 60 by 60 image for a row. It takes no taps itself, which leaves them to the row's button.
GameObject& AddMark(GameObject& parent, const std::string& name, platform::Vector2 position) {
    GameObject& mark = AddChild(parent, name, {60, 60}, position);
    mark.AddComponent<platform::Image>()->raycastTarget = false;
    return mark;
}

void BuildMailPopup(GameObject& root) {
    auto& popup = AddScreen<UIMailPopup>(root, {900, 1100}, UIhierarchy::Pop, false, true);
    Localize(AddLabel(root, "textTitle", {800, 60}, {0, 480})->gameObject(), "UIMailPopup_Title");
    // The view is exactly as high as the visible rows: 140 * 6 = 840.
    GameObject& list = AddChild(root, "mailSlotScroll",
                                {860, UIMailPopup::kSlotHeight * UIMailPopup::kVisibleSlots}, {0, 20});
    popup.mailSlotScroll = list.AddComponent<platform::ScrollList>();
    // The rows stand under the list's content; an empty mailbox says so.
    GameObject& empty = AddChild(root, "goEmpty", {800, 60}, {0, 20});
    Localize(AddLabel(empty, "text", {800, 60})->gameObject(), "UIMailPopup_Empty");
    // The checker sits on the list's content object, so the ScrollList has to be added before it.
    auto* checker = popup.mailSlotScroll->Content().gameObject().AddComponent<UIGridChildChecker>();
    checker->goActive = &empty;
    // Close belongs to UIBase, so the popup is passed as a UIBase to match the member pointer.
    Caption(AddButton(root, "btnClose", static_cast<UIBase&>(popup), &UIBase::Close, "", {0, -470}),
            "Popups_Close");
}

void BuildMailSlot(GameObject& root) {
    // 10 less than the row height, which leaves a gap between rows: 140 - 10 = 130.
    AddRect(root, {840, UIMailPopup::kSlotHeight - 10});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<UIMailSlot>();
    // The listener holds a handle, not the raw pointer, so a click after the slot is destroyed
    // finds no target and does nothing.
    root.AddComponent<platform::Button>()->onClick.AddListener([live = platform::Handle<UIMailSlot>(slot)] {
        if (UIMailSlot* target = live.Get())
            target->OnClickSlot();
    });
    // Both marks stand at the same spot, since UIMailSlot shows one and hides the other.
    slot->goRead = &AddMark(root, "goRead", {-380, 0});
    slot->goUnread = &AddMark(root, "goUnread", {-380, 0});
    slot->textName = AddLabel(root, "textName", {560, 50}, {-40, 25});
    slot->sendDate = AddLabel(root, "sendDate", {260, 40}, {-180, -35});
    slot->expireDate = AddLabel(root, "expireDate", {260, 40}, {100, -35});
    slot->goReward = &AddMark(root, "goReward", {370, 0});
}

void BuildMailDetailPopup(GameObject& root) {
    auto& popup = AddScreen<UIMailDetailPopup>(root, {900, 1000}, UIhierarchy::Pop, false, true);
    popup.textTitle = AddLabel(root, "textTitle", {800, 60}, {0, 420});
    popup.textDesc = AddLabel(root, "textDesc", {800, 360}, {0, 160});
    popup.rewardSlotContainer = &AddChild(root, "rewardSlotContainer", {860, 180}, {0, -140}).transform();
    platform::Button* get =
        AddButton(root, "btnGet", popup, &UIMailDetailPopup::OnClickGet, "", {-150, -400});
    Caption(get, "UIMailDetailPopup_Get");
    popup.btnGet = &get->gameObject();
    // Takes the same place as btnGet. Refresh shows one of the two: btnGet while the mail is
    // rewardable, btnConfirm otherwise.
    platform::Button* confirm =
        AddButton(root, "btnConfirm", static_cast<UIBase&>(popup), &UIBase::Close, "", {-150, -400});
    Caption(confirm, "UIMailDetailPopup_Confirm");
    popup.btnConfirm = &confirm->gameObject();
    Caption(AddButton(root, "btnClose", static_cast<UIBase&>(popup), &UIBase::Close, "", {150, -400}),
            "Popups_Close");
}

void BuildCurrencyRewardSlot(GameObject& root) {
    AddRect(root, {140, 160});
    auto* slot = root.AddComponent<UICurrencyRewardSlot>();
    GameObject& cover = AddChild(root, "receivedCover", {140, 160});
    // The cover is as large as the slot, so this black at 60 percent opacity darkens the whole
    // entry.
    cover.AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
    slot->receivedCover = &cover;
}

void BuildResultItemSlot(GameObject& root) {
    AddRect(root, {140, 140});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<SinglePlayResultItemSlot>();
    root.AddComponent<platform::Button>()->onClick.AddListener(
        [live = platform::Handle<SinglePlayResultItemSlot>(slot)] {
            if (SinglePlayResultItemSlot* target = live.Get())
                target->OnClickSlot();
        });
    slot->imageSlot = AddImage(root, "imageSlot", {100, 100}, {0, 10});
    slot->textCount = AddLabel(root, "textCount", {140, 30}, {0, -50});
}

}  // namespace

void RegisterMailScreens() {
    // The names are lookup keys: UIMailDetailPopup instantiates "UICurrencyRewardSlot" and
    // UIMailPopup asks the pool for kSlotName, so a rename has to be made on both sides.
    platform::Templates::Register("UIMailPopup", BuildMailPopup);
    platform::Templates::Register(UIMailPopup::kSlotName, BuildMailSlot);
    platform::Templates::Register("UIMailDetailPopup", BuildMailDetailPopup);
    platform::Templates::Register("UICurrencyRewardSlot", BuildCurrencyRewardSlot);
    platform::Templates::Register("SinglePlayResultItemSlot", BuildResultItemSlot);
    ScreenLinks::BindScreen<IMailPopup, UIMailPopup>();
    ScreenLinks::BindScreen<IMailDetailPopup, UIMailDetailPopup>();
    AutoPlayChores::Add(MailChore::Make());
}

}  // namespace tqv
