/*
 * Builds the tile map's objects in code: each builder creates game objects, adds components and
 * fills in the pointers between them. RegisterTileMapContent hands the builders to the template
 * and scene registries, where they are found by name. The map scene asks for the plot slot
 * template while it is being built, so the templates have to be registered by then. The builders
 * only wire things up; the map's view is started later, by TileMapStarter.
 */
#include "sandbox/tilemap/TileMapContent.h"

#include <memory>
#include <string>

#include "framework/TemplateWidgets.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/MeshCollider.h"
#include "platform/MeshFilter.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "sandbox/tilemap/TileCamera.h"
#include "sandbox/tilemap/TileGenerater.h"
#include "sandbox/tilemap/TileGeneratorSceneManager.h"
#include "sandbox/tilemap/TileMapStarter.h"
#include "sandbox/tilemap/TilePointer.h"
#include "sandbox/tilemap/TileSelecter.h"
#include "sandbox/tilemap/TileSlot.h"
#include "sandbox/tilemap/UILandInfo.h"
#include "sandbox/tilemap/UITileView.h"

namespace tqv {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr const char* kScaledDecorations[] = {"Is_boss_2x2", "Is_boss_3x3", "is_bush"};
// BuildUILandInfo makes one label per name, in this order, and cuts the first nine characters off
// its text, so each name has to start with "Category_".
constexpr const char* kCategories[] = {
    "Category_survival", "Category_competition", "Category_sandbox", "Category_dungeon", "Category_free",
    "Category_team",     "Category_coop",        "Category_mobdie",  "Category_goal",    "Category_ox"};

// A flat square from (from, from) to (to, to) on the ground plane.
std::shared_ptr<const platform::Mesh> Square(float from, float to) {
    // Reuses the one-cell plot mesh for its corners and triangles and only moves the vertices: a
    // coordinate of exactly 0 becomes from, any other becomes to. The height of 0.01 keeps the
    // square from lying in the same plane as the ground at y = 0.
    auto mesh = TileGenerater::GetTileMesh(1, 1);
    for (Vector3& v : mesh->vertices)
        v = {v.x == 0 ? from : to, 0.01f, v.z == 0 ? from : to};
    return mesh;
}

// The square runs from 0.2 to 0.8, which leaves a margin of 0.2 inside a one-unit cell. The
// decoration starts inactive and stays hidden until something switches it on.
GameObject& AddDecoration(GameObject& parent, const std::string& name, platform::Color color) {
    GameObject* decoration = GameObject::Create(name, &parent.transform());
    auto* filter = decoration->AddComponent<platform::MeshFilter>();
    filter->mesh = Square(0.2f, 0.8f);
    filter->color = color;
    decoration->SetActive(false);
    return *decoration;
}

void BuildTileSlot(GameObject& root) {
    auto* slot = root.AddComponent<TileSlot>();
    slot->meshFilter = root.AddComponent<platform::MeshFilter>();
    slot->meshFilter->color = {0.76f, 0.60f, 0.36f, 1};
    // The decorations hang under two separate parents, named by TileSlot's own constants, so that
    // each group can be handled as a whole. A decoration has to be added to the right parent.
    GameObject* scaled = GameObject::Create(TileSlot::kScaleEnable, &root.transform());
    for (const char* name : kScaledDecorations)
        AddDecoration(*scaled, name, {0.80f, 0.22f, 0.20f, 1});
    GameObject* unscaled = GameObject::Create(TileSlot::kScaleDisable, &root.transform());
    AddDecoration(*unscaled, "Is_mine", {0.95f, 0.85f, 0.25f, 1});
}

// Creates the panel's widgets and stores each one the panel needs in its field; a widget that is
// not stored, such as the close button, works through its click handler alone.
void BuildUILandInfo(GameObject& root) {
    using namespace widgets;
    auto& panel = AddScreen<UILandInfo>(root, {640, 880}, UIhierarchy::Low, false, true);
    panel.textHolderName = AddLabel(root, "textHolderName", {600, 60}, {0, 380});
    panel.textCoordinate = AddLabel(root, "textCoordinate", {600, 50}, {0, 320});
    panel.textID = AddLabel(root, "textID", {600, 50}, {0, 270});
    panel.imageScreenshot = AddImage(root, "imageScreenshot", {560, 220}, {0, 120});
    // The three state views, holdView, landView and emptyView, share one size and position, so
    // they would overlap if more than one were shown.
    panel.holdView = &AddChild(root, "holdView", {600, 40}, {0, -10});
    AddLabel(*panel.holdView, "text", {600, 40}, {0, 0}, "Held");
    panel.landView = &AddChild(root, "landView", {600, 40}, {0, -10});
    AddLabel(*panel.landView, "text", {600, 40}, {0, 0}, "Free land");
    panel.emptyView = &AddChild(root, "emptyView", {600, 40}, {0, -10});
    AddLabel(*panel.emptyView, "text", {600, 40}, {0, 0}, "Nothing here");
    GameObject& mode = AddChild(root, "ModeInfo", {600, 220}, {0, -150});
    panel.ModeInfo = &mode;
    panel.textGameModeName = AddLabel(mode, "textGameModeName", {600, 50}, {0, 80});
    panel.textCreatorName = AddLabel(mode, "textCreatorName", {600, 40}, {0, 35});
    // The category labels also lie on top of each other. They are pushed in the order of
    // kCategories, so an index into panel.category matches that table. The visible text of
    // "Category_survival" is "survival".
    for (const char* name : kCategories) {
        GameObject& category = AddChild(mode, name, {180, 36}, {0, -10});
        AddLabel(category, "text", {180, 36}, {0, 0}, std::string(name).substr(9));
        panel.category.push_back(&category);
    }
    panel.textGameModeDesc = AddLabel(mode, "textGameModeDesc", {600, 60}, {0, -70});
    panel.EnterButton =
        AddButton(root, "EnterButton", panel, &UILandInfo::OnClickEnter, "Enter", {-150, -320});
    panel.MarketButton =
        AddButton(root, "MarketButton", panel, &UILandInfo::OnClickMarket, "Market", {150, -320});
    panel.SaleMark = &AddImage(root, "SaleMark", {120, 40}, {240, 380})->gameObject();
    panel.btnMoveOnSingleGame = &AddButton(root, "btnMoveOnSingleGame", panel,
                                           &UILandInfo::OnClickBtnMoveOnSingleGame, "Move", {0, -400})
                                     ->gameObject();
    AddButton(root, "btnClose", panel, &UILandInfo::OnClickClose, "X", {260, 400});
}

// The generater, the selecter and the camera are made first because the pointer and the view, made
// after them, store pointers to them.
void BuildTileMapScene(platform::Scene&) {
    GameObject* map = GameObject::Create("TileMap");
    auto* generater = map->AddComponent<TileGenerater>();
    generater->meshFilter = map->AddComponent<platform::MeshFilter>();
    generater->meshCollider = map->AddComponent<platform::MeshCollider>();
    generater->tileParent = &GameObject::Create("TileParent", &map->transform())->transform();
    // The map gets one slot made from the template and keeps it through a handle. If the template
    // cannot be built or instantiated, the handle stays empty and the scene is still completed.
    if (const auto prototype = platform::Templates::BuildPrototype(TileSlot::kTemplate))
        if (GameObject* slot = platform::Instantiate(*prototype, &map->transform()))
            generater->tileSlot = platform::Handle<TileSlot>(slot->GetComponent<TileSlot>());

    GameObject* selecterObject = GameObject::Create("TileSelecter");
    auto* selecter = selecterObject->AddComponent<TileSelecter>();
    GameObject* scaleTarget = GameObject::Create("ScaleTarget", &selecterObject->transform());
    // The quarter turn lays this object's local y axis along the ground's z axis. TileSelecter can
    // then pass a plot's width and depth as the x and y scale: {3, 2, 1} stretches the frame to 3
    // by 2 cells.
    scaleTarget->transform().SetLocalEulerAngles({90, 0, 0});
    selecter->ScaleTarget = &scaleTarget->transform();
    GameObject* frame = GameObject::Create("Frame", &scaleTarget->transform());
    // Undoes the parent's quarter turn so that the square, which is built in the ground plane,
    // lies flat again.
    frame->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* frameMesh = frame->AddComponent<platform::MeshFilter>();
    // Centred on the origin, so scaling grows the frame evenly around the selected position.
    frameMesh->mesh = Square(-0.5f, 0.5f);
    frameMesh->color = {0.35f, 0.75f, 0.95f, 1};
    selecter->HolderText =
        GameObject::Create("HolderText", &selecterObject->transform())->AddComponent<platform::Text>();
    selecter->DescriptText =
        GameObject::Create("DescriptText", &selecterObject->transform())->AddComponent<platform::Text>();
    selecter->CoordText =
        GameObject::Create("CoordText", &selecterObject->transform())->AddComponent<platform::Text>();

    GameObject* rig = GameObject::Create("TileCamera");
    rig->transform().SetLocalPosition({14, 0, 14});
    // With this turn the rig's local z axis points straight up, so the eye's local z of 8 becomes
    // a height of 8 and puts it at (14, 8, 14).
    rig->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* tileCamera = rig->AddComponent<TileCamera>();
    GameObject* eye = GameObject::Create("Main Camera", &rig->transform());
    eye->SetTag("MainCamera");
    eye->transform().SetLocalPosition({0, 0, 8});
    // The half turn about x points the eye back along the rig's axis, straight down at the ground.
    eye->transform().SetLocalEulerAngles({180, 0, 0});
    tileCamera->TargetCamera = eye->AddComponent<platform::Camera>();

    GameObject* pointerObject = GameObject::Create("TilePointer");
    auto* pointer = pointerObject->AddComponent<TilePointer>();
    // The pointer casts its rays through the same camera that the TileCamera component controls,
    // so clicks follow what is on screen.
    pointer->_tileCamera = tileCamera->TargetCamera;
    pointer->_tileGenerater = generater;
    pointer->Selecter = selecter;

    auto* view = GameObject::Create("UITileView")->AddComponent<UITileView>();
    view->TileCamera = tileCamera;
    view->TileGenerater = generater;
    // The starter needs the view to begin the map, so it is made last and given the view at once.
    GameObject::Create("TileMapStarter")->AddComponent<TileMapStarter>()->tileView = view;
}

// Building this scene only loads the painting; nothing is written until GenerateLandTileDataSOCSV
// is called.
void BuildTileGeneratorScene(platform::Scene&) {
    GameObject* root = GameObject::Create("TileGeneratorSceneManager");
    auto* manager = root->AddComponent<TileGeneratorSceneManager>();
    manager->dataTileMapCenter = &GameObject::Create("DataTileMapCenter", &root->transform())->transform();
    // A layout that cannot be read leaves the manager with its default grid.
    if (auto grid = PaintedTileGrid::Read(platform::Paths::ContentRoot() / TileMapScenes::kLayoutFile))
        manager->dataTileMap = std::move(*grid);
}

}  // namespace

// Has to run before either scene is opened or the land information panel is asked for, since all
// of them are looked up by these names.
void RegisterTileMapContent() {
    platform::Templates::Register(TileSlot::kTemplate, BuildTileSlot);
    platform::Templates::Register("UILandInfo", BuildUILandInfo);
    platform::SceneManager::Register(TileMapScenes::kTileMapScene, BuildTileMapScene);
    platform::SceneManager::Register(TileMapScenes::kTileGeneratorScene, BuildTileGeneratorScene);
}

}  // namespace tqv
