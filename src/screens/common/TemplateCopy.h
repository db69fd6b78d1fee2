#pragma once
// A copy of a template of the "Template" group under a parent, as its T component.
#include <string>

#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace tqv {

// None when the template is not loaded (the asset manager logs it) or has no T.
template <typename T>
T* InstantiateTemplate(const std::string& templateName, platform::Transform* parent) {
    auto* prototype =
        AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::TemplateKey, templateName);
    platform::GameObject* copy = prototype ? platform::Instantiate(*prototype, parent) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace tqv
