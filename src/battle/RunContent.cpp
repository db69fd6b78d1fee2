/*
 * Makes the battle content available by name and links the run manager to code that knows it only
 * as IPlayManager. RegisterRunContent hands over builder functions and lambdas, so no scene object
 * is created by the registration code here. When the scene builder runs, it creates the camera,
 * fade and map objects first and then passes them to the PlayManager it adds.
 */
#include "battle/RunContent.h"

#include "account/ScreenLinks.h"
#include "account/links/IPlayManager.h"
#include "battle/CameraViewController.h"
#include "battle/PlayManager.h"
#include "battle/StageMaps.h"
#include "framework/AssetManager.h"
#include "framework/CameraViewSettingSO.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"

namespace tqv {
namespace {

constexpr const char* kBattleScene = "SingleModeScene";
constexpr const char* kCameraSetting = "CameraViewSetting_SinglePlay";

platform::Transform* AddCanvas(const std::string& name, int sortingOrder) {
    platform::GameObject* object = platform::GameObject::Create(name);
    // The canvas belongs to the new object, so the returned transform is valid only as long as
    // that object lives.
    object->AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
    return &object->transform();
}

// The battle scene: the run manager with its camera, canvases, fade overlay and map root.
void BuildSingleModeScene(platform::Scene&) {
    platform::GameObject* cameraObject = platform::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // May be null: the lens then keeps its default field of view, and the manager receives the
    // null as well.
    auto cameraSetting = AssetManager::Instance().GetAsset<CameraViewSettingSO>("BuiltIn", kCameraSetting);
    // The lens comes from the mode's camera setting; the controller keeps it as its zoom base.
    auto* lens = cameraObject->AddComponent<platform::Camera>();
    if (cameraSetting)
        lens->fieldOfView = cameraSetting->fieldOfView;
    // Added after the field of view is set, because the controller takes its zoom base from the
    // lens.
    auto* camera = cameraObject->AddComponent<CameraViewController>();

    platform::GameObject* fade = platform::GameObject::Create("Fade");
    // Above the damage canvas at 10 and the effect canvas at 11, so the fade covers both.
    fade->AddComponent<platform::Canvas>()->sortingOrder = 100;
    auto* fadeGroup = fade->AddComponent<platform::CanvasGroup>();
    // Lets pointer input through to what lies under the overlay.
    fadeGroup->blocksRaycasts = false;

    platform::GameObject* mapRoot = platform::GameObject::Create("MapRoot");

    platform::GameObject* managerObject = platform::GameObject::Create("PlayManager");
    auto* manager = managerObject->AddComponent<PlayManager>();
    // These fields are filled once AddComponent has returned, so code run during that call sees
    // only their defaults.
    manager->ownsRun = true;
    manager->cameraViewController = camera;
    manager->cameraViewSettingSo = cameraSetting;
    manager->damageCanvas = AddCanvas("DamageCanvas", 10);
    manager->effectCanvas = AddCanvas("EffectCanvas", 11);
    manager->fadeNew = fadeGroup;
    manager->mapRoot = &mapRoot->transform();
}

void BuildBossSpawnEffect(platform::GameObject& root) {
    // Widens the effect four times along x and z and leaves its height unchanged.
    root.transform().SetLocalScale({4, 1, 4});
}

}  // namespace

void RegisterRunContent() {
    platform::SceneManager::Register(kBattleScene, &BuildSingleModeScene);
    StageMaps::RegisterTemplates();
    platform::Templates::Register("bossspawn", &BuildBossSpawnEffect);

    ScreenLinks::Binding<IPlayManager> playManager;
    // Live() is asked on every call instead of storing a pointer, so the link can be bound before
    // a manager exists and follows whichever one is current. With none, get returns null and
    // isExist false.
    playManager.get = [] { return static_cast<IPlayManager*>(PlayManager::Live()); };
    playManager.isExist = [] { return PlayManager::Live() != nullptr; };
    ScreenLinks::Bind<IPlayManager>(std::move(playManager));
}

}  // namespace tqv
