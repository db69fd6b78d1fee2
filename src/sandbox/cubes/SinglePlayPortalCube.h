#pragma once
// A portal of a single-play map: the player has to stay inside for enterCooltime seconds before the
// portal calls back with its direction and id. Leaving earlier cancels; a closed gate ignores him.
#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "sandbox/cubes/DungeonPortalCube.h"

namespace tqv {

class SinglePlayPortalCube : public DungeonPortalCube {
public:
    using Callback = std::function<void(PortalDir, int)>;

    int portalId = 0;
    Callback callback;
    bool isEnterPlayer = false;
    float enterCooltime = 0.5f;
    float curEnterCooltime = 0;
    // The gates of the 1x1, 2x2 and 3x3 tiles.
    std::vector<platform::Handle<platform::GameObject>> gates;
    platform::Handle<platform::GameObject> gateClosed;
    platform::Handle<platform::GameObject> gateCleared;

    void Init(const std::string& key, bool isEdit) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void Update() override;

    void SetPortalCallback(Callback portalCallback) { callback = std::move(portalCallback); }
    void HideAllGate();
    // Shows the gate of the tile size ("1,1", "2,2" or "3,3") and opens the portal.
    void SetGate(const std::string& coordinateSize);
    void SetClosed();
    void SetCleared();

private:
    bool IsPlayerAtOpenGate(const platform::Collider& other) const;
};

}  // namespace tqv
