/*
 * Builds the object trees of two chapter popups in code and registers one builder function for
 * each under a template name. Each builder adds the popup component first, then creates its
 * widgets and stores pointers to them in the popup's fields, so the popup's own code finds them by
 * field and not by name. Rows of three slots come from helpers that return the slot component for
 * the popup's list.
 */
#include "screens/chapter/ChapterTemplates.h"

#include <string>

#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/chapter/ChapterRewardPopup.h"
#include "screens/chapter/ChapterRewardSlot.h"
#include "screens/chapter/ChapterSelectPopup.h"
#include "screens/chapter/ChapterSelectSlot.h"
#include "screens/widgets/TemplateCover.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddScreen;

// Must stay in step with ChapterSelectSlot, whose wrap moves a picture by three chapters and three
// scroll widths.
constexpr int kCarouselSlots = 3;
constexpr int kGoalSlots = 3;

// The name doubles as the caption, so a cover called "disable" also shows that word.
GameObject& AddCover(GameObject& parent, const std::string& name, platform::Vector2 size,
                     platform::Vector2 position = {0, 0}) {
    // The qualifier is needed: an unqualified call would pick this function again and recurse
    // without end.
    GameObject& cover = widgets::AddCover(parent, name, size, position);
    AddLabel(cover, "text", size, {0, 0}, name);
    return cover;
}

ChapterSelectSlot& AddCarouselSlot(GameObject& parent, int index) {
    // Index 0, 1 and 2 give x = -500, 0 and 500, the same places that SetSlotInitPos uses with the
    // default scrollArea of 500.
    GameObject& object = AddChild(parent, "ChapterSelectSlot_" + std::to_string(index), {400, 400},
                                  {-500.0f + 500 * index, 0});
    // Zero alpha keeps this image invisible; the visible picture is imageChapter under root.
    object.AddComponent<platform::Image>()->color = {0, 0, 0, 0};
    auto* slot = object.AddComponent<ChapterSelectSlot>();
    // The listener holds a handle and checks it on each click, so a click that comes after the
    // slot is gone does nothing.
    object.AddComponent<platform::Button>()->onClick.AddListener(
        [live = platform::Handle<ChapterSelectSlot>(slot)] {
            if (ChapterSelectSlot* target = live.Get())
                target->OnClickSlot();
        });
    // A separate child, because RefreshChapterData switches root off for a chapter without a row;
    // the slot's own object stays active and can still be moved.
    GameObject& root = AddChild(object, "root", {400, 400});
    slot->root = &root;
    slot->imageChapter = AddImage(root, "imageChapter", {380, 380});
    // Added after imageChapter and at the same size, as the cover for a chapter that is not
    // playable.
    slot->disable = &AddCover(root, "disable", {380, 380});
    return *slot;
}

// A tap on a side picture brings it to the centre: the coast travels about the picture's offset
// times clickScrollRate / scrollDrag.
void BuildChapterSelect(GameObject& root) {
    auto& popup = AddScreen<ChapterSelectPopup>(root, {1280, 1400}, UIhierarchy::Middle, false, true);
    // Equal values make the ratio 1, so a tap on a picture at x = 500 coasts about 500, one full
    // slot.
    popup.clickScrollRate = popup.scrollDrag;
    AddButton(root, "btnClose", popup, &ChapterSelectPopup::OnClickClose, "X", {560, 640});
    GameObject& carousel = AddChild(root, "carousel", {1280, 500}, {0, 200});
    // The list runs from left to right, in the order of the slots' x positions.
    for (int i = 0; i < kCarouselSlots; ++i)
        popup.chapterSelectSlots.push_back(&AddCarouselSlot(carousel, i));
    GameObject& infos = AddChild(root, "infos", {1000, 500}, {0, -350});
    popup.infos = &infos;
    popup.textChapterName = AddLabel(infos, "textChapterName", {900, 60}, {0, 180});
    popup.textChapterDesc = AddLabel(infos, "textChapterDesc", {900, 160}, {0, 60});
    // The popup keeps the button's game object, not the button, so that the whole button can be
    // shown or hidden.
    popup.btnSelect =
        &AddButton(infos, "btnSelect", popup, &ChapterSelectPopup::OnClickSelect, "Select", {0, -150})
             ->gameObject();
    // Sits at the same spot as btnSelect, so the two are meant to be shown one at a time; this one
    // starts hidden.
    GameObject& unlock = AddChild(infos, "unlockInfo", {900, 60}, {0, -150});
    popup.unlockInfo = &unlock;
    AddLabel(unlock, "text", {900, 60}, {0, 0}, "Clear the previous chapter to open it");
    unlock.SetActive(false);
}

ChapterRewardSlot& AddGoalSlot(GameObject& parent, int index) {
    // Index 0, 1 and 2 give x = -350, 0 and 350; at 300 wide the slots keep a gap of 50.
    GameObject& object = AddChild(parent, "ChapterRewardSlot_" + std::to_string(index), {300, 200},
                                  {-350.0f + 350 * index, 0});
    auto* slot = object.AddComponent<ChapterRewardSlot>();
    GameObject& root = AddChild(object, "root", {300, 200});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    slot->root = &root;
    slot->textChapter = AddLabel(root, "textChapter", {280, 40}, {0, 60});
    slot->textAchieve = AddLabel(root, "textAchieve", {280, 80}, {0, -20});
    slot->disableSlot = &AddCover(root, "disableSlot", {300, 200});
    return *slot;
}

void BuildChapterReward(GameObject& root) {
    auto& popup = AddScreen<ChapterRewardPopup>(root, {1200, 1200}, UIhierarchy::Middle, false, true);
    AddButton(root, "btnClose", popup, &ChapterRewardPopup::OnClickClose, "X", {530, 540});
    popup.textAchieveName = AddLabel(root, "textAchieveName", {900, 60}, {0, 460});
    GameObject& goals = AddChild(root, "chapterRewardSlots", {1100, 220}, {0, 250});
    for (int i = 0; i < kGoalSlots; ++i)
        popup.chapterRewardSlots.push_back(&AddGoalSlot(goals, i));
    // Starts empty; only its transform is kept, as the parent for reward slots.
    popup.rewardSlotContainer = &AddChild(root, "rewardSlotContainer", {1000, 160}, {0, -50}).transform();
    popup.textAchieveDesc = AddLabel(root, "textAchieveDesc", {900, 80}, {0, -300});
    // Shares its position with textAchieveDesc and therefore starts hidden.
    popup.btnGet =
        &AddButton(root, "btnGet", popup, &ChapterRewardPopup::OnClickGet, "Get", {0, -300})->gameObject();
    popup.btnGet->SetActive(false);
}

}  // namespace

// The names are lookup keys: code that opens a popup by template name must use exactly these
// strings.
void RegisterChapterTemplates() {
    platform::Templates::Register("ChapterSelectPopup", BuildChapterSelect);
    platform::Templates::Register("ChapterRewardPopup", BuildChapterReward);
}

}  // namespace tqv
