#include "battle/PlayManager.h"

namespace tqv {

void PlayManager::SetGameReward() {}
void PlayManager::PlayerRevive(bool) {}
void PlayManager::SetPause(bool pause) {
    isPause = pause;
}
float PlayManager::FeverChargeRate() const {
    return 0;
}
float PlayManager::FeverTimeRemainRate() const {
    return 0;
}
platform::Transform* PlayManager::GetRandomTarget() {
    return nullptr;
}
platform::Transform* PlayManager::GetRandomTargetInScreen() {
    return nullptr;
}
SinglePlayer* PlayManager::GetRandomPlayer() {
    return nullptr;
}
void PlayManager::SpawnMob(int, const std::string&, float, float, const platform::Vector3&) {}
void PlayManager::AddMobSkill(SinglePlayMobSkill* skill) {
    singlePlayDieMobSkills.push_back(skill);
}
void PlayManager::MobSkillProc() {}
void PlayManager::MobSkillClear() {}
void PlayManager::SetSelectSkillState() {}
void PlayManager::Player_OnMenualSkillSelect(SinglePlayer*) {}
void PlayManager::Player_OnAutoSkillSelect(SinglePlayer*) {}
void PlayManager::OnClickRerollBtn() {}
void PlayManager::SelectSkill() {}
void PlayManager::GetBox() {}
void PlayManager::EndGetBox(const std::vector<const SkillData*>&) {}
void PlayManager::RequestPauseResume() {}
void PlayManager::PlayerDie() {}
void PlayManager::EndGame() {}
void PlayManager::ExitGame() {}
void PlayManager::OnClickExitBtn() {}
void PlayManager::OnMobDie(Mob*) {}
void PlayManager::AddSkill(int) {}

}  // namespace tqv
