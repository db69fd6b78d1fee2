/*
 * Builds the object trees of the buddy and skin screens in code and makes them known to the rest
 * of the program. Each Build function receives an empty root, adds the component, creates the
 * children and stores their pointers in the component's public fields, which the component later
 * fills or shows and hides. Button taps are wired here to the component's OnClick methods.
 * RegisterBuddyScreens then files the builders by name, binds the popups to their interfaces and
 * adds the autoplay chore.
 */
#include "screens/buddy/BuddyScreens.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/IBuddyGetPopup.h"
#include "account/links/IBuddyInfoPopup.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/ISkinPopup.h"
#include "framework/TemplateWidgets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/buddy/BuddyChore.h"
#include "screens/buddy/UIBuddyEquipSlot.h"
#include "screens/buddy/UIBuddyGetPopup.h"
#include "screens/buddy/UIBuddyInfoPopup.h"
#include "screens/buddy/UIBuddyPopup.h"
#include "screens/buddy/UIBuddySlot.h"
#include "screens/buddy/UISkinPopup.h"
#include "screens/buddy/UISkinSlot.h"
#include "screens/widgets/TemplateCover.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddCover;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;

// Returns the skeleton component of a new child rather than the child itself, since the slot and
// popup fields point at the component. The view stays without a figure until buddylook::ShowFigure
// gives it one.
platform::SkeletonAnimation* AddFigure(GameObject& parent, platform::Vector2 size,
                                       platform::Vector2 position) {
    return AddChild(parent, "skeletonGraphic", size, position).AddComponent<platform::SkeletonAnimation>();
}

// The slot's whole rectangle is its button.
template <typename Slot>
void MakeTappable(GameObject& root, Slot& slot) {
    // The image sits on the root, next to the button, so the tappable area has the size the
    // builder gave the root with AddRect; that call therefore comes first in each slot builder.
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    // The listener holds a handle instead of the slot's address and resolves it on every tap, so a
    // tap that arrives after the slot is gone does nothing.
    root.AddComponent<platform::Button>()->onClick.AddListener([live = platform::Handle<Slot>(&slot)] {
        if (Slot* target = live.Get())
            target->OnClickSlot();
    });
}

// Children are added from the back to the front: grade frame, picture, level, and last the cover,
// which has the size of the whole slot. Keep that order when adding a child, or the cover no
// longer comes after what it covers.
void BuildBuddySlot(GameObject& root) {
    AddRect(root, {160, 200});
    auto* slot = root.AddComponent<UIBuddySlot>();
    MakeTappable(root, *slot);
    slot->imageGrade = AddImage(root, "imageGrade", {160, 200});
    slot->imageBuddy = AddImage(root, "imageBuddy", {120, 120}, {0, 20});
    slot->textLevel = AddLabel(root, "textLevel", {160, 30}, {0, -80});
    slot->lockCover = &AddCover(root, "lockCover", {160, 200});
}

void BuildBuddyEquipSlot(GameObject& root) {
    AddRect(root, {200, 260});
    auto* slot = root.AddComponent<UIBuddyEquipSlot>();
    MakeTappable(root, *slot);
    slot->imageGrade = AddImage(root, "imageGrade", {200, 260});
    // An animated figure takes the place of the still picture used in the list slot.
    // UIBuddyEquipSlot both shows the buddy and plays its highlight through this pointer.
    slot->skeletonGraphic = AddFigure(root, {180, 200}, {0, 20});
    slot->textLevel = AddLabel(root, "textLevel", {200, 30}, {0, -110});
}

// The buddy's picture, grade, name, attack, description and skill, shared by the detail popups.
template <typename Popup>
void AddBuddyFace(GameObject& root, Popup& popup) {
    popup.imageGrade = AddImage(root, "imageGrade", {220, 220}, {-300, 200});
    // Shares the frame's position and is 40 units smaller both ways, so the grade frame stays
    // visible around the picture.
    popup.imageBuddy = AddImage(root, "imageBuddy", {180, 180}, {-300, 200});
    popup.textLevel = AddLabel(root, "textLevel", {220, 40}, {-300, 60});
    popup.textGrade = AddLabel(root, "textGrade", {200, 40}, {0, 280});
    popup.textBuddyName = AddLabel(root, "textBuddyName", {400, 50}, {100, 230});
    popup.textStatType = AddLabel(root, "textStatType", {120, 40}, {0, 170});
    popup.textStatValue = AddLabel(root, "textStatValue", {200, 40}, {150, 170});
    popup.textBuddyDesc = AddLabel(root, "textBuddyDesc", {500, 90}, {100, 90});
    popup.textSkillName = AddLabel(root, "textSkillName", {500, 40}, {0, -20});
    popup.textSkillDesc = AddLabel(root, "textSkillDesc", {700, 90}, {0, -80});
}

// Several widgets share a place on purpose, because UIBuddyPopup::Refresh shows just one of them
// at a time. A change to Refresh that shows two together would make them overlap here.
void BuildBuddyPopup(GameObject& root) {
    auto& popup = AddScreen<UIBuddyPopup>(root, {900, 820}, UIhierarchy::Pop, false, true);
    AddBuddyFace(root, popup);
    // Same size and position as the grade frame and added after it, so the cover lies over the
    // picture of a buddy that is not owned.
    popup.lockCover = &AddCover(root, "lockCover", {220, 220}, {-300, 200});

    // First of three price rows at {0, -200}: unlock price, level-up price and the MAX mark. An
    // unowned buddy gets the first, an owned one the second below its top level and the third at
    // it.
    GameObject& unlockFlag = AddChild(root, "unlockFlag", {400, 60}, {0, -200});
    popup.unlockFlag = &unlockFlag;
    // The animator is on the row itself, so the alert for too few diamonds plays on the price the
    // player is short of. The level-up row has its own for gold.
    popup.animUnlockFlag = unlockFlag.AddComponent<platform::Animator>();
    // The field takes the game object, not the image, because Refresh hides the icon when the
    // buddy is not unlocked with diamonds.
    popup.unlockCrnImage = &AddImage(unlockFlag, "unlockCrnImage", {50, 50}, {-170, 0})->gameObject();
    popup.textUnlockValue = AddLabel(unlockFlag, "textUnlockValue", {300, 50}, {30, 0});

    GameObject& levelupFlag = AddChild(root, "levelupFlag", {400, 60}, {0, -200});
    popup.levelupFlag = &levelupFlag;
    popup.animLevelupFlag = levelupFlag.AddComponent<platform::Animator>();
    popup.textLevelupGold = AddLabel(levelupFlag, "textLevelupGold", {300, 50}, {30, 0});
    popup.levelMaxFlag = &AddChild(root, "levelMaxFlag", {400, 60}, {0, -200});
    // The text is fixed, so no pointer to the label is kept; Refresh just switches its parent.
    AddLabel(*popup.levelMaxFlag, "text", {400, 60}, {0, 0}, "MAX");

    // Unlock and level up share {0, -300}: the first is shown for an unowned buddy, the second for
    // an owned one.
    popup.btnUnlock =
        &AddButton(root, "btnUnlock", popup, &UIBuddyPopup::OnClickUnlock, "Unlock", {0, -300})->gameObject();
    popup.btnEquip =
        &AddButton(root, "btnEquip", popup, &UIBuddyPopup::OnClickEquip, "Equip", {-260, -300})->gameObject();
    // Takes the same place as the equip button; Refresh shows one or the other by whether the
    // buddy is equipped.
    popup.btnUnequip =
        &AddButton(root, "btnUnequip", popup, &UIBuddyPopup::OnClickUnEquip, "Unequip", {-260, -300})
             ->gameObject();
    popup.btnLevelup =
        &AddButton(root, "btnLevelup", popup, &UIBuddyPopup::OnClickLevelup, "Level up", {0, -300})
             ->gameObject();
    popup.btnLevelupAvailable =
        &AddButton(root, "btnLevelupAvailable", popup, &UIBuddyPopup::OnClickLevelupAvailable, "Max level up",
                   {260, -300})
             ->gameObject();
    AddButton(root, "btnClose", popup, &UIBuddyPopup::OnClickClose, "Close", {360, 360});
}

// Two covers of the full slot size are kept apart, so equipped and selected can be shown
// independently of each other.
void BuildSkinSlot(GameObject& root) {
    AddRect(root, {160, 160});
    auto* slot = root.AddComponent<UISkinSlot>();
    MakeTappable(root, *slot);
    slot->imageGrade = AddImage(root, "imageGrade", {160, 160});
    slot->imageBuddy = AddImage(root, "imageBuddy", {120, 120});
    slot->equipCover = &AddCover(root, "equipCover", {160, 160});
    slot->selectCover = &AddCover(root, "selectCover", {160, 160});
}

void BuildSkinPopup(GameObject& root) {
    auto& popup = AddScreen<UISkinPopup>(root, {900, 700}, UIhierarchy::Pop, false, true);
    AddLabel(root, "textTitle", {600, 60}, {0, 300}, "SKIN");
    GameObject& container = AddChild(root, "slotContainer", {860, 420}, {0, 40});
    // The popup gets the container's transform, the parent under which slots can be placed; the
    // template itself adds no slot to it.
    popup.slotContainer = &container.transform();
    popup.btnEquip =
        &AddButton(root, "btnEquip", popup, &UISkinPopup::OnClickEquip, "Equip", {-150, -280})->gameObject();
    // Unlike the pair in the buddy popup, equip and unequip stand side by side here, so both can
    // be visible without overlapping.
    popup.btnUnequip =
        &AddButton(root, "btnUnequip", popup, &UISkinPopup::OnClickUnequip, "Unequip", {150, -280})
             ->gameObject();
    AddButton(root, "btnClose", popup, &UISkinPopup::OnClickClose, "Close", {360, 300});
}

void BuildBuddyInfoPopup(GameObject& root) {
    auto& popup = AddScreen<UIBuddyInfoPopup>(root, {900, 820}, UIhierarchy::Pop, false, true);
    AddBuddyFace(root, popup);
    // Created with an empty caption because the price icon and the price text are added inside the
    // button as its label.
    GameObject& buy =
        AddButton(root, "btnBuy", popup, &UIBuddyInfoPopup::OnClickBuy, "", {0, -300})->gameObject();
    popup.btnBuy = &buy;
    // Neither UIBuddyInfoPopup::Build nor SetBuy writes the icon or the price, so these two fields
    // are for whoever offers the purchase to fill.
    popup.imagePrice = AddImage(buy, "imagePrice", {50, 50}, {-80, 0});
    popup.textPrice = AddLabel(buy, "textPrice", {160, 50}, {30, 0});
    // Starts hidden, so a popup opened just to look at a buddy offers nothing to buy; SetBuy turns
    // it on.
    buy.SetActive(false);
    AddButton(root, "btnClose", popup, &UIBuddyInfoPopup::OnClickClose, "Close", {360, 360});
}

void BuildBuddyGetPopup(GameObject& root) {
    auto& popup = AddScreen<UIBuddyGetPopup>(root, {800, 800}, UIhierarchy::Pop, false, true);
    popup.imageGrade = AddImage(root, "imageGrade", {400, 400}, {0, 120});
    // The figure shares the frame's position and is 40 units smaller both ways, and it is added
    // after the frame so that it stands in front.
    popup.skeletonGraphic = AddFigure(root, {360, 360}, {0, 120});
    popup.textGrade = AddLabel(root, "textGrade", {300, 40}, {0, -140});
    popup.textName = AddLabel(root, "textName", {500, 60}, {0, -200});
    AddButton(root, "btnClose", popup, &UIBuddyGetPopup::OnClickClose, "OK", {0, -320});
}

}  // namespace

// Has to run before any of these screens is created from its template or looked up through its
// interface.
void RegisterBuddyScreens() {
    // The names are the lookup keys of the templates and match the component class names. A
    // renamed class needs its string changed by hand, since the compiler does not compare the two.
    platform::Templates::Register("UIBuddySlot", BuildBuddySlot);
    platform::Templates::Register("UIBuddyEquipSlot", BuildBuddyEquipSlot);
    platform::Templates::Register("UIBuddyPopup", BuildBuddyPopup);
    platform::Templates::Register("UISkinSlot", BuildSkinSlot);
    platform::Templates::Register("UISkinPopup", BuildSkinPopup);
    platform::Templates::Register("UIBuddyInfoPopup", BuildBuddyInfoPopup);
    platform::Templates::Register("UIBuddyGetPopup", BuildBuddyGetPopup);

    // Lets other code open a popup through its interface without including the screen's header.
    // The slots have a template but no link here.
    ScreenLinks::BindScreen<IBuddyPopup, UIBuddyPopup>();
    ScreenLinks::BindScreen<ISkinPopup, UISkinPopup>();
    ScreenLinks::BindScreen<IBuddyInfoPopup, UIBuddyInfoPopup>();
    ScreenLinks::BindScreen<IBuddyGetPopup, UIBuddyGetPopup>();

    AutoPlayChores::Add(BuddyChore::Make());
}

}  // namespace tqv
