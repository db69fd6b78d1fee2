#pragma once
// A breakable cube: hits lower its health and show the damage layer of the health left; an
// explosion plays the destroy animation, whose end destroys the cube unless it respawns.
#include <optional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/ShowLayerCond.h"

namespace tqv {

class NormalCube : public Cube, public platform::AnimationEventReceiver {
public:
    // The event at the end of the destroy animation.
    static constexpr const char* EndDestroyAnimEvent = "EndDestroyAnim";

    platform::Handle<platform::Animator> anim;
    bool IsExplosion = false;
    bool isInitialized = false;
    int itemTableId = 1;
    std::string itemIds;
    // Unset on a cube without damage layers.
    std::optional<std::vector<ShowLayerCond>> showLayerCond;

    void Init(const std::string& key, bool isEdit) override;
    void Hit(float damage) override;
    void Explosion() override;
    void Respawn() override;
    void CompleteRespawn() override;
    virtual void ShowLayer();

    void EndDestroyAnim();
    void OnAnimationEvent(const std::string& eventName) override;
    void SetItemData(int tableId, const std::string& ids);

private:
    void ShowLayerClear();
};

}  // namespace tqv
