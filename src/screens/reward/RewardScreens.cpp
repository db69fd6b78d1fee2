/*
 * Builds the reward templates in code and registers each builder under a name, then binds two
 * screen classes to their link interfaces. A builder creates the child objects and stores pointers
 * to them in the component's fields, through which the component fills them later.
 * RegisterRewardScreens has to run before a template is requested by one of these names.
 */
#include "screens/reward/RewardScreens.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayQuestAchievementResultPopup.h"
#include "account/links/IUIRewardMoveAction.h"
#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/reward/SinglePlayQuestAchievementResultSlot.h"
#include "screens/reward/UIRewardMoveAction.h"
#include "screens/reward/UIRewardMoveActionSlot.h"
#include "screens/reward/UISinglePlayQuestAchievementResultPopup.h"
#include "screens/slots/ResultRewardFaces.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;

void BuildResultPopup(GameObject& root) {
    AddResultPopup<UISinglePlayQuestAchievementResultPopup>(root, "REWARD");
}

void BuildResultSlot(GameObject& root) {
    auto& slot = AddResultRewardSlot<SinglePlayQuestAchievementResultSlot>(root);
    // The shared helper supplies the component; the point face is the one part this slot adds to
    // it.
    GameObject& point = AddChild(root, "pointSlot", {140, 140});
    slot.pointSlot = &point;
    AddImage(point, "imagePoint", {90, 90}, {0, 10})->spriteName = "Icon_QuestPoint";
    slot.textPoint = AddLabel(point, "textPoint", {140, 30}, {0, -50});
    // Must follow the assignment of pointSlot, because HideSlot reaches the point face through
    // that field. The slot then starts blank until a Build call picks a face.
    slot.HideSlot();
}

// Where each kind flies on the account bar and the page bar, and with how many icons.
std::vector<RewardMoveTarget> AccountBarTargets() {
    auto target = [](DataType type, CurrencyType currency, const char* path, int count) {
        RewardMoveTarget made;
        made.rewardType = type;
        made.crnType = currency;
        made.targetPath = path;
        made.count = count;
        // The scatter distance is the same for every entry. The curves keep their struct defaults,
        // and targetPos stays unset until FindTarget resolves the path.
        made.range = 120;
        return made;
    };
    // FindTarget takes the first match, so a second entry for the same kind and currency would
    // have no effect. The currency is compared for DataType::Currency alone; None in the other
    // rows is a filler. A gold reward makes 5 icons and a gear 1, while a currency not listed here
    // gets no target and a single icon.
    return {
        target(DataType::Currency, CurrencyType::Gold, "UISinglePlayAccountInfo/textGold", 5),
        target(DataType::Currency, CurrencyType::Diamond, "UISinglePlayAccountInfo/textDia", 5),
        target(DataType::Currency, CurrencyType::PotentialStone, "UISinglePlayAccountInfo/textPStone", 3),
        target(DataType::PatrolGold, CurrencyType::None, "UISinglePlayAccountInfo/textGold", 5),
        target(DataType::AccountExp, CurrencyType::None, "UISinglePlayAccountInfo/textLevel", 3),
        target(DataType::Energy, CurrencyType::None, "UISinglePlayAccountInfo/textEnergy", 3),
        target(DataType::Gear, CurrencyType::None, "UISinglePlayLobbyButtons/btnGear", 1),
        target(DataType::ValuableDrop, CurrencyType::None, "UISinglePlayLobbyButtons/btnGear", 1),
    };
}

// An overlay over everything that lets taps through; it never joins the back-button stack.
void BuildRewardMoveAction(GameObject& root) {
    auto& overlay = widgets::AddScreen<UIRewardMoveAction>(root, {1280, 960}, UIhierarchy::Pop, false, false);
    // Both settings are needed: zero alpha makes the background invisible, but an invisible image
    // can still take taps until raycastTarget is off.
    if (auto* background = root.GetComponent<platform::Image>()) {
        background->color = {0, 0, 0, 0};
        background->raycastTarget = false;
    }
    overlay.targets = AccountBarTargets();
}

void BuildRewardMoveActionSlot(GameObject& root) {
    AddRect(root, {80, 80});
    auto* slot = root.AddComponent<UIRewardMoveActionSlot>();
    GameObject& crn = AddChild(root, "crnSlot", {80, 80});
    slot->crnSlot = &crn;
    slot->imageSlot = AddImage(crn, "imageSlot", {80, 80});
    GameObject& gear = AddChild(root, "gearSlot", {80, 80});
    slot->gearSlot = &gear;
    slot->imageGrade = AddImage(gear, "imageGrade", {80, 80});
    slot->imageGear = AddImage(gear, "imageGear", {60, 60});
    // Measured from centres, the 24 wide icon at -28, 28 reaches from -40 to -16 across and from
    // 16 to 40 upward, so it sits flush in the upper left corner of the 80 wide grade frame.
    slot->imagePart = AddImage(gear, "imagePart", {24, 24}, {-28, 28});
    // Both faces start hidden, and hiding a face object hides the images under it as well.
    crn.SetActive(false);
    gear.SetActive(false);
}

}  // namespace

void RegisterRewardScreens() {
    platform::Templates::Register("UISinglePlayQuestAchievementResultPopup", BuildResultPopup);
    platform::Templates::Register("SinglePlayQuestAchievementResultSlot", BuildResultSlot);
    platform::Templates::Register("UIRewardMoveAction", BuildRewardMoveAction);
    platform::Templates::Register("UIRewardMoveActionSlot", BuildRewardMoveActionSlot);
    // The bindings let other code reach these screens through the interfaces, without including
    // the screen classes.
    ScreenLinks::BindScreen<ISinglePlayQuestAchievementResultPopup,
                            UISinglePlayQuestAchievementResultPopup>();
    ScreenLinks::BindScreen<IUIRewardMoveAction, UIRewardMoveAction>();
}

}  // namespace tqv
