#pragma once
// What the run's screens ask of the battle core. The installed one forwards to the scene's
// PlayManager and its character; tests install a recording one in its place.
#include <memory>
#include <vector>

#include "data/SkillData.h"

namespace tqv {

class SinglePlayer;

class RunControl {
public:
    virtual ~RunControl() = default;

    virtual void SelectSkill();
    virtual void OnSelectedSkills(SinglePlayer& player, const SkillData& skill);
    virtual void OnClickRerollBtn();
    virtual void RequestPauseResume();
    virtual void EndGame();
    virtual void PlayerRevive(bool isReviveAD);
    virtual void ExitGame();
    virtual void OnClickExitBtn();
    virtual void EndGetBox(const std::vector<const SkillData*>& skills);

    static RunControl& Current();
    // None puts the forwarding one back.
    static void Install(std::shared_ptr<RunControl> control);
};

}  // namespace tqv
