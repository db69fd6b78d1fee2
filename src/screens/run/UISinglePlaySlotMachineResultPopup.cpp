/*
 * Builds a fixed set of cards, fills them with the won skills and reveals them one at a time.
 * SetSkills loads the cards hidden, OnOpen restarts the reveal, and Update switches on the next
 * card whenever slotTime has passed. Close returns the winners to RunControl, guarded by a flag
 * that SetSkills sets again for each draw.
 */
#include "screens/run/UISinglePlaySlotMachineResultPopup.h"

#include "battle/PlayManager.h"
#include "framework/AnalyticsManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "screens/common/TemplateCopy.h"
#include "screens/run/RunControl.h"
#include "screens/run/SinglePlaySlotMachineResultSlot.h"

namespace tqv {

void UISinglePlaySlotMachineResultPopup::OnCreated() {
    EnsureCards();
}

// The battle core fills the popup before its first opening wakes it.
void UISinglePlaySlotMachineResultPopup::EnsureCards() {
    if (cardsMade_)
        return;
    cardsMade_ = true;
    PlayManager& run = PlayManager::Instance();
    for (int i = 0; i < kCardCount; ++i) {
        auto* card =
            InstantiateTemplate<SinglePlaySlotMachineResultSlot>("SinglePlaySlotMachineResultSlot", root);
        // A card that fails to instantiate is left out, so the list can be shorter than
        // kCardCount; loops go by its real size.
        if (!card)
            continue;
        card->gameObject().SetName("SinglePlaySlotMachineResultSlot_" + std::to_string(i));
        card->Build(run.myPlayer, &run);
        singlePlaySlotMachineResultSlots.push_back(card);
    }
}

void UISinglePlaySlotMachineResultPopup::SetSkills(const std::vector<const SkillData*>& winners) {
    EnsureCards();
    // The full list is kept, so winners beyond the last card are still handed back on closing.
    skills = winners;
    currentSlotSkill.clear();
    handBack_ = true;
    for (std::size_t i = 0; i < singlePlaySlotMachineResultSlots.size(); ++i) {
        SinglePlaySlotMachineResultSlot* card = singlePlaySlotMachineResultSlots[i];
        if (i < skills.size() && skills[i]) {
            const int id = skills[i]->Id;
            const auto known = currentSlotSkill.find(id);
            // Counts how often the skill has come up in this draw: ids 7, 9, 7 give added levels
            // 1, 1, 2.
            const int addLevel = known == currentSlotSkill.end() ? 1 : known->second + 1;
            card->SetSkill(*skills[i], addLevel);
            currentSlotSkill[id] = addLevel;
        }
        card->gameObject().SetActive(false);
    }
}

void UISinglePlaySlotMachineResultPopup::OnOpen() {
    UIBase::OnOpen();
    slotIndex = 0;
    isSlotOpen = true;
    curSlotTime = 0;
}

void UISinglePlaySlotMachineResultPopup::Update() {
    if (!isSlotOpen)
        return;
    if (curSlotTime < slotTime) {
        curSlotTime += platform::Time::UnscaledDeltaTime();
        return;
    }
    // Subtracting keeps the surplus for the next card. At 0.04 seconds a frame and a slotTime of
    // 0.1, the timer reaches 0.12, the next frame reveals a card and 0.02 remains. One update
    // reveals at most one card, even after a long frame.
    curSlotTime -= slotTime;
    const int winners = static_cast<int>(skills.size());
    if (slotIndex < winners && slotIndex < static_cast<int>(singlePlaySlotMachineResultSlots.size())) {
        singlePlaySlotMachineResultSlots[slotIndex]->gameObject().SetActive(true);
        ++slotIndex;
    } else {
        isSlotOpen = false;
    }
}

// A second close neither pops the screen stack again nor hands the winners back twice.
void UISinglePlaySlotMachineResultPopup::Close() {
    if (IsOpen())
        UIBase::Close();
    if (!handBack_)
        return;
    // Cleared before the call below, so a Close triggered from inside EndGetBox finds nothing left
    // to hand back.
    handBack_ = false;
    RunControl::Current().EndGetBox(skills);
    AnalyticsManager::Instance().LogEvent("tutoplay_06_box_close");
}

}  // namespace tqv
