/*
 * Builds the templates of two reward slots and three tooltips in code and registers them by name.
 * Both slot templates share one filler, which lays out the frames for currency, gear and buddy and
 * wires the tap; the run result's slot adds a clear mark on top. The builders only create widgets
 * and store them in the component's fields. Texts and sprites arrive later, when the Build method
 * of a copy is called.
 */
#include "screens/common/RewardSlotTemplates.h"

#include <string>

#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/common/SinglePlayCurrencyTooltip.h"
#include "screens/common/UIBoxRewardTooltip.h"
#include "screens/common/UIInGameRewardSlot.h"
#include "screens/common/UIRewardSlot.h"
#include "screens/common/UIValuableDropTooltip.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;

// The highest tier a slot can show; SetTiers lights as many of these as the grade's name asks for.
constexpr int kGearTierPips = 3;

// The three frames of a slot; a tap on the slot asks for its tooltip.
void FillSlot(GameObject& root, UIRewardSlot& slot) {
    AddRect(root, {140, 140});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    // The tap goes through a handle, so it does nothing once the slot is gone. OnClickSlot in turn
    // ignores it until ActiveTooltip has been called.
    root.AddComponent<platform::Button>()->onClick.AddListener(
        [live = platform::Handle<UIRewardSlot>(&slot)] {
            if (UIRewardSlot* target = live.Get())
                target->OnClickSlot();
        });
    // The three frames have the same size and place and would cover each other, so at most one of
    // them is to be active at a time.
    GameObject& crn = AddChild(root, "crnSlot", {140, 140});
    slot.crnSlot = &crn;
    slot.imageBgCrn = AddImage(crn, "imageBgCrn", {140, 140});
    slot.imageCrnSlot = AddImage(crn, "imageCrnSlot", {90, 90}, {0, 10});
    slot.textCrnCount = AddLabel(crn, "textCrnCount", {140, 30}, {0, -50});
    GameObject& gear = AddChild(root, "gearSlot", {140, 140});
    slot.gearSlot = &gear;
    slot.imageGearGrade = AddImage(gear, "imageGearGrade", {140, 140});
    slot.imageGearSlot = AddImage(gear, "imageGearSlot", {90, 90});
    slot.imageGearPart = AddImage(gear, "imageGearPart", {30, 30}, {-50, 50});
    slot.textGearLevel = AddLabel(gear, "textGearLevel", {140, 30}, {0, -50});
    // The pips stand 16 apart at x = 20, 36 and 52. SetTiers lights them from the front of the
    // list, so the order of adding matters.
    for (int i = 0; i < kGearTierPips; ++i)
        slot.geartiers.push_back(
            &AddChild(gear, "geartier" + std::to_string(i), {12, 12}, {20.0f + 16 * i, 50}));
    GameObject& buddy = AddChild(root, "buddySlot", {140, 140});
    slot.buddySlot = &buddy;
    slot.imageBuddyGrade = AddImage(buddy, "imageBuddyGrade", {140, 140});
    slot.imageBuddy = AddImage(buddy, "imageBuddy", {100, 100});
    // Has to come after the frames are stored, because it reaches them through the slot's fields.
    // A slot then shows no frame until Build picks one.
    slot.HideSlots();
}

void BuildRewardSlot(GameObject& root) {
    // The component comes first, since FillSlot writes the widgets into it.
    FillSlot(root, *root.AddComponent<UIRewardSlot>());
}

// FillSlot takes the derived slot as its base type, so both templates share layout and tap
// handling.
void BuildInGameRewardSlot(GameObject& root) {
    auto* slot = root.AddComponent<UIInGameRewardSlot>();
    FillSlot(root, *slot);
    slot->goClearReward = &AddChild(root, "goClearReward", {60, 24}, {40, 60});
    AddLabel(*slot->goClearReward, "text", {60, 24}, {0, 0}, "CLEAR");
    // Hidden until UIInGameRewardSlot::Build decides from its chapter reward flag.
    slot->goClearReward->SetActive(false);
}

void BuildCurrencyTooltip(GameObject& root) {
    AddRect(root, {420, 200});
    root.AddComponent<platform::Image>()->color = widgets::kPanelColor;
    auto* tooltip = root.AddComponent<SinglePlayCurrencyTooltip>();
    tooltip->textName = AddLabel(root, "textName", {400, 40}, {0, 60});
    tooltip->textDesc = AddLabel(root, "textDesc", {400, 120}, {0, -20});
}

// The picture takes the left side at x = -190; both texts are centred at x = 60 to its right.
void BuildValuableDropTooltip(GameObject& root) {
    AddRect(root, {520, 220});
    root.AddComponent<platform::Image>()->color = widgets::kPanelColor;
    auto* tooltip = root.AddComponent<UIValuableDropTooltip>();
    tooltip->imageTooltip = AddImage(root, "imageTooltip", {100, 100}, {-190, 0});
    tooltip->textName = AddLabel(root, "textName", {360, 40}, {60, 70});
    tooltip->textDesc = AddLabel(root, "textDesc", {360, 120}, {60, -20});
}

void BuildBoxRewardTooltip(GameObject& root) {
    AddRect(root, {720, 200});
    root.AddComponent<platform::Image>()->color = widgets::kPanelColor;
    auto* tooltip = root.AddComponent<UIBoxRewardTooltip>();
    // The container starts empty; UIBoxRewardTooltip::Build adds one slot copy for each reward.
    tooltip->slotContainer = &AddChild(root, "slotContainer", {700, 160}).transform();
}

}  // namespace

// RewardTooltips and UIBoxRewardTooltip ask for templates by these strings, so a renamed one has
// to change in both places.
void RegisterRewardSlotTemplates() {
    platform::Templates::Register("UIRewardSlot", BuildRewardSlot);
    // The key differs from the component's type name, UIInGameRewardSlot; lookups need the key.
    platform::Templates::Register("UIIngameResultRewardSlot", BuildInGameRewardSlot);
    platform::Templates::Register("SinglePlayCurrencyTooltip", BuildCurrencyTooltip);
    platform::Templates::Register("UIValuableDropTooltip", BuildValuableDropTooltip);
    platform::Templates::Register("UIBoxRewardTooltip", BuildBoxRewardTooltip);
}

}  // namespace tqv
