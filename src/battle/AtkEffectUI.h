#pragma once
// A pooled screen-space effect pinned to a world point under the main camera; returns itself to
// the pool under its key after its duration.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class Camera;
}

namespace tqv {

class AtkEffectUI : public platform::Component {
public:
    void Init(const std::string& key, const platform::Vector3& initPos, float duration);
    // At the camera's screen point of initPos, z = 0; stays put without a camera.
    void SetPos();

    std::string templateKey;
    platform::Vector3 initPos{};
    float curDestroyTime = 0;
    bool isDestroy = false;
    float duration = 0;

protected:
    void Update() override;

private:
    platform::Handle<platform::Camera> camera_;
};

}  // namespace tqv
