/*
 * Builds the widget trees of the patrol popups and the result slot in code, and registers each
 * builder under its template name. A builder adds the screen component first, then creates the
 * children and stores pointers to them in the component's public fields. RegisterPatrolScreens
 * also binds the popup interfaces to their classes and adds the autoplay chore, so it has to run
 * before anything asks for these screens. Object names matter as well as pointers, because
 * PatrolChore finds popups and buttons by path.
 */
#include "screens/patrol/PatrolScreens.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/IImmediatePatrolPopup.h"
#include "account/links/IPatrolPopup.h"
#include "account/links/IPatrolResultPopup.h"
#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/patrol/PatrolChore.h"
#include "screens/patrol/UIImmediatePatrolPopup.h"
#include "screens/patrol/UIPatrolLandscape.h"
#include "screens/patrol/UIPatrolPopup.h"
#include "screens/patrol/UIPatrolResultPopup.h"
#include "screens/patrol/UIPatrolResultSlot.h"
#include "screens/slots/ResultRewardFaces.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;

// A greyed button that stands in for one that cannot be used now.
GameObject& AddDisabledButton(GameObject& parent, const std::string& name, const std::string& caption,
                              platform::Vector2 position) {
    // Just an image and a label without a click handler, so pressing it does nothing.
    GameObject& object = AddChild(parent, name, {240, 90}, position);
    object.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    AddLabel(object, "text", {240, 90}, {0, 0}, caption);
    return object;
}

void BuildLandscape(GameObject& parent) {
    GameObject& scene = AddChild(parent, "landscape", {900, 260}, {0, 260});
    auto* landscape = scene.AddComponent<UIPatrolLandscape>();
    // Both figures are added without a position; the start positions set below give the landscape
    // x -200 for the character and x 400 for the mob, 600 apart.
    GameObject& hero = AddChild(scene, "skeletonGraphicChar", {120, 160});
    landscape->skeletonGraphicChar = hero.AddComponent<platform::SkeletonAnimation>();
    GameObject& slime = AddChild(scene, "skeletonGraphicMob", {120, 120});
    landscape->skeletonGraphicMob = slime.AddComponent<platform::SkeletonAnimation>();
    landscape->initPosChar = {-200, 0, 0};
    landscape->initPosMob = {400, 0, 0};
    landscape->mobSpeed = 200;
    // Skins, skeleton data and animation are handed over as names; the two animation components
    // are not given any data here.
    landscape->charSkin = "#full_skins/082";
    landscape->mobSkeletonData = "Mob_KingSlime_SkeletonData";
    landscape->mobSkin = "default";
    landscape->attackAnimation = "attack";
}

void BuildPatrolPopup(GameObject& root) {
    auto& popup = widgets::AddScreen<UIPatrolPopup>(root, {1000, 900}, UIhierarchy::Middle, false, true);
    AddLabel(root, "textTitle", {600, 60}, {0, 410}, "PATROL");
    BuildLandscape(root);
    // Labels made without a caption are kept in fields so that the popup can fill them in; the
    // title has a fixed text and needs no field.
    popup.textPatrolTime = AddLabel(root, "textPatrolTime", {600, 40}, {0, 100});
    popup.textGoldPerHour = AddLabel(root, "textGoldPerHour", {400, 40}, {-220, 40});
    popup.textExpPerHour = AddLabel(root, "textExpPerHour", {400, 40}, {220, 40});
    popup.rewardContainer = &AddChild(root, "rewardContainer", {900, 160}, {0, -80}).transform();
    popup.textMaxTime = AddLabel(root, "textMaxTime", {800, 40}, {0, -200});
    // PatrolChore clicks this button by the path UIPatrolPopup/btnGet and takes a hidden one to
    // mean there is nothing to collect, so neither the name nor that meaning can change alone.
    popup.btnGet = &AddButton(root, "btnGet", popup, &UIPatrolPopup::OnClickGetReward, "Collect", {150, -300})
                        ->gameObject();
    // Sits exactly on top of btnGet and differs in colour, not in handler: a click on the grey
    // button also reaches OnClickGetReward, which has to expect it.
    popup.btnGetDisable =
        &AddButton(root, "btnGetDisable", popup, &UIPatrolPopup::OnClickGetReward, "Collect", {150, -300})
             ->gameObject();
    popup.btnGetDisable->GetComponent<platform::Image>()->color = widgets::kFieldColor;
    popup.btnImmediate =
        &AddButton(root, "btnImmediate", popup, &UIPatrolPopup::OnClickImmediate, "Quick", {-150, -300})
             ->gameObject();
    // Shares its place with btnImmediate but has no handler, unlike the grey collect button.
    popup.btnImmediateDisable = &AddDisabledButton(root, "btnImmediateDisable", "Quick", {-150, -300});
    AddButton(root, "btnClose", popup, &UIPatrolPopup::OnClickClose, "Close", {400, 410});
}

void BuildImmediatePatrolPopup(GameObject& root) {
    // Placed in the Pop layer, while the patrol popup it belongs to uses Middle.
    auto& popup = widgets::AddScreen<UIImmediatePatrolPopup>(root, {900, 700}, UIhierarchy::Pop, false, true);
    AddLabel(root, "textTitle", {600, 60}, {0, 300}, "QUICK PATROL");
    popup.rewardContainer = &AddChild(root, "rewardContainer", {800, 160}, {0, 100}).transform();
    popup.textRemainCount = AddLabel(root, "textRemainCount", {600, 40}, {0, -40});
    // The two buttons stand side by side and not on top of each other, since the popup shows each
    // by its own limit and both can be visible.
    popup.btnAds = &AddButton(root, "btnAds", popup, &UIImmediatePatrolPopup::OnClickAds, "AD", {-150, -200})
                        ->gameObject();
    popup.btnEnergy =
        &AddButton(root, "btnEnergy", popup, &UIImmediatePatrolPopup::OnClickEnergy, "Energy", {150, -200})
             ->gameObject();
    AddButton(root, "btnClose", popup, &UIImmediatePatrolPopup::OnClickClose, "Close", {350, 300});
}

void BuildPatrolResultPopup(GameObject& root) {
    // The layout comes from the shared result popup helper. Autoplay closes it through
    // UIPatrolResultPopup/btnClose, so the helper's close button must keep that name.
    AddResultPopup<UIPatrolResultPopup>(root, "PATROL REWARD");
}

void BuildPatrolResultSlot(GameObject& root) {
    auto& slot = AddResultRewardSlot<UIPatrolResultSlot>(root);
    // Experience has its own part beside the common reward faces.
    GameObject& exp = AddChild(root, "expSlot", {140, 140});
    slot.expSlot = &exp;
    slot.imageExp = AddImage(exp, "imageExp", {90, 90}, {0, 10});
    slot.textExp = AddLabel(exp, "textExp", {140, 30}, {0, -50});
    // Called last, when the experience fields are already set, so that hiding the slot can reach
    // them.
    slot.HideSlot();
}

}  // namespace

void RegisterPatrolScreens() {
    // The names double as the root of the paths used by autoplay, so renaming one means changing
    // PatrolChore too.
    platform::Templates::Register("UIPatrolPopup", BuildPatrolPopup);
    platform::Templates::Register("UIImmediatePatrolPopup", BuildImmediatePatrolPopup);
    platform::Templates::Register("UIPatrolResultPopup", BuildPatrolResultPopup);
    platform::Templates::Register("UIPatrolResultSlot", BuildPatrolResultSlot);
    ScreenLinks::BindScreen<IPatrolPopup, UIPatrolPopup>();
    ScreenLinks::BindScreen<IImmediatePatrolPopup, UIImmediatePatrolPopup>();
    ScreenLinks::BindScreen<IPatrolResultPopup, UIPatrolResultPopup>();
    AutoPlayChores::Add(PatrolChore::Make());
}

}  // namespace tqv
