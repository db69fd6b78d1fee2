#pragma once
// The run's screens over the shipped tables and their real templates: the client fixture with the
// account, the network manager and the real reply handler, the scene's PlayManager with a
// character, and a recording stand-in for what the screens ask of the battle core.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "screens/run/RunControl.h"
#include "support/ScreenFixture.h"

namespace tqv::test {

// Each call the screens made, as "SelectSkill", "OnSelectedSkills 2", "PlayerRevive true" ...
class RecordingRunControl : public RunControl {
public:
    void SelectSkill() override { calls.push_back("SelectSkill"); }
    void OnSelectedSkills(SinglePlayer&, const SkillData& skill) override {
        calls.push_back("OnSelectedSkills " + std::to_string(skill.Id));
    }
    void OnClickRerollBtn() override { calls.push_back("OnClickRerollBtn"); }
    void RequestPauseResume() override { calls.push_back("RequestPauseResume"); }
    void EndGame() override { calls.push_back("EndGame"); }
    void PlayerRevive(bool isReviveAD) override {
        calls.push_back(std::string("PlayerRevive ") + (isReviveAD ? "true" : "false"));
    }
    void ExitGame() override { calls.push_back("ExitGame"); }

    std::vector<std::string> calls;
};

class RunScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(Templates()));
        StartRun(std::make_shared<RecordingRunControl>());
    }

    // The control installed for the battle core, the scene's run manager and the character.
    void StartRun(std::shared_ptr<RecordingRunControl> control) {
        control_ = std::move(control);
        RunControl::Install(control_);
        // The scene's run manager, asleep: the screens read its fields while no run is stepped.
        platform::GameObject* manager = platform::GameObject::Create("PlayManager");
        manager->SetActive(false);
        manager->AddComponent<PlayManager>();
        // The character and its skills, asleep too: the screens read what it owns.
        platform::GameObject* player = platform::GameObject::Create("Player");
        player->SetActive(false);
        player_ = player->AddComponent<SinglePlayer>();
        PlayManager::Instance().myPlayer = player_;
        ASSERT_EQ(&PlayManager::Instance().gameObject(), manager);
    }

    void TearDown() override {
        platform::Time::SetTimeScale(1);
        AccountFixture::TearDown();
    }

    static std::vector<std::string> Templates() {
        return {"UIParent",
                "UIWarning",
                "UISinglePlayButtons",
                "SinglePlaySkillLevelupButton",
                "UISinglePlaySkillSlot",
                "UISinglePlayTop",
                "UISinglePlayMobHpBar",
                "UILevelupText",
                "SinglePlayJoystick",
                "UIRevivalPopup",
                "UISinglePlayResult",
                "UIRewardSlot",
                "UIIngameResultRewardSlot",
                "SinglePlayCurrencyTooltip",
                "UIValuableDropTooltip",
                "UIBoxRewardTooltip",
                "UISinglePlayLobby"};
    }
    static const SkillData& Row(int id) {
        const SkillData* row = DataManager::Instance()->Skill().GetByDataId(id);
        EXPECT_NE(row, nullptr) << "skill " << id;
        return *row;
    }

    // A skill the character owns, at that level; the base skill when it is a base attack and the
    // character has none yet.
    PlayerSkill* Own(int id, int level) {
        auto* skill = platform::GameObject::Create("Skill" + std::to_string(id), &player_->transform())
                          ->AddComponent<PlayerSkill>();
        skill->skillId = id;
        skill->level = level;
        skill->skillData = &Row(id);
        player_->playerSkills.push_back(skill);
        if (skill->skillData->SkillType == "baseAttack" && !player_->basePlayerSkill)
            player_->basePlayerSkill = skill;
        return skill;
    }

    std::vector<std::string>& Calls() { return control_->calls; }

    std::shared_ptr<RecordingRunControl> control_;
    SinglePlayer* player_ = nullptr;
};

}  // namespace tqv::test
