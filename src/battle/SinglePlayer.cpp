#include "battle/SinglePlayer.h"

namespace tqv {

platform::Transform* SinglePlayer::GetTarget(float, float, bool) {
    return nullptr;
}
platform::Transform* SinglePlayer::GetTarget(float, float, float, bool) {
    return nullptr;
}
void SinglePlayer::AttackBy(float, const platform::Vector3&, float, float) {}
void SinglePlayer::AddCurHP(float) {}
void SinglePlayer::AddExp(int) {}
void SinglePlayer::AddMoney(int) {}
void SinglePlayer::SetExpRange() {}
void SinglePlayer::OnSelectedSkills(const SkillData&) {}
void SinglePlayer::RemoveAllSkill() {}
std::vector<const SkillData*> SinglePlayer::GetSinglePlaySelectSkills() {
    return {};
}
int SinglePlayer::GetSkillLevel(int) const {
    return 0;
}
std::vector<const SkillData*> SinglePlayer::HasPlayerSkillDatas() const {
    return {};
}
int SinglePlayer::GetTotalKillScore() const {
    return 0;
}
void SinglePlayer::AddEliteKillScore(int) {}
void SinglePlayer::AddBossKillScore(int) {}
void SinglePlayer::AddNormalKillScore(int) {}
bool SinglePlayer::IsActiveSkillSlotFull() const {
    return false;
}
bool SinglePlayer::IsPassiveSkillSlotFull() const {
    return false;
}
void SinglePlayer::SetController(std::unique_ptr<IPlayerController> controller) {
    controller_ = std::move(controller);
}

}  // namespace tqv
