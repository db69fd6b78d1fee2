#include "skills/player/cooldown/SinglePlaySkillRobotBomb.h"

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayRobotBomb.h"

namespace tqv {

void SinglePlaySkillRobotBomb::MakeSkill() {
    if (RobotBombDelay != 0)
        StartRoutine(MakeRobotBombDelay());
    else
        MakeRobotBomb();
}

void SinglePlaySkillRobotBomb::MakeRobotBomb() {
    const platform::Vector3 throwPoint = ThrowPoint();
    for (int i = 0; static_cast<float>(i) < Count(); ++i)
        if (!ThrowBomb(i, throwPoint))
            return;
}

platform::Routine SinglePlaySkillRobotBomb::MakeRobotBombDelay() {
    const platform::Vector3 throwPoint = ThrowPoint();
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        if (!ThrowBomb(i, throwPoint))
            co_return;
        co_await platform::WaitForSeconds{RobotBombDelay};
    }
}

platform::Vector3 SinglePlaySkillRobotBomb::ThrowPoint() const {
    const platform::Vector3 at = owner ? owner->transform().Position() : platform::Vector3{};
    return {at.x, 0.5f, at.z};
}

bool SinglePlaySkillRobotBomb::ThrowBomb(int index, const platform::Vector3& throwPoint) {
    platform::Transform* target =
        owner && owner->playManager ? owner->playManager->GetRandomTarget() : nullptr;
    if (!target)
        return false;
    if (curCooltime > 0)
        curCooltime = 0;
    const float turn = 360 / Count() * static_cast<float>(index);
    const platform::Vector3 offset =
        platform::Quaternion::AngleAxis(turn, owner->transform().Up()) * (transform().Forward() * Range());
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", kBombKey);
    auto* bomb = object ? object->GetComponent<SinglePlayRobotBomb>() : nullptr;
    if (!bomb) {
        Log::Error("SinglePlaySkillRobotBomb: no bomb", kBombKey);
        return false;
    }
    bomb->Init(this, Duration(), throwPoint, throwPoint - offset, target);
    if (index == 0) {
        static const std::string launchSound = kLaunchSound;
        SoundManager::PlayOneShotSFX(launchSound, bomb->transform().Position(), &bomb->transform());
    }
    return true;
}

}  // namespace tqv
