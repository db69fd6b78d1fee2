/*
 * Fills a popup with a button per skill, laid out as a grid, that replaces the character's skills
 * with the chosen one. OnCreated makes the buttons only while cheats are active. A click leads to
 * OnClickCheatButton, which resets the skills and then applies the pick repeatedly through
 * RunControl, the same path a normal skill choice takes.
 */
#include "screens/run/UISinglePlayCheatPopup.h"

#include <string>

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/Skill.h"
#include "framework/GameSettings.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/TemplateWidgets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "screens/run/RunControl.h"

namespace tqv {
namespace {

// Learnt at level 1, then four level-ups.
constexpr int kGrantedLevels = 5;
constexpr int kColumns = 6;

}  // namespace

void UISinglePlayCheatPopup::OnCreated() {
    if (!GameSettings::ActiveCheat) {
        Log::Print("UISinglePlayCheatPopup: cheats are off; no skill buttons");
        return;
    }
    if (!buttonContainer)
        return;
    platform::GameObject& container = buttonContainer->gameObject();
    int index = 0;
    for (const SkillData* skill : Skill::AllSkills()) {
        // The column is the remainder and the row the quotient of index by kColumns. Index 7 falls
        // in column 1 of row 1, at x = -500 + 200 = -300 and y = 350 - 90 = 260.
        const float x = -500.0f + 200.0f * static_cast<float>(index % kColumns);
        const float y = 350.0f - 90.0f * static_cast<float>(index / kColumns);
        ++index;
        platform::GameObject& copy =
            widgets::AddChild(container, "btnCheat_" + std::to_string(skill->Id), {190, 80}, {x, y});
        copy.AddComponent<platform::Image>()->spriteName = skill->Image;
        widgets::AddLabel(copy, "text", {190, 80}, {0, 0},
                          LocalizeManager::Instance().GetText(skill->SkillName));
        const int id = skill->Id;
        // The button keeps the skill's id and a handle to the popup, so a click after the popup is
        // destroyed does nothing, and the skill is looked up afresh at each click.
        copy.AddComponent<platform::Button>()->onClick.AddListener(
            [live = platform::Handle<UISinglePlayCheatPopup>(this), id] {
                if (UISinglePlayCheatPopup* popup = live.Get())
                    popup->OnClickCheatButton(id);
            });
    }
}

void UISinglePlayCheatPopup::OnClickCheatButton(int skillid) {
    SinglePlayer* player = PlayManager::Instance().myPlayer;
    const SkillData* skill = Skill::Find(skillid);
    if (!player || !skill)
        return;
    // Checks the slots of the skill's own kind, active or passive. It stands before ResetSkills,
    // so a refused click leaves the character's skills and the popup as they were.
    if (Skill::IsActiveSkill(skillid) ? player->IsActiveSkillSlotFull() : player->IsPassiveSkillSlotFull())
        return;
    player->ResetSkills();
    // The same call serves for learning and for levelling up, so repeating it on the cleared
    // character raises the one skill step by step.
    for (int i = 0; i < kGrantedLevels; ++i)
        RunControl::Current().OnSelectedSkills(*player, *skill);
    Log::Print(LocalizeManager::Instance().GetText(skill->SkillName) + " 누름");
    Close();
}

}  // namespace tqv
