/*
 * Builds the land map from the land tile table: one grid mesh for the ground and one slot per
 * plot. CreateTile and UpdateTile both run UpdateMesh, which builds the grid on the first call
 * only and then refills the plots from the table. A plot's index in tileData is also its slot's
 * index in tileSlotList, and tileDiction maps each cell a plot covers to that index. Lookups and
 * event changes by coordinate go through this map, so they find nothing until an update has run.
 */
#include "sandbox/tilemap/TileGenerater.h"

#include <any>

#include "data/DataManager.h"
#include "framework/GameEventManager.h"
#include "framework/GameEventPath.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/MeshCollider.h"
#include "platform/MeshFilter.h"
#include "platform/Templates.h"
#include "sandbox/tilemap/TileCoordText.h"
#include "sandbox/tilemap/TileSlot.h"

namespace tqv {
namespace {

std::string CellText(platform::Vector2Int cell) {
    std::string text = "(";
    text += std::to_string(cell.x);
    text += ", ";
    text += std::to_string(cell.y);
    text += ")";
    return text;
}

}  // namespace

void TileGenerater::Awake() {
    TileHalf = TileSize * 0.5f;
}

void TileGenerater::CreateTile() {
    UpdateMesh();
}

void TileGenerater::UpdateTile() {
    UpdateMesh();
}

// Lays out (sizeX + 1) * (sizeZ + 1) shared corner points, row by row along z, then joins them
// into two triangles per cell. A size of zero or less is logged and gives an empty mesh, not null.
std::shared_ptr<platform::Mesh> TileGenerater::BuildGridMesh(int sizeX, int sizeZ, int tileSize) {
    auto mesh = std::make_shared<platform::Mesh>();
    if (sizeX <= 0 || sizeZ <= 0) {
        Log::Error("[Tile] Error : grid size " + std::to_string(sizeX) + " x " + std::to_string(sizeZ));
        return mesh;
    }
    const int columns = sizeX + 1;
    const size_t vertexCount = static_cast<size_t>(columns) * (sizeZ + 1);
    mesh->vertices.reserve(vertexCount);
    mesh->normals.assign(vertexCount, platform::Vector3::Up());
    mesh->uv.reserve(vertexCount);
    const float t = static_cast<float>(tileSize);
    for (int i = 0; i <= sizeZ; ++i) {
        for (int j = 0; j <= sizeX; ++j) {
            // Integer halves keep the points on whole tiles: four cells run from -2 to 2 tiles,
            // five from -2 to 3.
            mesh->vertices.push_back({t * (j - sizeX / 2), 0, t * (i - sizeZ / 2)});
            mesh->uv.push_back({static_cast<float>(j) / (sizeX + 1), static_cast<float>(i) / (sizeZ + 1)});
        }
    }
    mesh->triangles.resize(static_cast<size_t>(sizeX) * sizeZ * 6);
    for (int i = 0; i < sizeZ; ++i) {
        for (int j = 0; j < sizeX; ++j) {
            const int v = i * columns + j;
            const size_t at = (static_cast<size_t>(i) * sizeX + j) * 6;
            // Both triangles turn the same way, clockwise in x and z, as in GetTileMesh. With two
            // cells per row there are three columns, so the first cell of the second row has v = 3
            // and uses 3, 6, 7 and 3, 7, 4.
            const int cell[6] = {v, v + columns, v + columns + 1, v, v + columns + 1, v + 1};
            std::copy(std::begin(cell), std::end(cell), mesh->triangles.begin() + at);
        }
    }
    return mesh;
}

// The quad starts at its own origin and is not centred on it, so a slot is placed by its plot's
// lowest corner.
std::shared_ptr<platform::Mesh> TileGenerater::GetTileMesh(int sizeX, int sizeZ) {
    auto mesh = std::make_shared<platform::Mesh>();
    const float x = static_cast<float>(sizeX);
    const float z = static_cast<float>(sizeZ);
    mesh->vertices = {{0, 0, 0}, {x, 0, 0}, {0, 0, z}, {x, 0, z}};
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    mesh->normals.assign(4, platform::Vector3::Up());
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    return mesh;
}

void TileGenerater::BuildMesh() {
    // The template only serves as a source for copies and is itself kept hidden.
    if (TileSlot* slotTemplate = tileSlot.Get())
        slotTemplate->gameObject().SetActive(false);
    meshFilter = GetComponent<platform::MeshFilter>();
    if (!meshFilter)
        meshFilter = gameObject().AddComponent<platform::MeshFilter>();
    const std::shared_ptr<const platform::Mesh> mesh = BuildGridMesh(Size_X, Size_Z, TileSize);
    meshFilter->mesh = mesh;
    if (platform::MeshCollider* collider = GetCollider())
        collider->sharedMesh = mesh;
    // Later updates skip this method, so a change of Size_X, Size_Z or TileSize after this point
    // does not reach the grid mesh.
    isInitiate = true;
}

void TileGenerater::UpdateMesh() {
    if (!isInitiate)
        BuildMesh();
    // The slot list is kept, so SlotAt can reuse its slots. Pointers handed out by GetInfo end
    // here, as they point into tileData.
    tileData.clear();
    tileDiction.clear();
    const DataManager* data = DataManager::Instance();
    // Without a table the loop runs over nothing, and the slots of an earlier update are hidden at
    // the end.
    if (!data)
        Log::Error("[Tile] Error : the land tile table is not loaded");
    for (const LandTileData& record : data ? data->LandTile().All() : std::span<const LandTileData>{}) {
        const auto coordinate = TileCoordText::Parse(record.Coordinate);
        const auto size = TileCoordText::Parse(record.CoordinateSize);
        // Bad rows are dropped before they get an index, so the indexes stay without gaps.
        if (!coordinate || !size || size->x <= 0 || size->y <= 0) {
            Log::Error("[Tile] Error : " + std::to_string(record.Id) + " coordinate '" + record.Coordinate +
                       "' size '" + record.CoordinateSize + "'");
            continue;
        }
        // Table units become map cells: with TileSize 2, coordinate "3,1" and size "2,1" give x =
        // 6, z = 2, w = 4, d = 2, which covers the cells 6 to 9 by 2 to 3.
        const int x = coordinate->x * TileSize;
        const int z = coordinate->y * TileSize;
        const int w = size->x * TileSize;
        const int d = size->y * TileSize;
        const int index = static_cast<int>(tileData.size());
        tileData.push_back(record);
        for (int j = x; j < x + w; ++j) {
            for (int k = z; k < z + d; ++k) {
                // try_emplace leaves an existing entry alone, so where plots overlap the earlier
                // one keeps the cell. The later plot still gets its slot and its other cells.
                if (!tileDiction.try_emplace({j, k}, index).second)
                    Log::Error("[Tile] Error : " + record.HolderName + " Pos 중복 " + CellText({j, k}));
            }
        }
        if (TileSlot* slot = SlotAt(tileData.size() - 1)) {
            slot->gameObject().SetActive(true);
            slot->Build(GetTileMesh(w, d));
            slot->transform().SetLocalPosition({static_cast<float>(x), 0, static_cast<float>(z)});
            if (!record.EventPath.empty())
                slot->SetEvent({}, record.EventPath);
        }
        // Raised even when no slot could be made, with the plot's centre and its record.
        GameEventManager::Instance().Raise(GameEventPath::PGE_GenerateTile,
                                           {std::any(GetCenter(x, z, w, d)), std::any(record)});
    }
    // After a table with fewer plots, slots are left over: ten slots and seven plots hide slots 7
    // to 9.
    for (size_t i = tileData.size(); i < tileSlotList.size(); ++i)
        if (TileSlot* stale = tileSlotList[i].Get())
            stale->gameObject().SetActive(false);
}

// Returns the slot for a plot index, reusing the one in the list or copying the template under
// tileParent. Null, after a log entry, when there is no template to copy.
TileSlot* TileGenerater::SlotAt(size_t index) {
    if (index < tileSlotList.size()) {
        if (TileSlot* reused = tileSlotList[index].Get()) {
            reused->gameObject().SetActive(false);
            // The slot may now stand for another plot, so the events of its former one must go.
            reused->ClearEvents();
            return reused;
        }
    }
    TileSlot* slotTemplate = tileSlot.Get();
    TileSlot* slot = slotTemplate ? platform::InstantiateComponent(*slotTemplate, tileParent) : nullptr;
    if (!slot) {
        Log::Error("[Tile] Error : no slot template for plot " + std::to_string(index));
        return nullptr;
    }
    // A handle that no longer yields a slot is replaced in place, so the slots after it keep their
    // indexes.
    if (index < tileSlotList.size())
        tileSlotList[index] = platform::Handle<TileSlot>(slot);
    else
        tileSlotList.emplace_back(slot);
    return slot;
}

// The coordinate is a map cell, already multiplied by TileSize, and any cell of the plot will do.
// The result is valid until the next update.
const LandTileData* TileGenerater::GetInfo(platform::Vector2Int coordinate) const {
    const auto found = tileDiction.find(coordinate);
    return found == tileDiction.end() ? nullptr : &tileData[found->second];
}

TileSlot* TileGenerater::SlotCovering(platform::Vector2Int coord) const {
    const auto found = tileDiction.find(coord);
    // The list can be shorter than tileData when slots could not be made.
    if (found == tileDiction.end() || static_cast<size_t>(found->second) >= tileSlotList.size())
        return nullptr;
    return tileSlotList[found->second].Get();
}

void TileGenerater::SetEvent(platform::Vector2Int coord, const std::string& eventKey) {
    if (TileSlot* slot = SlotCovering(coord))
        slot->SetEvent({}, eventKey);
}

void TileGenerater::RemoveEvent(platform::Vector2Int coord, const std::string& eventKey) {
    if (TileSlot* slot = SlotCovering(coord))
        slot->RemoveEvent(eventKey);
}

// For the plot at x = 6, z = 2 with size 4 by 2 this gives (8, 0, 3).
platform::Vector3 TileGenerater::GetCenter(int startX, int startZ, int sizeX, int sizeZ) {
    return {sizeX * 0.5f + startX, 0, sizeZ * 0.5f + startZ};
}

// Looked up on first use and then remembered; while there is none, each call looks again.
platform::MeshCollider* TileGenerater::GetCollider() {
    if (!meshCollider)
        meshCollider = GetComponent<platform::MeshCollider>();
    return meshCollider;
}

}  // namespace tqv
