/*
 * Finds the cell for a click by casting a camera ray onto the ground plane, or takes it from a
 * banner event, and sends both through RestartSelecter and then SelectSlot. That order matters,
 * because SelectSlot places and fills the selector but does not switch it on. SelectSlot handles
 * plots and empty cells alike; a null plot marks the empty case all the way through.
 */
#include "sandbox/tilemap/TilePointer.h"

#include <any>
#include <cmath>

#include "framework/GameEventManager.h"
#include "framework/GameEventPath.h"
#include "framework/UIManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/UiLayout.h"
#include "platform/UiRaycast.h"
#include "sandbox/tilemap/TileCoordText.h"
#include "sandbox/tilemap/TileGenerater.h"
#include "sandbox/tilemap/TileSelecter.h"
#include "sandbox/tilemap/UILandInfo.h"

namespace tqv {
namespace {

// Resolves the UI layout at the current screen size, so a click on a button or other selectable
// does not also select the ground behind it.
bool OverControl(platform::Vector2 point) {
    const std::vector<platform::UiNode> nodes = platform::UiLayout::Resolve(
        {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())});
    return platform::UiRaycast::SelectableAt(nodes, point) != nullptr;
}

}  // namespace

void TilePointer::OnEnable() {
    if (Selecter)
        Selecter->gameObject().SetActive(false);
}

void TilePointer::Start() {
    if (_tileGenerater)
        TileCollider = _tileGenerater->GetCollider();
    // Half a tile moves a position from a cell's corner to its middle; a tile size of 1 gives
    // (0.5, 0, 0.5).
    const float half = TileSize() * 0.5f;
    TileOffset = {half, 0, half};
    if (!paramGameEventListener)
        paramGameEventListener = std::make_unique<ParamGameEventListener>();
    paramGameEventListener->AddGameEvent(
        GameEventPath::PGE_OnClickTileBanner,
        [self = platform::Handle<TilePointer>(this)](const GameEventArgs& args) {
            TilePointer* pointer = self.Get();
            if (!pointer || args.empty())
                return;
            // The pointer form of any_cast gives null for another type, so an event whose first
            // argument is not a cell is ignored.
            if (const auto* cell = std::any_cast<platform::Vector2Int>(&args[0])) {
                pointer->RestartSelecter();
                pointer->SelectSlot(*cell);
            }
        });
}

void TilePointer::Update() {
    if (!platform::Input::GetMouseButtonDown(0))
        return;
    const platform::Vector2 mouse = platform::Input::MousePosition();
    if (OverControl(mouse))
        return;
    if (const auto cell = CellAt(mouse)) {
        RestartSelecter();
        SelectSlot(*cell);
    }
}

void TilePointer::OnDestroy() {
    if (paramGameEventListener)
        paramGameEventListener->RemoveAllGameEvent();
}

std::optional<platform::Vector2Int> TilePointer::CellAt(platform::Vector2 screenPoint) const {
    if (!_tileCamera)
        return std::nullopt;
    const platform::Ray ray = _tileCamera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    // A ray almost parallel to the ground would make the division below blow up.
    if (std::fabs(ray.direction.y) < 1e-6f)
        return std::nullopt;
    // Solves origin.y + distance * direction.y = 0: from a height of 8 looking straight down, the
    // distance is 8. A negative result means that the ground lies behind the ray.
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0)
        return std::nullopt;
    const platform::Vector3 q = transform().Rotation().Inverse() * ray.GetPoint(distance);
    const platform::Vector3 scale = transform().LossyScale();
    const float t = static_cast<float>(TileSize());
    // Floor, unlike a plain cast, keeps cells below zero apart: -0.3 falls in cell -1, not 0.
    return platform::Vector2Int{static_cast<int>(std::floor(q.x / (scale.x * t))),
                                static_cast<int>(std::floor(q.z / (scale.z * t)))};
}

void TilePointer::SelectSlot(platform::Vector2Int target) {
    const LandTileData* data = _tileGenerater ? _tileGenerater->GetInfo(target) : nullptr;
    UIManager& ui = UIManager::Instance();
    // An open panel is closed first, so each selection opens it anew before Build fills it.
    if (ui.IsOpen<UILandInfo>())
        ui.CloseUI<UILandInfo>();
    if (UILandInfo* panel = ui.OpenUI<UILandInfo>())
        panel->Build(target, data);

    platform::Vector3 position;
    if (data) {
        const auto start = TileCoordText::Parse(data->Coordinate);
        const auto size = TileCoordText::Parse(data->CoordinateSize);
        const float t = static_cast<float>(TileSize());
        const float w = static_cast<float>(size ? size->x : 1);
        const float h = static_cast<float>(size ? size->y : 1);
        // Moves from the middle of the first cell to the middle of the plot. With tile size 1, a 2
        // by 2 plot starting at (3, 5) gives x = 0.5 + 3 + 0.5 = 4 and z = 0.5 + 5 + 0.5 = 6.
        position = TileOffset +
                   platform::Vector3{start->x * t + t * (w - 1) * 0.5f, 0, start->y * t + t * (h - 1) * 0.5f};
        if (Selecter)
            Selecter->SetTransform(position, {w, h, 1}, false);
    } else {
        position = {target.x + TileOffset.x, TileOffset.y, target.y + TileOffset.z};
        if (Selecter)
            Selecter->SetTransform(position, {1, 1, 1}, true);
    }
    if (Selecter)
        Selecter->SetData(target, data);
    // Listeners get the position, the plot and the cell in this order. The plot is sent as a copy,
    // and an empty std::any stands for a cell without one.
    GameEventManager::Instance().Raise(
        GameEventPath::PGE_TileSelect,
        {std::any(position), data ? std::any(*data) : std::any(), std::any(target)});
}

int TilePointer::TileSize() const {
    return _tileGenerater ? _tileGenerater->TileSize : 1;
}

// Switching off and on again gives the selector a fresh activation even when it is already
// showing, and brings it back after OnEnable has hidden it.
void TilePointer::RestartSelecter() {
    if (!Selecter)
        return;
    Selecter->gameObject().SetActive(false);
    Selecter->gameObject().SetActive(true);
}

}  // namespace tqv
