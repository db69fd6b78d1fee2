/*
 * Carries an orb from placement to a single payout. The unit's pickup sphere sets the target,
 * FixedUpdate steps the flight, and either body contact or the near check there calls Get, where
 * isGain keeps the two from both paying.
 */
#include "battle/SinglePlayExp.h"

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tqv {

void SinglePlayExp::Init(int exp, const platform::Vector3& pos, ExpType type) {
    expNum = exp;
    expType = type;
    isGain = false;
    Place(*this, pos);
    if (goExpSmall)
        goExpSmall->SetActive(type == ExpType::Small);
    if (goExpMedium)
        goExpMedium->SetActive(type == ExpType::Medium);
    if (goExpLarge)
        goExpLarge->SetActive(type == ExpType::Large);
}

void SinglePlayExp::FixedUpdate() {
    if (!StepMotion(platform::Time::FixedDeltaTime()))
        return;
    // A fast orb whose contact was missed is collected near the unit.
    const SinglePlayer* unit = Target();
    if (speed > maxSpeed && unit &&
        (unit->transform().Position() - rigidbody->transform().Position()).SqrMagnitude() < 1)
        Get();
}

void SinglePlayExp::OnTriggerEnter(platform::Collider& other) {
    if (SinglePlayer* unit = PickupSphereOwner(other))
        SetTarget(unit);
    if (isMove && isBack && other.gameObject().GetComponent<SinglePlayer>())
        Get();
}

void SinglePlayExp::Get() {
    SinglePlayer* unit = Target();
    // A dead unit leaves isGain false, so the orb can still be collected later.
    if (isGain || !unit || unit->isDie)
        return;
    // Set before AddExp, which can level the unit up and run its controller's callback.
    isGain = true;
    isMove = false;
    unit->AddExp(expNum);
    if (playManager)
        playManager->RemoveExp(this);
}

}  // namespace tqv
