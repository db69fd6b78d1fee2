#pragma once
// The land tile map: the ground grid mesh, one slot per plot of the land table, and the index from
// a cell to the plot covering it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LandTileData.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Mesh.h"
#include "platform/Object.h"

namespace platform {
class MeshCollider;
class MeshFilter;
class Transform;
}  // namespace platform

namespace tqv {

class TileSlot;

class TileGenerater : public platform::Component {
public:
    struct CellLess {
        bool operator()(platform::Vector2Int a, platform::Vector2Int b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };

    bool isInitiate = false;
    int Size_X = 100;
    int Size_Z = 100;
    int TileSize = 1;
    float TileHalf = 0.5f;
    platform::MeshFilter* meshFilter = nullptr;
    platform::MeshCollider* meshCollider = nullptr;
    platform::Transform* tileParent = nullptr;
    platform::Handle<TileSlot> tileSlot;
    std::vector<platform::Handle<TileSlot>> tileSlotList;
    // The plots of the last build, in table order; slot i shows plot i.
    std::vector<LandTileData> tileData;
    std::map<platform::Vector2Int, int, CellLess> tileDiction;

    void Awake() override;

    void CreateTile();
    void UpdateTile();
    // The plot covering the cell, or none.
    const LandTileData* GetInfo(platform::Vector2Int coordinate) const;
    void SetEvent(platform::Vector2Int coord, const std::string& eventKey);
    void RemoveEvent(platform::Vector2Int coord, const std::string& eventKey);
    static platform::Vector3 GetCenter(int startX, int startZ, int sizeX, int sizeZ);
    platform::MeshCollider* GetCollider();

    // (x + 1)(z + 1) vertices and six indices per cell, centred on the origin.
    static std::shared_ptr<platform::Mesh> BuildGridMesh(int sizeX, int sizeZ, int tileSize);
    // One plot's flat rectangle from its first cell.
    static std::shared_ptr<platform::Mesh> GetTileMesh(int sizeX, int sizeZ);

private:
    void BuildMesh();
    void UpdateMesh();
    TileSlot* SlotAt(size_t index);
    TileSlot* SlotCovering(platform::Vector2Int coord) const;
};

}  // namespace tqv
