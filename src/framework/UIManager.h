#pragma once
// Owner of every screen: a registry of screens by class name (each created once from the template
// named after its class and then reused), the back-button stack of open screens, and the two screen
// parents (one per scene, one that survives scene loads) with their four layers. The Escape key
// (the device back key) becomes a back request to the top shown screen.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/MBSingletonBase.h"
#include "framework/UIBase.h"
#include "framework/UIPlacement.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class DummyLobbyMainPanel;

class UIManager : public MBSingletonBase<UIManager> {
public:
    using UIType = tqv::UIType;
    using UIhierarchy = tqv::UIhierarchy;

    static constexpr const char* kBaseParentTemplate = "UIParent";

    // Builds T from its template under its parent and layer, last among its siblings, and
    // registers it; none (logged) when there is no template.
    template <typename T>
    T* CreateUI();
    // Drops destroyed screens from the registry, then whether T is registered.
    template <typename T>
    bool IsExist();
    // The registered T, else a new one; pushed on the back-button stack when it takes part in it
    // and is not there yet, whether or not it is opened afterwards.
    template <typename T>
    T* GetUI(UIBase* prevUI = nullptr);
    template <typename T>
    T* OpenUI();
    template <typename T>
    T* CloseUI();
    // Whether a T is on the back-button stack (shown or not).
    template <typename T>
    bool IsOpen() const;

    // Empties the registry and hides the parent template. Runs in full on every call.
    void Initialize() override;
    // The layer transform, building the parent of that type first when it is missing.
    platform::Transform* GetParent(UIType type, UIhierarchy hierarchy);
    void CreateParent(UIType type);
    // The template of a screen parent; the "UIParent" template of the template group unless set.
    void SetBaseParent(platform::GameObject* baseParent);

    static void RegistUI(const std::string& key, UIBase* screen);
    static void UnregistUI(const std::string& key);
    static void RemoveUI(UIBase* screen);
    // Takes the screen's entry off the back-button stack, wherever it lies; nothing when absent.
    static void PopUI(const UIBase* screen);
    static int GetUIStackCount();
    // Sends the back request to the top shown screen of the stack, dropping hidden or destroyed
    // entries above it; the bottom entry is never popped by it, and gets the request when hidden.
    static void RequestClose();
    static void ResponseClose();
    // Back requests until one screen is left, or until a request leaves the stack unchanged.
    static void CloseAllUI();
    // Closes the screens above the bottom one, then opens the screens named by the non-empty
    // '/'-separated parts of the path, in order.
    void GoTo(const std::string& path);

    // The main scene's entry panel while one is registered.
    template <typename Panel = DummyLobbyMainPanel>
    static Panel* GetDummyLobbyMainPanel() {
        return dynamic_cast<Panel*>(Instance().dummyLobbyMainPanel_.Get());
    }
    static void RegistDummyLobbyMainPanel(platform::Component* panel);
    static void UnregistDummyLobbyMainPanel();

    void Update() override;

private:
    static constexpr int kMaxStackPasses = 1000;

    void PurgeDestroyed();
    bool IsRegistered(const std::string& key);
    // The copy of the screen template under its parent and layer, last among its siblings.
    platform::GameObject* InstantiateScreen(const UIBase& prototype);
    void PushOnStack(UIBase* screen);
    platform::GameObject* BaseParentTemplate();
    static void LogMissingTemplate(const std::string& name);

    platform::Handle<UIBase> currentUI_;
    std::map<std::string, platform::Handle<UIBase>> uiDiction_;
    std::vector<platform::Handle<UIBase>> uiDictionStack_;
    platform::Handle<platform::Component> dummyLobbyMainPanel_;
    platform::Handle<platform::GameObject> baseParent_;
    std::map<UIType, platform::Handle<platform::GameObject>> uiObject_;
    std::map<UIType, std::map<UIhierarchy, platform::Transform*>> uiParent_;
};

template <typename T>
T* UIManager::CreateUI() {
    const std::string name = TypeName<T>();
    T* prototype = AssetManager::Instance().GetAsset<T>(AssetKey::TemplateKey, name);
    if (!prototype) {
        LogMissingTemplate(name);
        return nullptr;
    }
    platform::GameObject* copy = InstantiateScreen(*prototype);
    T* screen = copy ? copy->GetComponent<T>() : nullptr;
    if (screen)
        RegistUI(name, screen);
    return screen;
}

template <typename T>
bool UIManager::IsExist() {
    PurgeDestroyed();
    return uiDiction_.contains(TypeName<T>());
}

template <typename T>
T* UIManager::GetUI(UIBase*) {
    T* screen = IsExist<T>() ? dynamic_cast<T*>(uiDiction_[TypeName<T>()].Get()) : CreateUI<T>();
    if (screen)
        PushOnStack(screen);
    return screen;
}

template <typename T>
T* UIManager::OpenUI() {
    T* screen = GetUI<T>();
    if (screen)
        screen->Open();
    return screen;
}

template <typename T>
T* UIManager::CloseUI() {
    T* screen = GetUI<T>();
    if (screen)
        screen->Close();
    return screen;
}

template <typename T>
bool UIManager::IsOpen() const {
    return std::any_of(
        uiDictionStack_.begin(), uiDictionStack_.end(),
        [](const platform::Handle<UIBase>& entry) { return dynamic_cast<T*>(entry.Get()) != nullptr; });
}

}  // namespace tqv
