/*
 * Runs a dummy that chases its target until its hit points are gone, then counts down to its own
 * removal. Hit changes the hit points and sets isDie, which switches Update from chasing to the
 * countdown.
 */
#include "sandbox/editor/SandboxDummy.h"

#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Time.h"

namespace tqv {

void SandboxDummy::Awake() {
    agent = GetComponent<platform::NavMeshAgent>();
    curHp = hp;
}

void SandboxDummy::SetTarget(platform::Transform* followed) {
    target = followed;
}

void SandboxDummy::Hit(float damage, platform::Vector3 knockback) {
    // Hits during the countdown neither hurt nor push the dummy.
    if (isDie)
        return;
    curHp -= damage;
    // The knockback applies to the fatal hit too. With an agent, the move goes through Warp so
    // that the agent's own position follows.
    if (agent)
        agent->Warp(transform().Position() + knockback);
    else
        transform().Translate(knockback);
    if (curHp > 0)
        return;
    curHp = 0;
    isDie = true;
    if (agent)
        agent->ResetPath();
}

void SandboxDummy::Update() {
    if (isDie) {
        curWaitDestroyTime += platform::Time::DeltaTime();
        if (curWaitDestroyTime >= waitDestroyTime)
            platform::Destroy(&gameObject());
        return;
    }
    if (!agent || !target)
        return;
    // At exactly distToTarget the dummy already stops and drops its path.
    if (platform::Vector3::Distance(transform().Position(), target->Position()) > distToTarget)
        agent->SetDestination(target->Position());
    else
        agent->ResetPath();
}

}  // namespace tqv
