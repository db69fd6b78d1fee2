/*
 * Holds the builder functions for the framework's screens and registers them by template name. A
 * builder receives an empty root object, adds the screen component and its child widgets, and
 * stores the label pointers in the screen's public fields, so the screen code has no children to
 * look up. Buttons are bound to a screen instance and a member function at build time. Registering
 * stores the builders without building any object here.
 */
#include "framework/FrameworkTemplates.h"

#include <string>

#include "framework/TemplateWidgets.h"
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
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;
using widgets::Stretch;

// Builds the parent of the screens: a stretched root with a canvas, and below it one stretched
// layer per UIhierarchy value, created in the order of kAllUIhierarchies and named by
// UIhierarchyName.
void BuildUIParent(GameObject& root) {
    Stretch(AddRect(root, {0, 0}));
    root.AddComponent<platform::Canvas>();
    for (UIhierarchy hierarchy : kAllUIhierarchies) {
        GameObject& layer = AddChild(root, UIhierarchyName(hierarchy), {0, 0});
        // AddChild has to give the layer a RectTransform, because the pointer is dereferenced
        // unchecked.
        Stretch(*layer.GetComponent<platform::RectTransform>());
    }
}

// Toasts stay out of the back-button stack: they never leave it by themselves, and the banner's
// own Close would pop whatever screen is on top.
void BuildUIToast(GameObject& root) {
    auto& toast = AddScreen<UIToast>(root, {640, 120}, UIhierarchy::Pop, true, false);
    root.AddComponent<platform::Animator>();
    toast.textDesc = AddLabel(root, "textDesc", {600, 100});
}

void BuildUIWarning(GameObject& root) {
    auto& warning = AddScreen<UIWarning>(root, {720, 480}, UIhierarchy::Pop, true, true);
    warning.textMsg = AddLabel(root, "textMsg", {640, 300}, {0, 60});
    // The button is typed on UIBase because Close is taken from there; the warning adds no handler
    // of its own.
    AddButton<UIBase>(root, "btnOk", warning, &UIBase::Close, "OK", {0, -160});
}

void BuildUIWarningNoButton(GameObject& root) {
    auto& warning = AddScreen<UIWarning_nobtn>(root, {720, 360}, UIhierarchy::Pop, true, true);
    warning.textMsg = AddLabel(root, "textMsg", {640, 300});
}

void BuildUIDecisionPopup(GameObject& root) {
    auto& popup = AddScreen<UIDecisionPopup>(root, {720, 480}, UIhierarchy::Pop, false, true);
    popup.textDesc = AddLabel(root, "textDesc", {640, 300}, {0, 60});
    // Yes and no share the height -160 and sit 140 to either side of the middle. OK goes to the
    // popup's own handler, while Cancel just closes.
    AddButton<UIDecisionPopup>(root, "btnOk", popup, &UIDecisionPopup::OnClickOk, "OK", {140, -160});
    AddButton<UIBase>(root, "btnCancel", popup, &UIBase::Close, "Cancel", {-140, -160});
}

void BuildUISingleStageClearToast(GameObject& root) {
    // No label is wired here, unlike in the other builders.
    AddScreen<UISingleStageClearToast>(root, {720, 200}, UIhierarchy::High, false, false);
}

}  // namespace

void RegisterFrameworkTemplates() {
    // The key comes from UIManager's constant, so the name registered and the name declared there
    // can't drift apart.
    platform::Templates::Register(UIManager::kBaseParentTemplate, BuildUIParent);
    platform::Templates::Register("UIToast", BuildUIToast);
    platform::Templates::Register("UIWarning", BuildUIWarning);
    platform::Templates::Register("UIWarning_nobtn", BuildUIWarningNoButton);
    platform::Templates::Register("UIDecisionPopup", BuildUIDecisionPopup);
    platform::Templates::Register("UISingleStageClearToast", BuildUISingleStageClearToast);
}

}  // namespace tqv
