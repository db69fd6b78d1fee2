#include "framework/UIManager.h"

#include <sstream>

#include "framework/Log.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Templates.h"
#include "platform/Transform.h"

namespace tqv {
namespace {

constexpr const char* kEndlessLoopError = "uiDictionStack 에서 무한루프 돔, 마지막 ui이름";

bool IsShown(const platform::Handle<UIBase>& entry) {
    UIBase* screen = entry.Get();
    return screen && screen->gameObject().ActiveInHierarchy();
}

}  // namespace

void UIManager::Initialize() {
    uiDiction_.clear();
    if (platform::GameObject* baseParent = baseParent_.Get())
        baseParent->SetActive(false);
}

void UIManager::SetBaseParent(platform::GameObject* baseParent) {
    baseParent_ = platform::Handle(baseParent);
}

platform::GameObject* UIManager::BaseParentTemplate() {
    if (!baseParent_)
        baseParent_ = platform::Handle(AssetManager::Instance().GetAsset<platform::GameObject>(
            AssetKey::TemplateKey, kBaseParentTemplate));
    return baseParent_.Get();
}

platform::Transform* UIManager::GetParent(UIType type, UIhierarchy hierarchy) {
    auto parent = uiObject_.find(type);
    if (parent == uiObject_.end() || !parent->second)
        CreateParent(type);
    auto layers = uiParent_.find(type);
    if (layers == uiParent_.end())
        return nullptr;
    auto layer = layers->second.find(hierarchy);
    return layer == layers->second.end() ? nullptr : layer->second;
}

void UIManager::CreateParent(UIType type) {
    uiObject_.erase(type);
    uiParent_.erase(type);
    platform::GameObject* baseParent = BaseParentTemplate();
    if (!baseParent) {
        LogMissingTemplate(kBaseParentTemplate);
        return;
    }
    platform::GameObject* parent = platform::Instantiate(*baseParent);
    if (!parent) {
        LogMissingTemplate(kBaseParentTemplate);
        return;
    }
    parent->SetActive(true);
    parent->SetName(UITypeName(type) + "_Parent");
    if (type == UIType::DontDestroy) {
        if (auto* canvas = parent->GetComponent<platform::Canvas>())
            canvas->sortingOrder = 1;
        platform::DontDestroyOnLoad(parent);
    }
    std::map<UIhierarchy, platform::Transform*> layers;
    for (UIhierarchy hierarchy : kAllUIhierarchies) {
        if (platform::Transform* layer = parent->transform().Find(UIhierarchyName(hierarchy)))
            layers[hierarchy] = layer;
    }
    uiObject_[type] = platform::Handle(parent);
    uiParent_[type] = std::move(layers);
}

platform::GameObject* UIManager::InstantiateScreen(const UIBase& prototype) {
    const UIType type = prototype.DontDestroy ? UIType::DontDestroy : UIType::Scene;
    platform::Transform* parent = GetParent(type, prototype.Hierarchy);
    platform::GameObject* copy = platform::Instantiate(prototype.gameObject(), parent);
    if (copy)
        copy->transform().SetAsLastSibling();
    return copy;
}

void UIManager::LogMissingTemplate(const std::string& name) {
    Log::Error("[UI] : can't find target ui : '" + name);
}

void UIManager::PurgeDestroyed() {
    std::erase_if(uiDiction_, [](const auto& entry) { return !entry.second; });
}

bool UIManager::IsRegistered(const std::string& key) {
    PurgeDestroyed();
    return uiDiction_.contains(key);
}

void UIManager::PushOnStack(UIBase* screen) {
    if (!screen->isCloseByBackButton)
        return;
    platform::Handle<UIBase> entry(screen);
    if (std::find(uiDictionStack_.begin(), uiDictionStack_.end(), entry) != uiDictionStack_.end())
        return;
    uiDictionStack_.push_back(entry);
}

void UIManager::RegistUI(const std::string& key, UIBase* screen) {
    Instance().uiDiction_.try_emplace(key, platform::Handle<UIBase>(screen));
}

void UIManager::UnregistUI(const std::string& key) {
    Instance().uiDiction_.erase(key);
}

void UIManager::RemoveUI(UIBase* screen) {
    if (screen)
        screen->Close();
}

void UIManager::PopUI(const UIBase* screen) {
    auto& stack = Instance().uiDictionStack_;
    const auto entry =
        std::find_if(stack.rbegin(), stack.rend(),
                     [screen](const platform::Handle<UIBase>& held) { return held.Get() == screen; });
    if (entry != stack.rend())
        stack.erase(std::next(entry).base());
}

int UIManager::GetUIStackCount() {
    return static_cast<int>(Instance().uiDictionStack_.size());
}

void UIManager::RequestClose() {
    UIManager& self = Instance();
    if (UIBase* pending = self.currentUI_.Get()) {
        pending->OnClickBackButton();
        return;
    }
    auto& stack = self.uiDictionStack_;
    self.currentUI_.Reset();
    int pass = 0;
    while (!stack.empty()) {
        if (++pass >= kMaxStackPasses)
            break;
        platform::Handle<UIBase> top = stack.back();
        const bool onlyEntry = stack.size() == 1;
        if (!onlyEntry)
            stack.pop_back();
        if (IsShown(top)) {
            self.currentUI_ = top;
            break;
        }
        // The bottom entry is never popped by the back key: looking at a hidden one again could
        // only run into the pass guard, so it takes the request at once. A destroyed one is
        // dropped.
        if (onlyEntry) {
            if (!top) {
                stack.pop_back();
                return;
            }
            self.currentUI_ = top;
            break;
        }
    }
    if (pass >= kMaxStackPasses) {
        std::string lastName = stack.empty() || !stack.back() ? "" : stack.back()->gameObject().Name();
        Log::Error(kEndlessLoopError, lastName);
    }
    UIBase* current = self.currentUI_.Get();
    if (!current)
        return;
    current->OnRequestClickBackbutton([] { ResponseClose(); });
}

void UIManager::ResponseClose() {
    Instance().currentUI_.Reset();
}

void UIManager::CloseAllUI() {
    auto& stack = Instance().uiDictionStack_;
    while (stack.size() > 1) {
        const size_t before = stack.size();
        RequestClose();
        if (stack.size() == before)
            break;
    }
}

void UIManager::GoTo(const std::string& path) {
    auto& stack = uiDictionStack_;
    for (int pass = 1; pass < kMaxStackPasses && stack.size() >= 2; ++pass) {
        platform::Handle<UIBase> top = stack.back();
        if (UIBase* screen = top.Get(); screen && screen->IsOpen())
            screen->Close();
        // A hidden or destroyed entry, or one that did not leave the stack on Close, is dropped.
        if (stack.size() >= 2 && stack.back() == top)
            stack.pop_back();
    }
    if (stack.size() >= 2)
        Log::Error(kEndlessLoopError, stack.back() ? stack.back()->gameObject().Name() : "");

    std::istringstream parts(path);
    std::string name;
    while (std::getline(parts, name, '/')) {
        if (name.empty())
            continue;
        if (!IsRegistered(name)) {
            UIBase* prototype = AssetManager::Instance().GetAsset<UIBase>(AssetKey::TemplateKey, name);
            if (!prototype) {
                LogMissingTemplate(name);
                continue;
            }
            platform::GameObject* copy = InstantiateScreen(*prototype);
            UIBase* created = copy ? copy->GetComponent<UIBase>() : nullptr;
            if (!created)
                continue;
            RegistUI(name, created);
        }
        UIBase* screen = uiDiction_[name].Get();
        PushOnStack(screen);
        screen->Open();
    }
}

void UIManager::RegistDummyLobbyMainPanel(platform::Component* panel) {
    Instance().dummyLobbyMainPanel_ = platform::Handle<platform::Component>(panel);
}

void UIManager::UnregistDummyLobbyMainPanel() {
    Instance().dummyLobbyMainPanel_.Reset();
}

void UIManager::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape))
        RequestClose();
}

}  // namespace tqv
