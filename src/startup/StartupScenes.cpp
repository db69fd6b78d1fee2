/*
 * Builds the two start-up scenes in code, object by object. Each scene gets a stretched canvas
 * first, then the components that work on it or beside it. The loading scene also connects its
 * manager to the canvas and the push manager, while the main scene's components receive no
 * pointers here.
 */
#include "startup/StartupScenes.h"

#include "framework/FPSCheck.h"
#include "framework/PushNotiManager.h"
#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "startup/DummyLobbyMainPanel.h"
#include "startup/DummyLobbyTopPanel.h"
#include "startup/GameManager.h"
#include "startup/LoadingManager.h"

namespace tqv {
namespace {

platform::GameObject& CreateCanvas() {
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    widgets::Stretch(widgets::AddRect(*canvas, {0, 0}));
    canvas->AddComponent<platform::Canvas>();
    return *canvas;
}

platform::GameObject& CreatePanel(platform::GameObject& canvas, const std::string& name) {
    platform::GameObject& panel = widgets::AddChild(canvas, name, {0, 0});
    // Relies on AddChild having given the panel a RectTransform; the pointer is dereferenced
    // without a test.
    widgets::Stretch(*panel.GetComponent<platform::RectTransform>());
    return panel;
}

}  // namespace

void StartupScenes::BuildLoadingScene(platform::Scene&) {
    platform::GameObject& canvas = CreateCanvas();
    // Created before the loading manager's fields are filled, since its pointer is one of them.
    auto* push = platform::GameObject::Create("PushNotiManager")->AddComponent<PushNotiManager>();
    auto* loading = platform::GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    // These are set after AddComponent has returned, so LoadingManager's constructor cannot use
    // them.
    loading->canvas = &canvas.transform();
    loading->pushNotiManager = push;
    // Lives for the whole application: the frame-rate overlay, which also releases the asset
    // groups when the application quits.
    platform::GameObject::Create("FPSCheck")->AddComponent<FPSCheck>();
}

void StartupScenes::BuildMainScene(platform::Scene&) {
    platform::GameObject& canvas = CreateCanvas();
    CreatePanel(canvas, "DummyLobbyTopPanel").AddComponent<DummyLobbyTopPanel>();
    CreatePanel(canvas, "DummyLobbyMainPanel").AddComponent<DummyLobbyMainPanel>();
    platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
}

}  // namespace tqv
