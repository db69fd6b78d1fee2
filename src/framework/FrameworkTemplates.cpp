#include "framework/FrameworkTemplates.h"

#include <string>

#include "framework/UIDecisionPopup.h"
#include "framework/UIManager.h"
#include "framework/UISingleStageClearToast.h"
#include "framework/UIToast.h"
#include "framework/UIWarning.h"
#include "framework/UIWarning_nobtn.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"

namespace tqv {
namespace {

using platform::GameObject;

platform::RectTransform& AddRect(GameObject& object, platform::Vector2 size) {
    auto* rect = object.AddComponent<platform::RectTransform>();
    rect->sizeDelta = size;
    return *rect;
}

void Stretch(platform::RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

GameObject& AddChild(GameObject& parent, const std::string& name, platform::Vector2 size) {
    GameObject* child = GameObject::Create(name, &parent.transform());
    AddRect(*child, size);
    return *child;
}

platform::Text* AddLabel(GameObject& parent, const std::string& name, platform::Vector2 size) {
    return AddChild(parent, name, size).AddComponent<platform::Text>();
}

template <typename Screen>
platform::Button* AddButton(GameObject& parent, const std::string& name, Screen& screen,
                            void (Screen::*onClick)()) {
    GameObject& object = AddChild(parent, name, {240, 90});
    object.AddComponent<platform::Image>();
    auto* button = object.AddComponent<platform::Button>();
    button->onClick.AddListener([target = platform::Handle<Screen>(&screen), onClick] {
        if (Screen* live = target.Get())
            (live->*onClick)();
    });
    AddLabel(object, "text", {240, 90});
    return button;
}

// Screens are saved hidden: they wake (and take their components) on their first Open.
template <typename Screen>
Screen& AddScreen(GameObject& root, platform::Vector2 size, UIhierarchy hierarchy, bool dontDestroy,
                  bool closeByBackButton) {
    root.SetActive(false);
    AddRect(root, size);
    auto* screen = root.AddComponent<Screen>();
    screen->Hierarchy = hierarchy;
    screen->DontDestroy = dontDestroy;
    screen->isCloseByBackButton = closeByBackButton;
    return *screen;
}

void BuildUIParent(GameObject& root) {
    Stretch(AddRect(root, {0, 0}));
    root.AddComponent<platform::Canvas>();
    for (UIhierarchy hierarchy : kAllUIhierarchies) {
        GameObject& layer = AddChild(root, UIhierarchyName(hierarchy), {0, 0});
        Stretch(*layer.GetComponent<platform::RectTransform>());
    }
}

// Toasts stay out of the back-button stack: they never leave it by themselves, and the banner's
// own Close would pop whatever screen is on top.
void BuildUIToast(GameObject& root) {
    auto& toast = AddScreen<UIToast>(root, {640, 120}, UIhierarchy::Pop, true, false);
    root.AddComponent<platform::Animator>();
    root.AddComponent<platform::Image>();
    toast.textDesc = AddLabel(root, "textDesc", {600, 100});
}

void BuildUIWarning(GameObject& root) {
    auto& warning = AddScreen<UIWarning>(root, {720, 480}, UIhierarchy::Pop, true, true);
    root.AddComponent<platform::Image>();
    warning.textMsg = AddLabel(root, "textMsg", {640, 300});
    AddButton<UIBase>(root, "btnOk", warning, &UIBase::Close);
}

void BuildUIWarningNoButton(GameObject& root) {
    auto& warning = AddScreen<UIWarning_nobtn>(root, {720, 360}, UIhierarchy::Pop, true, true);
    root.AddComponent<platform::Image>();
    warning.textMsg = AddLabel(root, "textMsg", {640, 300});
}

void BuildUIDecisionPopup(GameObject& root) {
    auto& popup = AddScreen<UIDecisionPopup>(root, {720, 480}, UIhierarchy::Pop, false, true);
    root.AddComponent<platform::Image>();
    popup.textDesc = AddLabel(root, "textDesc", {640, 300});
    AddButton<UIDecisionPopup>(root, "btnOk", popup, &UIDecisionPopup::OnClickOk);
    AddButton<UIBase>(root, "btnCancel", popup, &UIBase::Close);
}

void BuildUISingleStageClearToast(GameObject& root) {
    AddScreen<UISingleStageClearToast>(root, {720, 200}, UIhierarchy::High, false, false);
    root.AddComponent<platform::Image>();
}

}  // namespace

void RegisterFrameworkTemplates() {
    platform::Templates::Register(UIManager::kBaseParentTemplate, BuildUIParent);
    platform::Templates::Register("UIToast", BuildUIToast);
    platform::Templates::Register("UIWarning", BuildUIWarning);
    platform::Templates::Register("UIWarning_nobtn", BuildUIWarningNoButton);
    platform::Templates::Register("UIDecisionPopup", BuildUIDecisionPopup);
    platform::Templates::Register("UISingleStageClearToast", BuildUISingleStageClearToast);
}

}  // namespace tqv
