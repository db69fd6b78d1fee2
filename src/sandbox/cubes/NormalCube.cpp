/*
 * Turns a breakable cube's health into the layer it shows and runs its destroy and respawn cycle.
 * Init, Hit and CompleteRespawn end in ShowLayer, which compares curHp with hp. Explosion only
 * starts the animation; the end event comes back through OnAnimationEvent, where canRespawn
 * decides whether the cube is destroyed.
 */
#include "sandbox/cubes/NormalCube.h"

#include <algorithm>

namespace tqv {

void NormalCube::Init(const std::string& key, bool isEdit) {
    Cube::Init(key, isEdit);
    anim = platform::MakeHandle(GetComponent<platform::Animator>());
    IsExplosion = false;
    isInitialized = true;
    curHp = hp;
    ShowLayer();
}

void NormalCube::Hit(float damage) {
    Cube::Hit(damage);
    ShowLayer();
}

void NormalCube::Explosion() {
    // IsExplosion stays set until Init or CompleteRespawn, so repeated calls trigger the animation
    // once.
    if (!isInitialized || IsExplosion)
        return;
    IsExplosion = true;
    if (platform::Animator* animator = anim.Get())
        animator->SetTrigger("isExplosion");
}

void NormalCube::EndDestroyAnim() {
    if (!canRespawn)
        DestroyCube();
}

void NormalCube::OnAnimationEvent(const std::string& eventName) {
    if (eventName == EndDestroyAnimEvent)
        EndDestroyAnim();
}

void NormalCube::Respawn() {
    CurRespawnTime = 0;
    StartRespawn = false;
}

void NormalCube::CompleteRespawn() {
    if (platform::Animator* animator = anim.Get())
        animator->Play("respawn");
    IsExplosion = false;
    isInitialized = true;
    curHp = hp;
    ShowLayer();
}

void NormalCube::ShowLayer() {
    if (!showLayerCond)
        return;
    // Ascending order makes the first match the tightest one: with layers at 0.3, 0.6 and 1 and 50
    // of 100 health left, 0.5 passes over 0.3 and shows 0.6.
    std::stable_sort(showLayerCond->begin(), showLayerCond->end(),
                     [](const ShowLayerCond& a, const ShowLayerCond& b) { return a.CompareTo(b) < 0; });
    ShowLayerClear();
    // A cube without health shows its last layer rather than dividing by zero.
    const float ratio = hp > 0 ? curHp / hp : 0;
    // A ratio above every hpRatio leaves all layers hidden.
    for (const ShowLayerCond& cond : *showLayerCond) {
        if (ratio > cond.hpRatio)
            continue;
        if (platform::GameObject* layer = cond.layerObj.Get())
            layer->SetActive(true);
        return;
    }
}

void NormalCube::ShowLayerClear() {
    for (const ShowLayerCond& cond : *showLayerCond)
        if (platform::GameObject* layer = cond.layerObj.Get())
            layer->SetActive(false);
}

void NormalCube::SetItemData(int tableId, const std::string& ids) {
    itemTableId = tableId;
    itemIds = ids;
}

}  // namespace tqv
