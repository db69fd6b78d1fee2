/*
 * Builds the widget trees of the evolve page, its rows and its tooltip, and registers them by name
 * together with the page's link and the autoplay chore. Each builder adds the component, creates
 * the children and stores their pointers in its fields, which the component's own methods fill
 * later. The child names matter too, since EvolveChore finds the list, the buttons and the red
 * dots through them.
 */
#include "screens/evolve/EvolveScreens.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayEvolvePage.h"
#include "framework/TemplateWidgets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/evolve/EvolveChore.h"
#include "screens/evolve/SinglePlayEvolveSlot.h"
#include "screens/evolve/SinglePlayEvolveTooltip.h"
#include "screens/evolve/UISinglePlayEvolvePage.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;

void BuildEvolvePage(GameObject& root) {
    auto& page = widgets::AddScreen<UISinglePlayEvolvePage>(root, {1280, 960}, UIhierarchy::Low, false, true);
    AddLabel(root, "textTitle", {600, 60}, {0, 420}, "EVOLVE");
    // The list is five rows high and uses the same kRowHeight that the page passes to
    // ScrollList::Setup, so both follow a change of the constant.
    GameObject& list = AddChild(root, "ls", {1000, UISinglePlayEvolvePage::kRowHeight * 5}, {0, 0});
    page.ls = list.AddComponent<platform::ScrollList>();
}

// The widgets of one step of a row.
struct StepWidgets {
    platform::Button* button = nullptr;
    platform::Image* icon = nullptr;
    GameObject* activated = nullptr;
    GameObject* disabled = nullptr;
    GameObject* redDot = nullptr;
};

// A step's button with its icon and its owned and locked covers; its red dot sits beside it on the
// row. line is "Normal" or "Add", prefix "normal" or "add".
StepWidgets AddStep(GameObject& row, SinglePlayEvolveSlot& slot, const std::string& line,
                    const std::string& prefix, float x, void (SinglePlayEvolveSlot::*onClick)()) {
    StepWidgets step;
    // With line "Normal" and prefix "normal" the objects become btnNormal, imageNormal,
    // normalActivated, normalDisable and goRedDotNormal. The icon and both covers are children of
    // the button, so hiding the button hides them as well.
    step.button = AddButton(row, "btn" + line, slot, onClick, "", {x, 0});
    GameObject& object = step.button->gameObject();
    step.icon = AddImage(object, "image" + line, {120, 120});
    step.activated = &AddChild(object, prefix + "Activated", {120, 120});
    AddLabel(*step.activated, "text", {120, 30}, {0, -40}, "ON");
    step.disabled = &AddChild(object, prefix + "Disable", {120, 120});
    step.disabled->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
    // The dot is a child of the row, so it has to be switched separately from the button. Its x is
    // the button's plus half the 120-wide icon: -200 gives -140 and 200 gives 260.
    step.redDot = &AddChild(row, "goRedDot" + line, {24, 24}, {x + 60, 50});
    step.redDot->AddComponent<platform::Image>()->color = {0.9f, 0.1f, 0.1f, 1};
    return step;
}

void BuildEvolveSlot(GameObject& root) {
    AddRect(root, {1000, UISinglePlayEvolvePage::kRowHeight});
    auto* slot = root.AddComponent<SinglePlayEvolveSlot>();
    const StepWidgets normal =
        AddStep(root, *slot, "Normal", "normal", -200, &SinglePlayEvolveSlot::OnClickNormal);
    slot->btnNormal = normal.button;
    slot->imageNormal = normal.icon;
    slot->normalActivated = normal.activated;
    slot->normalDisable = normal.disabled;
    slot->goRedDotNormal = normal.redDot;
    const StepWidgets add = AddStep(root, *slot, "Add", "add", 200, &SinglePlayEvolveSlot::OnClickAdd);
    slot->btnAdd = add.button;
    slot->imageAdd = add.icon;
    slot->addActivated = add.activated;
    slot->addDisable = add.disabled;
    slot->goRedDotAdd = add.redDot;
    // The level background and the level text are siblings on the row, so switching levelImage off
    // leaves the text as it is.
    slot->levelImage = &AddChild(root, "levelImage", {100, 40}, {0, 0});
    slot->levelImage->AddComponent<platform::Image>()->color = widgets::kFieldColor;
    slot->textLevel = AddLabel(root, "textLevel", {100, 40}, {0, 0});
}

void BuildEvolveTooltip(GameObject& root) {
    AddRect(root, {460, 300});
    root.AddComponent<platform::Image>()->color = widgets::kPanelColor;
    auto* tooltip = root.AddComponent<SinglePlayEvolveTooltip>();
    tooltip->imageEvolve = AddImage(root, "imageEvolve", {80, 80}, {-170, 90});
    // SinglePlayEvolveTooltip::Build does not touch this picture, so it is the same for every
    // step.
    tooltip->imageEvolve->spriteName = "Evolve_Tooltip";
    tooltip->textName = AddLabel(root, "textName", {320, 40}, {40, 110});
    tooltip->textDesc = AddLabel(root, "textDesc", {420, 80}, {0, 30});
    tooltip->textValue = AddLabel(root, "textValue", {420, 40}, {0, -30});
    tooltip->btnUnlock =
        AddButton(root, "btnUnlock", *tooltip, &SinglePlayEvolveTooltip::OnClickUnlock, "Unlock", {0, -100});
    // The currency icon is a child of the button and appears and disappears with it.
    tooltip->imageCost = AddImage(tooltip->btnUnlock->gameObject(), "imageCost", {30, 30}, {-90, 0});
    tooltip->textUnlockValu = AddLabel(root, "textUnlockValu", {200, 30}, {0, -150});
    // The animator sits on the cost label itself, so the alert trigger fired by an unaffordable
    // unlock acts on that label.
    tooltip->animTextCost = tooltip->textUnlockValu->gameObject().AddComponent<platform::Animator>();
}

}  // namespace

void RegisterEvolveScreens() {
    platform::Templates::Register("UISinglePlayEvolvePage", BuildEvolvePage);
    platform::Templates::Register("SinglePlayEvolveSlot", BuildEvolveSlot);
    platform::Templates::Register("SinglePlayEvolveTooltip", BuildEvolveTooltip);
    ScreenLinks::BindScreen<ISinglePlayEvolvePage, UISinglePlayEvolvePage>();
    AutoPlayChores::Add(EvolveChore::Make());
}

}  // namespace tqv
