#pragma once
// The run's result: clear or death title, chapter name, kills, run time and best time, the skills
// the character ended with, and the rewards, which appear one slot after another once the screen
// opens. Both buttons leave the run; the back key leaves the screen up, since hiding it would
// strand the run in its result with no way out.
#include <cstdint>
#include <vector>

#include "account/links/ISinglePlayResult.h"
#include "battle/links/ISinglePlayResultScreen.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class UIInGameRewardSlot;
class UISinglePlaySkillSlot;

class UISinglePlayResult : public UIBase, public ISinglePlayResult, public ISinglePlayResultScreen {
public:
    static constexpr const char* kRewardSlotTemplate = "UIIngameResultRewardSlot";

    // Set in the template.
    platform::Text* textChapter = nullptr;
    platform::Text* textKillScore = nullptr;
    platform::Text* textTime = nullptr;
    platform::Text* textPrevBestTime = nullptr;
    platform::GameObject* goTime = nullptr;
    platform::GameObject* goBestTime = nullptr;
    platform::GameObject* goClear = nullptr;
    platform::GameObject* goTitleClaer = nullptr;
    platform::GameObject* goTitleDie = nullptr;
    platform::Transform* baseAttackRoot = nullptr;
    platform::Transform* attackRoot = nullptr;
    platform::Transform* passiveRoot = nullptr;
    platform::Transform* rewardItemRoot = nullptr;
    float makeDelay = 0.5f;

    // ISinglePlayResultScreen
    void SetTime(float time) override;
    // ISinglePlayResult
    void SetExp(int exp) override;
    void SetReward(const std::vector<ValuableDropResultDataRecord>& rewards) override;
    void SetBestTime(float bestTime) override;

    // Starts the timed reveal of the remaining reward slots; the screen's opening runs it.
    void MakeStart();
    void OnClickExit();
    void OnClickRestart();

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClickBackButton() override {}
    void Update() override;

    int Exp() const { return exp; }
    int ClearGold() const { return clearGold; }
    const std::vector<ValuableDropResultDataRecord>& Rewards() const { return rewards; }
    // The reward slots made so far, in order.
    std::vector<UIInGameRewardSlot*> RewardSlots() const;
    UISinglePlaySkillSlot* BaseSlot() const { return baseSlot_; }
    const std::vector<UISinglePlaySkillSlot*>& AttackSlots() const { return attackSlots_; }
    const std::vector<UISinglePlaySkillSlot*>& PassiveSlots() const { return passiveSlots_; }

private:
    void SetTitle();
    void SetSkills();
    void MakeSlotClearGold(int gold);
    void MakeSlotClearExp(int accountExp);
    void MakeSlot(const ValuableDropResultDataRecord& record);
    UIInGameRewardSlot* NewSlot();

    float time = 0;
    int exp = 0;
    int clearGold = 0;
    std::vector<ValuableDropResultDataRecord> rewards;
    bool IsMakeStart = false;
    float curMakeDelay = 0;
    int slotIdx = 0;
    UISinglePlaySkillSlot* baseSlot_ = nullptr;
    std::vector<UISinglePlaySkillSlot*> attackSlots_;
    std::vector<UISinglePlaySkillSlot*> passiveSlots_;
};

}  // namespace tqv
