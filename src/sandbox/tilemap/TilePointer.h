#pragma once
// Turns a click on the land tile map's ground, or a tap on a plot's banner, into a selected cell:
// the selector frames it, the land information panel opens on it and "PGE_TileSelect" tells it.
#include <memory>
#include <optional>

#include "framework/ParamGameEventListener.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Camera;
class MeshCollider;
}  // namespace platform

namespace tqv {

class TileGenerater;
class TileSelecter;

class TilePointer : public platform::Component {
public:
    platform::Camera* _tileCamera = nullptr;
    TileGenerater* _tileGenerater = nullptr;
    TileSelecter* Selecter = nullptr;
    platform::MeshCollider* TileCollider = nullptr;
    platform::Vector3 TileOffset{};
    std::unique_ptr<ParamGameEventListener> paramGameEventListener;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SelectSlot(platform::Vector2Int target);
    // The cell under a screen point on the ground plane; none when the ray misses it.
    std::optional<platform::Vector2Int> CellAt(platform::Vector2 screenPoint) const;

private:
    int TileSize() const;
    void RestartSelecter();
};

}  // namespace tqv
