// The two look-ups MBSingletonBase needs: a manager placed in a loaded scene, or its template.
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/MBSingletonBase.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"

namespace tqv {
platform::GameObject* InstantiateSingletonTemplate(const std::string& name) {
    // Before the template group is loaded (the first scene, most tests) there is nothing to build
    // from, and that is no error.
    if (!AssetManager::HasInstance() || !AssetManager::Instance().IsLoaded(AssetKey::TemplateKey))
        return nullptr;
    auto* prototype = AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::TemplateKey, name);
    if (!prototype)
        return nullptr;
    return platform::Instantiate(*prototype);
}

platform::Component* FindComponentInLoadedScenes(bool (*matches)(platform::Component*)) {
    for (platform::Scene* scene : platform::SceneManager::LoadedScenes()) {
        for (platform::GameObject* root : scene->RootObjects()) {
            for (auto* component : root->GetComponentsInChildren<platform::Component>(true))
                if (component->IsAlive() && component->gameObject().IsAlive() && matches(component))
                    return component;
        }
    }
    return nullptr;
}

}  // namespace tqv
