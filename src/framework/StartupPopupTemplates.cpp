/*
 * Builds the widget trees of five start-up and login popups and registers each builder under its
 * popup's class name. A builder first runs AddScreen, which hides the root and adds the popup
 * component, then hangs labels, inputs and buttons under it. Buttons reach the popup through the
 * method pointer given to AddButton, while widgets the popup itself has to reach are stored in its
 * public fields.
 */
#include "framework/StartupPopupTemplates.h"

#include "framework/TemplateWidgets.h"
#include "framework/UIAccountConnectPopup.h"
#include "framework/UILoginPopup.h"
#include "framework/UIPasswordInput.h"
#include "framework/UIPrivacyPopup.h"
#include "framework/UIUpdatePopup.h"
#include "platform/Templates.h"

namespace tqv {
namespace {

using platform::GameObject;
using namespace widgets;

// AddButton keeps the caption in a child named "text", so the search goes by that name. A missing
// child gives null, which UIAccountConnectPopup skips when it sets its labels.
platform::Text* CaptionOf(platform::Button& button) {
    platform::Transform* caption = button.transform().Find("text");
    return caption ? caption->gameObject().GetComponent<platform::Text>() : nullptr;
}

void BuildUIUpdatePopup(GameObject& root) {
    // The last two arguments are dontDestroy and closeByBackButton: the popup is not kept across
    // scene loads, and it takes part in the back-button stack.
    auto& popup = AddScreen<UIUpdatePopup>(root, {720, 480}, UIhierarchy::Pop, false, true);
    AddLabel(root, "textDesc", {640, 240}, {0, 80},
             "A new version of the game is available.\nPlease update.");
    AddButton(root, "btnUpdate", popup, &UIUpdatePopup::GoToUpdate, "Update", {0, -160});
}

void BuildUIPrivacyPopup(GameObject& root) {
    auto& popup = AddScreen<UIPrivacyPopup>(root, {720, 720}, UIhierarchy::Pop, false, true);
    AddLabel(root, "textDesc", {640, 200}, {0, 220}, "Please read and agree to the terms to continue.");
    AddButton(root, "btnPP", popup, &UIPrivacyPopup::OnClickPP, "Privacy Policy", {-140, 60});
    AddButton(root, "btnToS", popup, &UIPrivacyPopup::OnClickToS, "Terms of Service", {140, 60});
    // AddToggle binds no method, unlike AddButton, so the popup is given the toggle itself to
    // consult.
    popup.toggleConfirm = AddToggle(root, "toggleConfirm", "I agree", {0, -80});
    AddButton(root, "btnConfirm", popup, &UIPrivacyPopup::OnClickConfirm, "Confirm", {0, -240});
}

void BuildUIAccountConnectPopup(GameObject& root) {
    auto& popup = AddScreen<UIAccountConnectPopup>(root, {720, 480}, UIhierarchy::Pop, false, true);
    // The prompt and both captions start empty because Build fills them in through the three
    // pointers stored here.
    popup.textDesc = AddLabel(root, "textDesc", {640, 240}, {0, 80});
    popup.cancelButtonDesc = CaptionOf(
        *AddButton(root, "btnCancel", popup, &UIAccountConnectPopup::OnClieckCancel, "", {-140, -160}));
    popup.okButtonDesc =
        CaptionOf(*AddButton(root, "btnOk", popup, &UIAccountConnectPopup::OnClickOk, "", {140, -160}));
}

void BuildUILoginPopup(GameObject& root) {
    auto& popup = AddScreen<UILoginPopup>(root, {720, 600}, UIhierarchy::Pop, false, true);
    popup.textId = AddInput(root, "textId", {0, 140});
    popup.textPassword = AddInput(root, "textPassword", {0, 20});
    // AddInput makes a plain field, so masking is switched on afterwards.
    popup.textPassword->masked = true;
    AddButton(root, "btnLogin", popup, &UILoginPopup::OnClick, "Login", {0, -180});
}

void BuildUIPasswordInput(GameObject& root) {
    auto& popup = AddScreen<UIPasswordInput>(root, {720, 400}, UIhierarchy::Pop, false, true);
    popup.textPassword = AddInput(root, "textPassword", {0, 60});
    popup.textPassword->masked = true;
    AddButton(root, "btnOk", popup, &UIPasswordInput::OnClick, "OK", {0, -120});
}

}  // namespace

void RegisterStartupPopupTemplates() {
    platform::Templates::Register("UIUpdatePopup", BuildUIUpdatePopup);
    platform::Templates::Register("UIPrivacyPopup", BuildUIPrivacyPopup);
    platform::Templates::Register("UIAccountConnectPopup", BuildUIAccountConnectPopup);
    platform::Templates::Register("UILoginPopup", BuildUILoginPopup);
    platform::Templates::Register("UIPasswordInput", BuildUIPasswordInput);
}

}  // namespace tqv
