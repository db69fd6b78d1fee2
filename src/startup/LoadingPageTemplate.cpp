/*
 * Creates the page's widgets under root and wires them into the fields of a LoadingPage component.
 * The component is added before them, because the fields and the button's click handler need it.
 */
#include "startup/LoadingPageTemplate.h"

#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "startup/LoadingPage.h"

namespace tqv {

void BuildLoadingPage(platform::GameObject& root) {
    using namespace widgets;
    Stretch(AddRect(root, {0, 0}));
    root.AddComponent<platform::Image>()->color = platform::Color{0.08f, 0.09f, 0.12f, 1};
    auto* page = root.AddComponent<LoadingPage>();

    page->textVersion = AddLabel(root, "textVersion", {680, 40}, {0, 600});
    page->environment = AddLabel(root, "environment", {680, 40}, {0, 560}, "production");
    page->textInfo = AddLabel(root, "textInfo", {680, 320}, {0, 120});
    page->textLoading = AddLabel(root, "textLoading", {680, 60}, {0, -420});

    platform::GameObject& slider = AddChild(root, "loadingSlider", {640, 32}, {0, -480});
    slider.AddComponent<platform::Image>();
    page->loadingSlider = slider.AddComponent<platform::Slider>();
    // The player cannot drag the bar; LoadingPage::SetProgress moves it.
    page->loadingSlider->interactable = false;

    // The field takes the button's object, not the component, because the page shows and hides it
    // with SetActive.
    page->btnOk = &AddButton(root, "btnOk", *page, &LoadingPage::OnClickOk, "OK", {0, -300})->gameObject();
}

}  // namespace tqv
