#pragma once
// Base of managers that are scene components. Instance finds a live T in the loaded scenes (kept
// only as long as its scene), else builds the template named after T from the "Template" group,
// else creates an empty object with a T; a built or created instance survives scene loads. The
// first instance joins the reset registry, which forgets it (the engine's reset destroys it).
#include <string>

#include "base/ResetRegistry.h"
#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace tqv {

// Implemented by the asset manager; kept apart so this header stays light.
platform::GameObject* InstantiateSingletonTemplate(const std::string& name);
platform::Component* FindComponentInLoadedScenes(bool (*matches)(platform::Component*));

template <typename T>
class MBSingletonBase : public platform::Component {
public:
    static T& Instance() {
        if (T* cached = instance_.Get())
            return *cached;
        base::ResetRegistry::Join(base::ResetStage::Game, std::string(QualifiedTypeName<T>()),
                                  [] { instance_ = {}; });
        if (auto* found = FindComponentInLoadedScenes(
                [](platform::Component* c) { return dynamic_cast<T*>(c) != nullptr; })) {
            instance_ = platform::Handle<T>(static_cast<T*>(found));
            return *instance_;
        }
        const std::string name = TypeName<T>();
        T* component = nullptr;
        if (platform::GameObject* built = InstantiateSingletonTemplate(name)) {
            built->SetName(name);
            component = built->GetComponent<T>();
            if (!component)
                component = built->template AddComponent<T>();
        } else {
            component = platform::GameObject::Create(name)->template AddComponent<T>();
        }
        platform::DontDestroyOnLoad(&component->gameObject());
        instance_ = platform::Handle<T>(component);
        return *component;
    }
    // True while a live instance exists (Instance would not create one).
    static bool Exists() { return static_cast<bool>(instance_); }

    bool IsInitialized() const { return isInitialized_; }
    virtual void Initialize() {
        if (!isInitialized_)
            isInitialized_ = true;
    }

private:
    static inline platform::Handle<T> instance_;
    bool isInitialized_ = false;
};

}  // namespace tqv
