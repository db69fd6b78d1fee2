/*
 * Builds the merge, result and level-down popups and the two slot kinds as object trees, and
 * registers each builder under its template name. A builder first obtains the component that runs
 * the template, then stores the children it creates in that component's public pointers, which the
 * component later draws into. RegisterMergeScreens also binds the link interfaces and adds the
 * autoplay chore. Template and child names are more than labels: MergeChore finds its buttons by
 * paths joined from the two.
 */
#include "screens/merge/MergeScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayGearGradeUpPopup.h"
#include "account/links/ISinglePlayGearGradeUpResultPopup.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/merge/MergeChore.h"
#include "screens/merge/SinglePlayGradeUpGearSlot.h"
#include "screens/merge/SinglePlayGradeUpMaterialSlot.h"
#include "screens/merge/UISinglePlayGearGradeUpPopup.h"
#include "screens/merge/UISinglePlayGearGradeUpResultPopup.h"
#include "screens/merge/UISinglePlayGearLevelDownPopup.h"
#include "screens/merge/UISinglePlayGearLevelDownResult.h"
#include "screens/widgets/TemplateCover.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;

constexpr int kTierPips = 3;

std::vector<GameObject*> AddTiers(GameObject& parent) {
    std::vector<GameObject*> tiers;
    // i = 0, 1 and 2 put the pips at x = 20, 36 and 52; a step of 16 leaves a gap of 4 between
    // pips 12 wide. The vector keeps this order, and the slots pass it whole to
    // GearPictures::ShowTiers.
    for (int i = 0; i < kTierPips; ++i)
        tiers.push_back(&AddChild(parent, "tier" + std::to_string(i), {12, 12}, {20.0f + 16 * i, 50}));
    return tiers;
}

GameObject& AddCover(GameObject& parent, const std::string& name, platform::Color color) {
    // The namespace has to be written out: a plain AddCover here would find this four-argument
    // function instead of the widget helper.
    GameObject& cover = widgets::AddCover(parent, name, {140, 140});
    cover.GetComponent<platform::Image>()->color = color;
    return cover;
}

// A tap on the slot's frame calls the slot's click.
template <class Slot>
void ClickCalls(GameObject& root, Slot& slot) {
    // The listener keeps a Handle and resolves it at each tap, so once the slot can no longer be
    // reached a tap does nothing. A raw pointer captured here would be left dangling when the slot
    // is destroyed before its button's listener. The template asks nothing of Slot but an
    // OnClickSlot() member, so both slot kinds share it.
    root.AddComponent<platform::Button>()->onClick.AddListener([live = platform::Handle<Slot>(&slot)] {
        if (Slot* target = live.Get())
            target->OnClickSlot();
    });
}

void BuildGradeUpGearSlot(GameObject& root) {
    AddRect(root, {140, 140});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<SinglePlayGradeUpGearSlot>();
    ClickCalls(root, *slot);
    slot->imageGrade = AddImage(root, "imageGrade", {140, 140});
    slot->imageSlot = AddImage(root, "imageSlot", {90, 90});
    slot->imagePart = AddImage(root, "imagePart", {30, 30}, {-50, 50});
    slot->textLevel = AddLabel(root, "textLevel", {140, 30}, {0, -50});
    slot->tiers = AddTiers(root);
    // The four covers are separate objects of one size, so several can show at once: an equipped
    // gear that can be merged shows both equipCover and gradeUpCover. Their alphas, from 0.3 to
    // 0.6, leave the pictures underneath visible. lockCover also carries state, because the slot
    // reads it to decide whether a tap counts.
    slot->equipCover = &AddCover(root, "equipCover", {0.1f, 0.6f, 0.2f, 0.4f});
    slot->gradeUpCover = &AddCover(root, "gradeUpCover", {0.9f, 0.8f, 0.1f, 0.3f});
    slot->selectCover = &AddCover(root, "selectCover", {0.2f, 0.5f, 1, 0.5f});
    slot->lockCover = &AddCover(root, "lockCover", {0, 0, 0, 0.6f});
}

void BuildGradeUpMaterialSlot(GameObject& root) {
    AddRect(root, {140, 140});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<SinglePlayGradeUpMaterialSlot>();
    ClickCalls(root, *slot);
    slot->imageGrade = AddImage(root, "imageGrade", {140, 140});
    slot->imageSlot = AddImage(root, "imageSlot", {90, 90});
    // Has the same size as imageSlot because the two take turns: imageSlot shows what an empty
    // place asks for, this one shows what has been put in.
    slot->imageSelectSlot = AddImage(root, "imageSelectSlot", {90, 90});
    slot->imagePart = AddImage(root, "imagePart", {30, 30}, {-50, 50});
    // The label sits inside levelView, so hiding this one object removes the level from an empty
    // place. It must be created before textLevel, which takes it as parent.
    slot->levelView = &AddChild(root, "levelView", {140, 30}, {0, -50});
    slot->textLevel = AddLabel(*slot->levelView, "textLevel", {140, 30});
    slot->tiers = AddTiers(root);
}

void BuildGradeUpPopup(GameObject& root) {
    auto& screen =
        AddScreen<UISinglePlayGearGradeUpPopup>(root, {1280, 960}, UIhierarchy::Middle, false, true);
    screen.curGearSlotParent = &AddChild(root, "curGearSlotParent", {140, 140}, {-200, 330}).transform();
    screen.nextGearSlotParent = &AddChild(root, "nextGearSlotParent", {140, 140}, {200, 330}).transform();
    screen.textName = AddLabel(root, "textName", {600, 40}, {0, 430});
    // Current values stand at x = -200 and next-grade values at x = 200, in line with the two gear
    // slot parents above. All five labels are children of statInfo, so the block can be shown or
    // hidden as one object.
    GameObject& stat = AddChild(root, "statInfo", {800, 120}, {0, 200});
    screen.statInfo = &stat;
    screen.textMaxLevel = AddLabel(stat, "textMaxLevel", {200, 40}, {-200, 40});
    screen.textMaxLevelNext = AddLabel(stat, "textMaxLevelNext", {200, 40}, {200, 40});
    screen.textStatName = AddLabel(stat, "textStatName", {200, 40}, {0, 0});
    screen.textStat = AddLabel(stat, "textStat", {200, 40}, {-200, -40});
    screen.textStatNext = AddLabel(stat, "textStatNext", {200, 40}, {200, -40});
    screen.materialSlotContainer = &AddChild(root, "materialSlotContainer", {800, 140}, {0, 60}).transform();
    screen.textNeedMaterial = AddLabel(root, "textNeedMaterial", {600, 40}, {0, -30});
    GameObject& list = AddChild(root, "ls", {1000, 600}, {0, -280});
    screen.ls = list.AddComponent<platform::ScrollList>();
    // Uses the same offset as the scroll list, so its dash appears in the list's area.
    screen.invenEmpty = &AddChild(root, "invenEmpty", {600, 60}, {0, -280});
    AddLabel(*screen.invenEmpty, "text", {600, 60}, {0, 0}, "-");
    screen.btnGradeUp = &AddButton(root, "btnGradeUp", screen, &UISinglePlayGearGradeUpPopup::OnClickGradeUp,
                                   "Merge", {400, 60})
                             ->gameObject();
    screen.btnSort =
        &AddButton(root, "btnSort", screen, &UISinglePlayGearGradeUpPopup::OnClickSort, "", {-400, 60})
             ->gameObject();
    // The sort caption is the button's own child named "text". The result of Find is used
    // directly, so this line must follow the one that sets btnSort, and the child's name must
    // match.
    screen.textSort = screen.btnSort->transform().Find("text")->gameObject().GetComponent<platform::Text>();
    // MergeChore waits for this button by its path, "UISinglePlayGearGradeUpPopup/btnAllGradeUp".
    // If the name here changes without kMergeAll, the chore waits out its patience and returns to
    // the main page without merging.
    AddButton(root, "btnAllGradeUp", screen, &UISinglePlayGearGradeUpPopup::OnClickAllGradeUp, "Merge all",
              {400, -420});
    // Close belongs to UIBase, so the template argument is given explicitly and the screen is
    // passed as its base. The chore's CloseMerge stage clicks this button by name.
    AddButton<UIBase>(root, "btnClose", screen, &UIBase::Close, "Close", {-400, -420});
}

void BuildGradeUpResultPopup(GameObject& root) {
    auto& popup =
        AddScreen<UISinglePlayGearGradeUpResultPopup>(root, {900, 700}, UIhierarchy::Pop, false, true);
    GameObject& one = AddChild(root, "resultOne", {860, 500}, {0, 60});
    popup.resultOne = &one;
    popup.resultOneSlot = &AddChild(one, "resultOneSlot", {140, 140}, {0, 120}).transform();
    popup.textName = AddLabel(one, "textName", {600, 40}, {0, 0});
    popup.textMaxLevel = AddLabel(one, "textMaxLevel", {600, 40}, {0, -60});
    popup.textStat = AddLabel(one, "textStat", {600, 40}, {0, -120});
    // Covers the same 860 x 500 area as resultOne, so the two would overlap if both were active.
    // resultOne has labels for one gear's name, maximum level and stat, while this view has just a
    // parent for slots.
    GameObject& all = AddChild(root, "resultAll", {860, 500}, {0, 60});
    popup.resultAll = &all;
    popup.resultAllSlot = &AddChild(all, "resultAllSlot", {800, 400}).transform();
    // The chore's CloseResults stage closes the popup through this name, held in kResultClose.
    AddButton<UIBase>(root, "btnClose", popup, &UIBase::Close, "OK", {0, -280});
}

void BuildLevelDownPopup(GameObject& root) {
    auto& popup = AddScreen<UISinglePlayGearLevelDownPopup>(root, {900, 760}, UIhierarchy::Pop, false, true);
    popup.targetSlotParent = &AddChild(root, "targetSinglePlayGearSlot", {140, 140}, {0, 260}).transform();
    AddButton(root, "btnLevelDownTab", popup, &UISinglePlayGearLevelDownPopup::OnClickLevelDownTab,
              "Level down", {-200, 360});
    AddButton(root, "btnGradeDownTab", popup, &UISinglePlayGearLevelDownPopup::OnClickGradeDownTab,
              "Grade down", {200, 360});
    // Hangs from the root rather than from either view below, so hiding levelDownView or
    // gradeDownView leaves the materials in place.
    popup.materialContainer = &AddChild(root, "materialContainer", {800, 160}, {0, 60}).transform();
    GameObject& levelDown = AddChild(root, "levelDownView", {860, 200}, {0, -160});
    popup.levelDownView = &levelDown;
    popup.levelDownAlert = &AddChild(levelDown, "levelDownAlert", {600, 40}, {0, 60});
    popup.levelDownAlertText = AddLabel(*popup.levelDownAlert, "text", {600, 40});
    AddButton(levelDown, "btnLevelDown", popup, &UISinglePlayGearLevelDownPopup::OnClickLevelDown,
              "Level down", {0, -40});
    // Occupies the same 860 x 200 area as levelDownView, so the two have to be shown in turn. Each
    // view carries its own alert and its own action button, which therefore appear and vanish with
    // it.
    GameObject& gradeDown = AddChild(root, "gradeDownView", {860, 200}, {0, -160});
    popup.gradeDownView = &gradeDown;
    popup.gradeDownAlert = &AddChild(gradeDown, "gradeDownAlert", {600, 40}, {0, 60});
    popup.gradeDownAlertText = AddLabel(*popup.gradeDownAlert, "text", {600, 40});
    AddButton(gradeDown, "btnGradeDown", popup, &UISinglePlayGearLevelDownPopup::OnClickGradeDown,
              "Grade down", {0, -40});
    AddButton<UIBase>(root, "btnClose", popup, &UIBase::Close, "Close", {0, -330});
}

void BuildLevelDownResult(GameObject& root) {
    auto& result =
        AddScreen<UISinglePlayGearLevelDownResult>(root, {900, 600}, UIhierarchy::Pop, false, true);
    result.materialContainer = &AddChild(root, "materialContainer", {800, 300}, {0, 60}).transform();
    // The merge chore uses this button too: when a merge brings materials back, it closes this
    // popup before the merge result, through kReturnsClose.
    AddButton<UIBase>(root, "btnClose", result, &UIBase::Close, "OK", {0, -230});
}

}  // namespace

void RegisterMergeScreens() {
    platform::Templates::Register("SinglePlayGradeUpGearSlot", BuildGradeUpGearSlot);
    platform::Templates::Register("SinglePlayGradeUpMaterialSlot", BuildGradeUpMaterialSlot);
    platform::Templates::Register("UISinglePlayGearGradeUpPopup", BuildGradeUpPopup);
    platform::Templates::Register("UISinglePlayGearGradeUpResultPopup", BuildGradeUpResultPopup);
    platform::Templates::Register("UISinglePlayGearLevelDownPopup", BuildLevelDownPopup);
    platform::Templates::Register("UISinglePlayGearLevelDownResult", BuildLevelDownResult);
    // Three of the four screens get a link interface here; UISinglePlayGearLevelDownResult is
    // registered as a template only.
    ScreenLinks::BindScreen<ISinglePlayGearGradeUpPopup, UISinglePlayGearGradeUpPopup>();
    ScreenLinks::BindScreen<ISinglePlayGearGradeUpResultPopup, UISinglePlayGearGradeUpResultPopup>();
    ScreenLinks::BindScreen<ISinglePlayGearLevelDownPopup, UISinglePlayGearLevelDownPopup>();
    // Both lambdas copy the shared pointer, so Begin and Step act on the same MergeChore, and it
    // lives as long as either lambda is kept. Separate objects would lose the stage that Begin
    // sets.
    auto chore = std::make_shared<MergeChore>();
    AutoPlayChores::Add(
        {MergeChore::kOrder, "merge", [chore] { chore->Begin(); }, [chore] { return chore->Step(); }});
}

}  // namespace tqv
