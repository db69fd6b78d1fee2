/*
 * Moves the sandbox body and lets it attack. Update reads the jump and attack keys each frame and
 * counts down the attack delay, while FixedUpdate turns the axes into velocity and settles the
 * body on the ground. The two meet in isJumping and velocity.y: Update sets both to start a jump,
 * FixedUpdate resets both on landing. Awake must have found a rigidbody first; without one,
 * walking and jumping do nothing.
 */
#include "sandbox/editor/SandboxPlayer.h"

#include <cmath>
#include <vector>

#include "framework/TagKey.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "sandbox/editor/SandboxDummy.h"

namespace tqv {
namespace {

using platform::Input;
using platform::KeyCode;
using platform::Vector3;

// Feet closer to the ground than this stand on it.
constexpr float kGroundSkin = 0.05f;
// The ground probe starts this far above the feet, inside the body.
constexpr float kProbeHeight = 0.5f;

}  // namespace

void SandboxPlayer::Awake() {
    _rigidbody = GetComponent<platform::Rigidbody>();
}

void SandboxPlayer::RemoveAllVelocity() {
    if (_rigidbody)
        _rigidbody->velocity = {};
}

void SandboxPlayer::Update() {
    // Counted before the key is read, so a press in the very frame the delay runs out already
    // attacks.
    if (!canAtk) {
        curAtkDelay += platform::Time::DeltaTime();
        if (curAtkDelay >= atkDelay) {
            curAtkDelay = 0;
            canAtk = true;
        }
    }
    if (Input::GetKeyDown(KeyCode::LeftControl) && canAtk)
        Attack();
    if (Input::GetKeyDown(inputJumpKey) && !isJumping && _rigidbody) {
        isJumping = true;
        // jumpPower is scaled by the fixed step: 300 at a 0.02 s step starts the jump at 6 units
        // per second.
        _rigidbody->velocity.y = jumpPower * platform::Time::FixedDeltaTime();
    }
}

void SandboxPlayer::FixedUpdate() {
    if (!_rigidbody)
        return;
    Vector3 move{Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical")};
    move = move.Normalized();
    // Without input the last direction stays in atkDir, so a standing body still attacks the way
    // it faces.
    if (move.SqrMagnitude() > 0) {
        atkDir = move;
        transform().SetRotation(platform::Quaternion::LookRotation(move));
    }
    _rigidbody->velocity.x = move.x * speed;
    _rigidbody->velocity.z = move.z * speed;
    // Standing, the body rests on the ground without gravity; off the ground (or rising) it falls.
    _rigidbody->useGravity = true;
    // A rising body must skip the probe, which reaches below the feet and would pull it back down
    // on the first step of a jump.
    if (_rigidbody->velocity.y > 0)
        return;
    const Vector3 feet = transform().Position();
    const float fall = -_rigidbody->velocity.y * platform::Time::FixedDeltaTime();
    platform::RaycastHit hit;
    // The ray also covers the coming step's fall: falling at 5 with a 0.02 s step it is 0.5 + 0.1
    // + 0.05 = 0.65 long and ends 0.15 below the feet.
    if (platform::Physics::Raycast(feet + Vector3::Up() * kProbeHeight, Vector3{0, -1, 0},
                                   kProbeHeight + fall + kGroundSkin, hit)) {
        transform().SetPosition({feet.x, hit.point.y, feet.z});
        _rigidbody->velocity.y = 0;
        _rigidbody->useGravity = false;
        isJumping = false;
    }
}

void SandboxPlayer::Attack() {
    canAtk = false;
    curAtkDelay = 0;
    // Without an atkRange transform the sphere is centred one unit ahead, as atkDir has length 1.
    const Vector3 center = atkRange ? atkRange->Position() : transform().Position() + atkDir;
    std::vector<platform::Collider*> found;
    platform::Physics::OverlapSphere(center, atkRadius, found);
    for (platform::Collider* collider : found) {
        if (!collider->gameObject().CompareTag(TagKey::SandboxDummy))
            continue;
        if (auto* dummy = collider->gameObject().GetComponentInParent<SandboxDummy>())
            dummy->Hit(atk, atkDir * knockbackDist);
    }
}

}  // namespace tqv
