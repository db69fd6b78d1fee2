/*
 * Runs a cube's life in the scene: Init binds its colliders and key, hits lower its health, and
 * falling or exploding destroys the whole game object. Trigger events keep the list of overlapping
 * colliders that CanMakeRealCube checks.
 */
#include "sandbox/cubes/Cube.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tqv {

void Cube::Init(const std::string& key, bool isEdit) {
    myCollider = platform::MakeHandle(GetComponent<platform::BoxCollider>());
    // Cleared first, so a repeated Init without the child does not keep an old collider.
    editCollider = nullptr;
    if (platform::Transform* child = transform().Find(EditColliderName)) {
        if (auto* box = child->gameObject().GetComponent<platform::BoxCollider>()) {
            editCollider = platform::MakeHandle(box);
            box->SetEnabled(isEdit);
        }
    }
    cubeKey = key;
    CurRespawnTime = 0;
    StartRespawn = false;
}

// Health stops at 0: 30 less a hit of 50 gives 0, and later hits change nothing. The cube is not
// destroyed here.
void Cube::Hit(float damage) {
    if (curHp <= 0)
        return;
    curHp = std::max(0.0f, curHp - damage);
}

void Cube::Explosion() {
    DestroyCube();
}

void Cube::DestroyCube() {
    platform::Destroy(&gameObject());
}

void Cube::OnTriggerEnter(platform::Collider& other) {
    // Each collider is listed once, however often it enters, so one exit clears it.
    const auto handle = platform::MakeHandle(&other);
    if (std::find(collObjs.begin(), collObjs.end(), handle) == collObjs.end())
        collObjs.push_back(handle);
}

void Cube::OnTriggerExit(platform::Collider& other) {
    const auto handle = platform::MakeHandle(&other);
    std::erase(collObjs, handle);
}

void Cube::DestroyCubeEdit() {
    platform::Destroy(&gameObject());
}

void Cube::FallCube() {
    StartRoutine(StartFallCube());
}

platform::Routine Cube::StartFallCube() {
    // The drop is measured from the height at the start; speed is in units per second, so at 2 a
    // frame of 0.5 s moves the cube down by 1.
    const float startY = transform().Position().y;
    const float speed = platform::Random::Engine().Range(1.0f, 3.0f);
    co_await platform::WaitForFrame{};
    while (transform().Position().y > startY - FallDepth) {
        transform().Translate({0, -platform::Time::DeltaTime() * speed, 0});
        co_await platform::WaitForFrame{};
    }
    DestroyCube();
}

void Cube::ResizeEditCollider() {
    platform::BoxCollider* edit = editCollider.Get();
    platform::BoxCollider* own = myCollider.Get();
    if (!edit || !own)
        return;
    const platform::Vector3 size{std::ceil(own->size.x), std::ceil(own->size.y), std::ceil(own->size.z)};
    edit->size = size;
    // Keeps the bottom at -0.5, as for a unit cube around the origin: height 2.3 rounds up to 3,
    // the centre goes to 1, and 1 - 1.5 is -0.5.
    edit->center.y = (size.y - 1) * 0.5f;
}

void Cube::SetPosition(platform::Vector3 pos) {
    transform().SetPosition(pos);
}

platform::Vector3 Cube::GetPosition() const {
    return transform().Position();
}

platform::Vector3 Cube::GetCollSize() const {
    const platform::BoxCollider* edit = editCollider.Get();
    return edit ? edit->size : platform::Vector3::One();
}

// Handles that no longer lead to a collider do not count, so one destroyed without an exit event
// does not block placing.
bool Cube::CanMakeRealCube() const {
    return std::none_of(collObjs.begin(), collObjs.end(), [](const auto& c) { return static_cast<bool>(c); });
}

void Cube::HideGuideChild() {
    if (platform::Transform* guide = transform().Find("Guide"))
        guide->gameObject().SetActive(false);
}

}  // namespace tqv
