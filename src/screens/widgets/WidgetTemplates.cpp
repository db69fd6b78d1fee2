/*
 * Builds the small widgets in code and registers each builder under a template name. A builder
 * sizes the root, adds components and children, and wires the parts the component's code expects.
 * Some links rest on names and times instead of pointers: the "Fill" child, the animation states
 * and the hiding event must match what the widget classes look for.
 */
#include "screens/widgets/WidgetTemplates.h"

#include "framework/TemplateWidgets.h"
#include "framework/UITweenScale.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/widgets/ChatBalloon.h"
#include "screens/widgets/GaugeBarNew.h"
#include "screens/widgets/UIAlertMobSkillPopup.h"
#include "screens/widgets/UIMobInfo.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddChild;
using widgets::AddLabel;
using widgets::AddRect;

// Length of both alert clips and also the time of the hiding event, so the alert vanishes just as
// its closing clip ends.
constexpr float kAlertFadeSeconds = 0.25f;

// A slider whose "Fill" child carries the bar's colour.
GaugeBarNew* AddGaugeBar(GameObject& parent, const std::string& name, platform::Vector2 size,
                         platform::Vector2 position) {
    GameObject& object = widgets::AddGauge(parent, name, size, position)->gameObject();
    AddChild(object, "Fill", size).AddComponent<platform::Image>()->color = {0.85f, 0.2f, 0.2f, 1};
    // The gauge field stays unset; GaugeBarNew finds the slider on its own object at first use.
    return object.AddComponent<GaugeBarNew>();
}

void BuildGaugeBar(GameObject& root) {
    AddRect(root, {300, 24});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    root.AddComponent<platform::Slider>()->interactable = false;
    // The name must stay "Fill", as SetGaugeBarColor searches for it below the slider.
    AddChild(root, "Fill", {300, 24}).AddComponent<platform::Image>()->color = {0.85f, 0.2f, 0.2f, 1};
    root.AddComponent<GaugeBarNew>();
}

void BuildMobInfo(GameObject& root) {
    AddRect(root, {320, 60});
    auto* info = root.AddComponent<UIMobInfo>();
    // The visible parts hang under a child, so UIMobInfo::Show can hide them while the root, which
    // carries the component, is left active.
    GameObject& body = AddChild(root, "rootObj", {320, 60});
    info->rootObj = &body;
    info->hpGauge = AddGaugeBar(body, "hpGauge", {300, 24}, {0, 0});
}

// Scene assets enable it; it scales in from nothing.
void BuildChatBalloon(GameObject& root) {
    AddRect(root, {320, 120});
    root.AddComponent<platform::Image>()->color = widgets::kPanelColor;
    auto* tween = root.AddComponent<UITweenScale>();
    // The balloon reads this duration for its waits too: 0.2 s in, 2 s of the default stay and 0.2
    // s out make about 2.4 s in all.
    tween->duration = 0.2f;
    auto* balloon = root.AddComponent<ChatBalloon>();
    balloon->Tween = tween;
    AddLabel(root, "text", {300, 100});
}

// Saved active, so that it wakes (and hides itself) when it is made.
void BuildAlertMobSkill(GameObject& root) {
    AddRect(root, {900, 120});
    root.AddComponent<platform::Image>()->color = {0.6f, 0.1f, 0.1f, 0.85f};
    auto* anim = root.AddComponent<platform::Animator>();
    anim->AddClip({UIAlertMobSkillPopup::kOnState, kAlertFadeSeconds, false, "", {}});
    // This event is what deactivates the alert after closing; without it the alert would stay
    // active in its closed state.
    anim->AddClip({UIAlertMobSkillPopup::kOffState,
                   kAlertFadeSeconds,
                   false,
                   "",
                   {{kAlertFadeSeconds, UIAlertMobSkillPopup::kHiddenEvent}}});
    auto* alert = root.AddComponent<UIAlertMobSkillPopup>();
    alert->Hierarchy = UIhierarchy::Pop;
    alert->isCloseByBackButton = false;
    alert->textMsg = AddLabel(root, "textMsg", {860, 100});
}

}  // namespace

void RegisterWidgetTemplates() {
    platform::Templates::Register("GaugeBarNew", BuildGaugeBar);
    platform::Templates::Register("UIMobInfo", BuildMobInfo);
    platform::Templates::Register("ChatBalloon", BuildChatBalloon);
    platform::Templates::Register("UIAlertMobSkillPopup", BuildAlertMobSkill);
}

}  // namespace tqv
