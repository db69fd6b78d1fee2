/*
 * Builds the sandbox scene and its prefab templates in code. Registration hands the builder
 * functions to the platform under fixed names. The scene builder wires up just the references that
 * the manager cannot look up, namely its two texts and the palette's slot container; the manager
 * finds the camera, cube container and palette by component type during its Init. Click handlers
 * hold handles rather than plain pointers, so a click after the component is gone does nothing.
 */
#include "sandbox/editor/SandboxEditorContent.h"

#include "framework/TagKey.h"
#include "framework/TemplateWidgets.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "sandbox/cubes/CubeContainer.h"
#include "sandbox/editor/CubeSlot.h"
#include "sandbox/editor/CubeSlotController.h"
#include "sandbox/editor/SandboxCameraController.h"
#include "sandbox/editor/SandboxDummy.h"
#include "sandbox/editor/SandboxManager.h"
#include "sandbox/editor/SandboxPlayer.h"

namespace tqv {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

constexpr Vector2 kSlotSize{100, 130};
constexpr Vector3 kCameraStart{0, 12, -12};
// Cube counts along each axis, not lengths: 10 by 1 by 10 makes one layer of 100 cubes.
constexpr Vector3 kDefaultMapSize{10, 1, 10};
constexpr const char* kDefaultCubeKey = "Ground";

void BuildCubeSlot(GameObject& root) {
    widgets::AddRect(root, kSlotSize);
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<CubeSlot>();
    root.AddComponent<platform::Button>()->onClick.AddListener([live = platform::MakeHandle(slot)] {
        if (CubeSlot* s = live.Get())
            s->SelectSlot();
    });
    // The frame covers the whole slot at half opacity.
    slot->imageSelect = widgets::AddImage(root, "imageSelect", kSlotSize);
    slot->imageSelect->color = {1, 0.85f, 0.2f, 0.5f};
    slot->imageTile = widgets::AddImage(root, "imageTile", {80, 80}, {0, 12});
    slot->textCubeName = widgets::AddLabel(root, "textCubeName", {100, 30}, {0, -48});
    // The caption takes no pointer hits, so a click on it is left to the slot's button.
    slot->textCubeName->raycastTarget = false;
    slot->textCubeName->fontSize = 16;
}

void BuildSandboxPlayer(GameObject& root) {
    root.SetTag(TagKey::Player);
    auto* capsule = root.AddComponent<platform::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.6f;
    // A height of 1.6 centred at 0.8 puts the bottom of the capsule at the object's origin, so
    // positioning the object positions its feet.
    capsule->center = {0, 0.8f, 0};
    auto* body = root.AddComponent<platform::Rigidbody>();
    // Gravity must act on the body because the manager spawns it above the ground and lets it
    // drop.
    body->isKinematic = false;
    body->useGravity = true;
    auto* player = root.AddComponent<SandboxPlayer>();
    GameObject* range = GameObject::Create("atkRange", &root.transform());
    // The attack point is a child, so it turns with the body and stays one unit ahead at mid
    // height.
    range->transform().SetLocalPosition({0, 0.8f, 1});
    player->atkRange = &range->transform();
}

void BuildSandboxDummy(GameObject& root) {
    root.SetTag(TagKey::SandboxDummy);
    auto* capsule = root.AddComponent<platform::CapsuleCollider>();
    // As a trigger the capsule reports overlaps without blocking bodies; movement comes from the
    // agent instead. The agent is added before SandboxDummy, whose Awake looks for it.
    capsule->isTrigger = true;
    capsule->radius = 0.4f;
    capsule->height = 1.6f;
    capsule->center = {0, 0.8f, 0};
    root.AddComponent<platform::NavMeshAgent>();
    root.AddComponent<SandboxDummy>();
}

void BuildSandboxScene(platform::Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition(kCameraStart);
    // Aiming at the origin makes the first orbit pivot the origin, since the pivot distance is the
    // camera's distance from there.
    cameraObject->transform().LookAt({});
    cameraObject->AddComponent<platform::Camera>();
    auto* camera = cameraObject->AddComponent<SandboxCameraController>();
    // The placement ray uses this as its layer mask, so cubes on any layer can be hit.
    camera->editCubeLayer = platform::Physics::kAllLayers;

    GameObject* container = GameObject::Create("CubeContainer");
    container->AddComponent<CubeContainer>();
    container->AddComponent<platform::NavMeshSurface>();

    GameObject* canvas = GameObject::Create("Canvas");
    widgets::Stretch(widgets::AddRect(*canvas, {0, 0}));
    canvas->AddComponent<platform::Canvas>();

    auto* manager = GameObject::Create("SandboxManager")->AddComponent<SandboxManager>();
    // These two values must be set before the manager reaches its Init state, which builds the
    // default map from them.
    manager->DefaultMapSize = kDefaultMapSize;
    manager->defaultCubeKey = kDefaultCubeKey;

    GameObject& top = widgets::AddChild(*canvas, "guidePanel", {520, 460});
    auto* topRect = top.GetComponent<platform::RectTransform>();
    // Anchors and pivot share the top left corner, so the offset below leaves a margin of 16 from
    // both edges at any screen size.
    topRect->anchorMin = topRect->anchorMax = topRect->pivot = {0, 1};
    topRect->SetAnchoredPosition({16, -16});
    // In the 460 high panel the label covers 190 to 230 measured from the centre and the guide
    // covers -230 to 190, so they meet without overlapping.
    manager->textMode = widgets::AddLabel(top, "textMode", {520, 40}, {0, 210});
    // With the target off, the label does not count as a control under the pointer and cubes
    // behind it can still be reached.
    manager->textMode->raycastTarget = false;
    GameObject& guide = widgets::AddChild(top, "textGuide", {520, 420}, {0, -20});
    manager->textGuide = guide.AddComponent<platform::Text>();
    manager->textGuide->fontSize = 18;
    // The guide text is its own button, so a click on it toggles between the full list and the
    // header line.
    guide.AddComponent<platform::Button>()->onClick.AddListener([live = platform::MakeHandle(manager)] {
        if (SandboxManager* m = live.Get())
            m->ShowGuide();
    });

    GameObject& palette = widgets::AddChild(*canvas, "CubeSlotController", {kSlotSize.x, kSlotSize.y});
    auto* paletteRect = palette.GetComponent<platform::RectTransform>();
    // The palette hangs from the middle of the bottom edge, which leaves room for further slot
    // rows, as these fill upward.
    paletteRect->anchorMin = paletteRect->anchorMax = {0.5f, 0};
    paletteRect->pivot = {0.5f, 0};
    paletteRect->SetAnchoredPosition({0, 16});
    auto* slots = palette.AddComponent<CubeSlotController>();
    GameObject& slotContainer = widgets::AddChild(palette, "slotContainer", {kSlotSize.x, kSlotSize.y});
    // Without this container the palette makes no slots at all.
    slots->slotContainer = &slotContainer.transform();
}

}  // namespace

void RegisterSandboxEditorContent() {
    // The names must match those requested from the "Prefab" group by the palette, SpawnPlayer and
    // SpawnDummy.
    platform::Templates::Register("CubeSlot", BuildCubeSlot);
    platform::Templates::Register("SandboxPlayer", BuildSandboxPlayer);
    platform::Templates::Register("SandboxDummy", BuildSandboxDummy);
    platform::SceneManager::Register(kSandboxScene, &BuildSandboxScene);
}

}  // namespace tqv
