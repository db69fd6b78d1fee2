/*
 * Runs the skill choice from offer to pick. SetLevelupButtons activates the offered cards and
 * starts a reveal that Update steps through, one card per delay. A tap makes the cards close, and
 * the closing card's callback passes its skill to RunControl. Cards are made once for the whole
 * skill table and then only switched on and off, while EnsureCreated ties them to the run's
 * current character before they are used.
 */
#include "screens/run/UISinglePlayButtons.h"

#include <algorithm>
#include <string>

#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "data/DataManager.h"
#include "framework/AnalyticsManager.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/common/TemplateCopy.h"
#include "screens/run/RunControl.h"
#include "screens/run/SinglePlaySkillLevelupButton.h"
#include "screens/run/SkillSlotRow.h"
#include "screens/run/SkillTypeNames.h"
#include "screens/run/UISinglePlaySkillSlot.h"

namespace tqv {
namespace {

constexpr const char* kCardTemplate = "SinglePlaySkillLevelupButton";

}  // namespace

void UISinglePlayButtons::OnCreated() {
    EnsureCreated();
}

// Also reached from the first offer, which may come before the screen's first opening wakes it.
// The cards and slots follow the run's character: one taken before the character was spawned is
// made again for it.
void UISinglePlayButtons::EnsureCreated() {
    SinglePlayer* runPlayer = PlayManager::Instance().myPlayer;
    // Cheap to call from each entry point: the work is done only the first time and when the run's
    // character has changed.
    if (created_ && runPlayer == singlePlayer)
        return;
    singlePlayer = runPlayer;
    if (!created_)
        MakeCards();
    // Also covers cards fresh from MakeCards, so that each card ends up bound to the current
    // character, reset and inactive.
    for (auto& [id, card] : singlePlaySkillLevelupButtons) {
        if (const SkillData* row = card->GetSkillData())
            card->Build(singlePlayer, &PlayManager::Instance(), *row);
        card->ResetButton();
        card->gameObject().SetActive(false);
    }
    created_ = true;
    // SkillSlotRow::Make returns nothing without a character, so the slots are tried again on a
    // later pass that has one. Once there is a slot, the row is kept.
    if (!baseSlot_ && attackSlots_.empty() && passiveSlots_.empty()) {
        SkillSlotRow row = SkillSlotRow::Make(singlePlayer, baseAttackRoot, attackRoot, passiveRoot);
        baseSlot_ = row.base;
        attackSlots_ = std::move(row.attacks);
        passiveSlots_ = std::move(row.passives);
    }
}

// Makes a card for each row of the skill table, not just for the offered ones, keyed by skill id.
// Only cards that exist are stored, which is why the loops over the map use them without a null
// test.
void UISinglePlayButtons::MakeCards() {
    const DataManager* tables = DataManager::Instance();
    if (!tables || !buttonContainer)
        return;
    for (const SkillData& row : tables->Skill().All()) {
        auto* card = InstantiateTemplate<SinglePlaySkillLevelupButton>(kCardTemplate, buttonContainer);
        if (!card)
            return;
        card->Build(singlePlayer, &PlayManager::Instance(), row);
        card->OnClickCallback = [this](SinglePlaySkillLevelupButton* clicked) { OnCardClicked(clicked); };
        card->OnClose = [this](SinglePlaySkillLevelupButton* closed) { OnCardClosed(closed); };
        singlePlaySkillLevelupButtons[row.Id] = card;
    }
}

void UISinglePlayButtons::OnOpen() {
    UIBase::OnOpen();
    // Has to come before the level and exp are read, since it refreshes singlePlayer to the
    // present run's character.
    EnsureCreated();
    const int level = singlePlayer ? singlePlayer->level : 0;
    if (textLevel)
        textLevel->text = std::to_string(level);
    // An expMax of 0 shows an empty bar instead of dividing by zero; 30 exp of 120 sets the slider
    // to 0.25.
    if (sliderExp && singlePlayer)
        sliderExp->SetValue(singlePlayer->expMax != 0 ? static_cast<float>(singlePlayer->exp_) /
                                                            static_cast<float>(singlePlayer->expMax)
                                                      : 0.0f);
    AnalyticsManager::Instance().LogEvent("tutoplay_02_skill_open", "level", std::to_string(level));
}

void UISinglePlayButtons::SetLevelupButtons(const std::vector<const SkillData*>& skills) {
    EnsureCreated();
    curSelectSkills = skills;
    for (auto& [id, card] : singlePlaySkillLevelupButtons) {
        // The id is copied into the capture under its own name because a structured binding cannot
        // be captured directly before C++20.
        const bool offered = std::any_of(skills.begin(), skills.end(), [id = id](const SkillData* skill) {
            return skill && skill->Id == id;
        });
        card->gameObject().SetActive(offered);
    }
    IsMakeStart = true;
    // Starting with the delay already full lets the first card appear on the next Update. With
    // makeDelay 0.3 the second follows about 0.3 seconds later, and so on.
    curMakeDelay = makeDelay;
    slotIdx = 0;
}

void UISinglePlayButtons::Update() {
    if (!IsMakeStart)
        return;
    curMakeDelay += platform::Time::UnscaledDeltaTime();
    if (curMakeDelay < makeDelay)
        return;
    // Reached one delay after the last card's turn; it also ends an empty offer without showing
    // anything.
    if (slotIdx >= static_cast<int>(curSelectSkills.size())) {
        IsMakeStart = false;
        return;
    }
    const SkillData* skill = curSelectSkills[slotIdx];
    // An empty entry or a skill without a card shows nothing but still uses up its turn, so
    // slotIdx stays equal to the position in the offer.
    if (SinglePlaySkillLevelupButton* card = skill ? CardOf(skill->Id) : nullptr)
        card->Show(true, slotIdx);
    curMakeDelay = 0;
    ++slotIdx;
}

// Fills the slots in list order, with a separate count for attacks and passives. Skills beyond the
// available slots are left out, and whatever is neither a base attack nor an attack goes to the
// passive slots.
void UISinglePlayButtons::SetSkills(const std::vector<PlayerSkill*>& skills) {
    EnsureCreated();
    std::size_t attacks = 0;
    std::size_t passives = 0;
    // By the record's type, as the skill's own base-skill and attack-skill tests read it.
    for (const PlayerSkill* skill : skills) {
        if (!skill || !skill->skillData)
            continue;
        if (skill->skillData->SkillType == skilltype::kBaseAttack) {
            if (baseSlot_)
                baseSlot_->SetSkill(skill);
        } else if (skill->skillData->SkillType == skilltype::kAttack) {
            if (attacks < attackSlots_.size())
                attackSlots_[attacks++]->SetSkill(skill);
        } else if (passives < passiveSlots_.size()) {
            passiveSlots_[passives++]->SetSkill(skill);
        }
    }
    // The counters now stand at the first unused slot, so the rest is emptied; otherwise slots
    // would keep skills from an earlier, longer list.
    for (; attacks < attackSlots_.size(); ++attacks)
        attackSlots_[attacks]->SetSkill(nullptr);
    for (; passives < passiveSlots_.size(); ++passives)
        passiveSlots_[passives]->SetSkill(nullptr);
}

// idx counts only the active cards, in the container's child order. If children 1, 3 and 4 are
// active, idx 1 clicks child 3; an idx past the last active card does nothing.
void UISinglePlayButtons::ClickLevelUpBtn(int idx) {
    if (!buttonContainer || idx < 0)
        return;
    std::vector<SinglePlaySkillLevelupButton*> shown;
    for (platform::Transform* child : buttonContainer->Children()) {
        auto* card = child->gameObject().GetComponent<SinglePlaySkillLevelupButton>();
        if (card && child->gameObject().ActiveSelf())
            shown.push_back(card);
    }
    if (idx < static_cast<int>(shown.size()))
        shown[idx]->OnClick();
}

void UISinglePlayButtons::HideRerollButton() {
    if (goRerollButton)
        goRerollButton->SetActive(false);
}

void UISinglePlayButtons::ResetButtons() {
    for (auto& [id, card] : singlePlaySkillLevelupButtons)
        card->ResetButton();
}

void UISinglePlayButtons::OnClickReroll() {
    RunControl::Current().OnClickRerollBtn();
}

// Looks up with find, so an unknown id adds no null entry to a map whose cards are used unchecked
// elsewhere.
SinglePlaySkillLevelupButton* UISinglePlayButtons::CardOf(int skillId) const {
    const auto found = singlePlaySkillLevelupButtons.find(skillId);
    return found == singlePlaySkillLevelupButtons.end() ? nullptr : found->second;
}

// Which card was tapped makes no difference here: all cards are told to close, and the pick is
// taken later from the one that reports to OnCardClosed.
void UISinglePlayButtons::OnCardClicked(SinglePlaySkillLevelupButton*) {
    for (auto& [id, card] : singlePlaySkillLevelupButtons)
        card->ReserveClose();
}

// SelectSkill comes first, then the pick is applied to the character, and the cards are reset
// last, ready for the next offer. Without a skill or a character the choice still ends, but
// nothing is learnt.
void UISinglePlayButtons::OnCardClosed(SinglePlaySkillLevelupButton* card) {
    const SkillData* skill = card->GetSkillData();
    RunControl& control = RunControl::Current();
    control.SelectSkill();
    if (skill && singlePlayer)
        control.OnSelectedSkills(*singlePlayer, *skill);
    ResetButtons();
    AnalyticsManager::Instance().LogEvent("tutoplay_03_skill_close");
}

}  // namespace tqv
