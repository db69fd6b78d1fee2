/*
 * Registers the builders that assemble the slot objects in code, each under the template name it
 * is requested by. A builder adds the slot component, creates its child objects and stores their
 * pointers in the component's public fields, which the slot's Build methods then fill. The gear
 * and currency slots also get a button over their whole area. RegisterSlotTemplates has to run
 * before any of these templates is requested.
 */
#include "screens/slots/SlotTemplates.h"

#include <string>

#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/slots/SinglePlayGachaResultSlot.h"
#include "screens/slots/SinglePlayGearEffSlot.h"
#include "screens/slots/SinglePlayGearSlot.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;

// Grades with a higher tier count than this light all the pips and look alike.
constexpr int kTierPips = 3;
// These become the "Icon_" children that SinglePlayGearEffSlot matches by name, so a grade missing
// here would show no icon on its effect line. They carry no tier digits.
constexpr const char* kGradeNames[] = {"Common", "Uncommon", "Rare", "Elite", "Epic", "Legend"};

// A tap anywhere on the slot calls its OnClickSlot.
template <typename Slot>
void MakeTappable(GameObject& root, Slot& slot, platform::Vector2 size) {
    AddRect(root, size);
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    // The listener holds a handle instead of a raw pointer and checks it at each tap, so it does
    // nothing once the handle no longer yields the slot.
    root.AddComponent<platform::Button>()->onClick.AddListener([live = platform::Handle<Slot>(&slot)] {
        if (Slot* target = live.Get())
            target->OnClickSlot();
    });
}

// MakeTappable already adds the root's rect and image, so neither is added again here.
void BuildGearSlot(GameObject& root) {
    auto* slot = root.AddComponent<SinglePlayGearSlot>();
    MakeTappable(root, *slot, {140, 140});
    slot->imageGrade = AddImage(root, "imageGrade", {140, 140});
    slot->imageSlot = AddImage(root, "imageSlot", {90, 90});
    slot->imagePart = AddImage(root, "imagePart", {30, 30}, {-50, 50});
    slot->textLevel = AddLabel(root, "textLevel", {140, 30}, {0, -50});
    // Pip i stands at x = 20 + 16 * i, giving 20, 36 and 52. The push order matters, as a grade
    // with tier count 2 lights tier0 and tier1.
    for (int i = 0; i < kTierPips; ++i)
        slot->tiers.push_back(&AddChild(root, "tier" + std::to_string(i), {12, 12}, {20.0f + 16 * i, 50}));
    slot->recommendCover = &AddChild(root, "recommendCover", {40, 24}, {45, -20});
    AddLabel(*slot->recommendCover, "text", {40, 24}, {0, 0}, "!");
    slot->canLevelupCover = &AddChild(root, "canLevelupCover", {24, 24}, {-50, -20});
    AddLabel(*slot->canLevelupCover, "text", {24, 24}, {0, 0}, "^");
    // The marks start hidden and appear only through ShowRecommend and ShowCanLevelUp.
    slot->recommendCover->SetActive(false);
    slot->canLevelupCover->SetActive(false);
}

void BuildCurrencySlot(GameObject& root) {
    auto* slot = root.AddComponent<SinglePlayCurrencySlot>();
    MakeTappable(root, *slot, {140, 140});
    slot->bgImage = AddImage(root, "bgImage", {140, 140});
    slot->imageSlot = AddImage(root, "imageSlot", {90, 90}, {0, 10});
    slot->textCount = AddLabel(root, "textCount", {140, 30}, {0, -50});
}

void BuildGachaResultSlot(GameObject& root) {
    AddRect(root, {140, 140});
    auto* slot = root.AddComponent<SinglePlayGachaResultSlot>();
    GameObject& gear = AddChild(root, "goGear", {140, 140});
    slot->goGear = &gear;
    slot->imageGrade = AddImage(gear, "imageGrade", {140, 140});
    slot->imageGear = AddImage(gear, "imageGear", {90, 90});
    slot->imagePart = AddImage(gear, "imagePart", {30, 30}, {-50, 50});
    GameObject& currency = AddChild(root, "goCurrency", {140, 140});
    slot->goCurrency = &currency;
    slot->imageCurrency = AddImage(currency, "imageCurrency", {90, 90}, {0, 10});
    slot->textCount = AddLabel(currency, "textCount", {140, 30}, {0, -50});
    // Both views overlap in the same area, so they start hidden until a Build turns one of them
    // on.
    gear.SetActive(false);
    currency.SetActive(false);
}

void BuildGearEffSlot(GameObject& root) {
    AddRect(root, {600, 60});
    auto* slot = root.AddComponent<SinglePlayGearEffSlot>();
    GameObject& grades = AddChild(root, "gradeParent", {50, 50}, {-270, 0});
    slot->gradeParent = &grades.transform();
    // The object name selects the icon at run time and the sprite name draws it; both are the same
    // string, such as "Icon_Rare".
    for (const char* grade : kGradeNames)
        AddImage(grades, std::string("Icon_") + grade, {50, 50})->spriteName = std::string("Icon_") + grade;
    slot->textEff = AddLabel(root, "textEff", {520, 60}, {30, 0});
    slot->enableCover = &AddChild(root, "enableCover", {600, 60});
    slot->disableCover = &AddChild(root, "disableCover", {600, 60});
    // Black at half opacity dims the line while the effect is inactive; enableCover gets no image
    // of its own here.
    slot->disableCover->AddComponent<platform::Image>()->color = {0, 0, 0, 0.5f};
}

}  // namespace

void RegisterSlotTemplates() {
    platform::Templates::Register("SinglePlayGearSlot", BuildGearSlot);
    // Equipped gear uses the same builder under a second name, so a change to BuildGearSlot alters
    // both templates.
    platform::Templates::Register("SinglePlayEquipGearSlot", BuildGearSlot);
    platform::Templates::Register("SinglePlayCurrencySlot", BuildCurrencySlot);
    platform::Templates::Register("SinglePlayGachaResultSlot", BuildGachaResultSlot);
    platform::Templates::Register("SinglePlayGearEffSlot", BuildGearEffSlot);
}

}  // namespace tqv
