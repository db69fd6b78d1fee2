/*
 * Builds the widget trees of the gear page and the two gear popups in code and registers them.
 * Each builder first adds the screen component to the root, then creates the children and stores
 * pointers to them in that component's public fields, which the screen later fills or toggles.
 * Both popups share FillGearDisplay for the part declared in UIGearPopupBase. Child names matter
 * beyond this code: GearChore finds its slots and buttons by paths made of them, and
 * AddCaptionButton finds its label by name.
 */
#include "screens/gear/GearScreens.h"

#include <string>

#include "account/ScreenLinks.h"
#include "framework/TemplateWidgets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/gear/GearChore.h"
#include "screens/gear/LocalizedCaption.h"
#include "screens/gear/UIGearInfoPopup.h"
#include "screens/gear/UISinglePlayGearPage.h"
#include "screens/gear/UISinglePlayGearPopup.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;

// The page hangs part value p at anchor p - 1 and logs an error for a part without an anchor, so
// this has to cover the highest part value.
constexpr int kGearParts = 6;
constexpr int kBuddyPlaces = 3;
constexpr int kTierPips = 3;
constexpr platform::Vector2 kPageSize{1280, 960};
constexpr platform::Vector2 kPopupSize{900, 860};

// The label shows the key's text whenever it is shown.
platform::Text* Caption(platform::Text* label, const char* key) {
    // Only the key is set here, since LocalizedCaption writes the text when it is enabled. The
    // label is returned so that the call can be wrapped around AddLabel.
    label->gameObject().AddComponent<LocalizedCaption>()->key = key;
    return label;
}

// Makes the button with an empty label and hands that label to Caption, so its text comes from the
// key. The label is found as the child named "text", a name this function and the sort button
// below both depend on.
template <typename Target>
platform::Button* AddCaptionButton(GameObject& parent, const std::string& name, Target& target,
                                   void (Target::*onClick)(), const char* key, platform::Vector2 position) {
    platform::Button* button = AddButton(parent, name, target, onClick, "", position);
    Caption(button->transform().Find("text")->gameObject().GetComponent<platform::Text>(), key);
    return button;
}

// Anchors of the worn parts: three on each side of the figure.
platform::Vector2 PartAnchor(int index) {
    // Indices 0 to 2 fill the left column from the top and 3 to 5 the right one. Index 4 gives x =
    // -40 and y = 300 - 150 * 1 = 150.
    const float x = index < 3 ? -420.0f : -40.0f;
    return {x, 300.0f - 150.0f * static_cast<float>(index % 3)};
}

// The three lists get the same size and place; the page shows just the one of the selected tab.
platform::ScrollList* AddList(GameObject& root, const std::string& name) {
    GameObject& list = AddChild(root, name, {520, 720}, {360, -40});
    return list.AddComponent<platform::ScrollList>();
}

void BuildGearPage(GameObject& root) {
    auto& page = widgets::AddScreen<UISinglePlayGearPage>(root, kPageSize, UIhierarchy::Middle, false, true);
    // The order of the anchors is the order of the part values. GearChore expects the weapon under
    // slots_0.
    for (int i = 0; i < kGearParts; ++i)
        page.slots.push_back(
            &AddChild(root, "slots_" + std::to_string(i), {140, 140}, PartAnchor(i)).transform());

    GameObject& figure = AddChild(root, "btnSkeleton", {220, 380}, {-230, 150});
    // The listener keeps a handle instead of the page reference, so a tap that arrives after the
    // page is gone does nothing.
    figure.AddComponent<platform::Button>()->onClick.AddListener(
        [live = platform::Handle<UISinglePlayGearPage>(&page)] {
            if (UISinglePlayGearPage* target = live.Get())
                target->OnClickSkeleton();
        });
    // The page looks for the SkeletonAnimation from this object down, both to play animations and
    // to hear when one completes.
    page.unitSkeleton = &AddChild(figure, "unitSkeleton", {220, 380});
    page.unitSkeleton->AddComponent<platform::SkeletonAnimation>();

    for (int i = 0; i < kBuddyPlaces; ++i) {
        // Places stand 190 apart: x is -420, -230 and -40.
        const platform::Vector2 at{-420.0f + 190.0f * static_cast<float>(i), -200};
        page.buddySlots.push_back(
            &AddChild(root, "buddySlots_" + std::to_string(i), {160, 160}, at).transform());
        // The lock has the same place and size as its buddy anchor. Index i must mean the same
        // place in the anchors, locks and lock labels, because the page addresses the three
        // vectors with one index.
        GameObject& lock = AddChild(root, "buddySlotUnlocks_" + std::to_string(i), {160, 160}, at);
        lock.AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
        page.buddySlotUnlocks.push_back(&lock);
        page.buddySlotUnlockLvTexts.push_back(AddLabel(lock, "buddySlotUnlockLvTexts", {160, 40}));
    }

    // The titles are fixed captions, while txtAtk and txtHp stay empty here and get their numbers
    // from the page.
    Caption(AddLabel(root, "textAtkTitle", {120, 40}, {-500, -330}), "GearPageAtk");
    page.txtAtk = AddLabel(root, "txtAtk", {200, 40}, {-360, -330});
    // Sits on the label's own object; the page switches its flag on while the number counts and
    // off when it arrives.
    page.animAtk = page.txtAtk->gameObject().AddComponent<platform::Animator>();
    Caption(AddLabel(root, "textHpTitle", {120, 40}, {-200, -330}), "GearPageHp");
    page.txtHp = AddLabel(root, "txtHp", {200, 40}, {-60, -330});
    page.animHp = page.txtHp->gameObject().AddComponent<platform::Animator>();
    AddCaptionButton(root, "btnViewStat", page, &UISinglePlayGearPage::OnClickViewStatButton, "GearPageStat",
                     {-420, -410});
    AddCaptionButton(root, "btnSkin", page, &UISinglePlayGearPage::OnCilckSkin, "GearPageSkin", {-170, -410});

    // Shared by the tab buttons and their selection marks, so that a mark stays under its button
    // when a tab is moved: the buttons are at y 400, the marks at 350.
    const platform::Vector2 tabs[] = {{190, 400}, {360, 400}, {530, 400}};
    AddCaptionButton(root, "btnGearTab", page, &UISinglePlayGearPage::OnClickGearTab, "GearPageTabGear",
                     tabs[0]);
    AddCaptionButton(root, "btnBuddyTab", page, &UISinglePlayGearPage::OnClickBuddyTab, "GearPageTabBuddy",
                     tabs[1]);
    AddCaptionButton(root, "btnCrnTab", page, &UISinglePlayGearPage::OnClickCrnTab, "GearPageTabCrn",
                     tabs[2]);
    // The marks are left visible here; OnOpen and SetPageState choose which one shows.
    page.TabGearSelected = &AddChild(root, "TabGearSelected", {160, 8}, {tabs[0].x, 350});
    page.TabBuddySelected = &AddChild(root, "TabBuddySelected", {160, 8}, {tabs[1].x, 350});
    page.TabCrnSelected = &AddChild(root, "TabCrnSelected", {160, 8}, {tabs[2].x, 350});
    for (GameObject* mark : {page.TabGearSelected, page.TabBuddySelected, page.TabCrnSelected})
        mark->AddComponent<platform::Image>()->color = widgets::kButtonColor;

    // GearChore looks for the gear rows under this name.
    page.gearScrollRect = AddList(root, "gearScrollRect");
    page.buddyScrollRect = AddList(root, "buddyScrollRect");
    page.crnScrollRect = AddList(root, "crnScrollRect");
    // Kept as an object, not a label, because the page only shows or hides it.
    page.InvenEmpty =
        &Caption(AddLabel(root, "InvenEmpty", {400, 40}, {360, 0}), "GearPageEmpty")->gameObject();
    // No caption key here: the text changes with the sort order, so ShowSortLabel writes it into
    // the label fetched below.
    page.btnSort =
        &AddButton(root, "btnSort", page, &UISinglePlayGearPage::OnClickSort, "", {250, -420})->gameObject();
    page.textSortState = page.btnSort->transform().Find("text")->gameObject().GetComponent<platform::Text>();
    platform::Button* gradeUp = AddCaptionButton(
        root, "btnGradeUp", page, &UISinglePlayGearPage::OnClickGradeUp, "GearPageMerge", {500, -420});
    // A child of the merge button, so its position is relative to the button and it moves along
    // with it.
    page.goRedDotMerge = &AddChild(gradeUp->gameObject(), "goRedDotMerge", {24, 24}, {110, 35});
    page.goRedDotMerge->AddComponent<platform::Image>()->color = {0.9f, 0.1f, 0.1f, 1};
    // Hidden until ShowMergeRedDot finds a gear that can be merged.
    page.goRedDotMerge->SetActive(false);
}

// The display both popups share.
void FillGearDisplay(GameObject& root, UIGearPopupBase& popup) {
    // Frame and picture share a centre; 160 against 110 leaves a border of 25 on each side.
    popup.imageSlotGrade = AddImage(root, "imageSlotGrade", {160, 160}, {-320, 300});
    popup.imageSlotGear = AddImage(root, "imageSlotGear", {110, 110}, {-320, 300});
    popup.imageSlotPart = AddImage(root, "imageSlotPart", {40, 40}, {-380, 360});
    // Pips are 14 wide at steps of 18, so x is -290, -272 and -254 with gaps of 4.
    for (int i = 0; i < kTierPips; ++i)
        popup.tiers.push_back(
            &AddChild(root, "tiers_" + std::to_string(i), {14, 14}, {-290.0f + 18 * i, 360}));
    popup.textName = AddLabel(root, "textName", {500, 50}, {60, 350});
    popup.textGrade = AddLabel(root, "textGrade", {500, 40}, {60, 300});
    popup.textSlotLevel = AddLabel(root, "textSlotLevel", {200, 40}, {-320, 200});
    popup.textDesc = AddLabel(root, "textDesc", {800, 80}, {0, 140});
    popup.textStatType = AddLabel(root, "textStatType", {200, 40}, {-200, 80});
    popup.textStat = AddLabel(root, "textStat", {200, 40}, {40, 80});
    // The effect rows are created later by UIGearPopupBase; five rows of 64 make up the height of
    // 320.
    popup.gearEffSlotContainer = &AddChild(root, "gearEffSlotContainer", {600, 320}, {0, 20}).transform();
    // The cast makes the target's type agree with &UIBase::Close, which is a member of UIBase and
    // not of the popup class; without it the two arguments would name different classes.
    AddButton(root, "btnClose", static_cast<UIBase&>(popup), &UIBase::Close, "X", {380, 380});
}

void BuildGearPopup(GameObject& root) {
    auto& popup = widgets::AddScreen<UISinglePlayGearPopup>(root, kPopupSize, UIhierarchy::Pop, false, true);
    FillGearDisplay(root, popup);
    // The cost row and textLevelMax below share the centre {0, -300}, so they are alternatives and
    // should not show together.
    GameObject& cost = AddChild(root, "currencyField", {600, 60}, {0, -300});
    popup.currencyField = &cost;
    popup.imageLevelGold = AddImage(cost, "imageLevelGold", {40, 40}, {-260, 0});
    popup.textLevelupGold = AddLabel(cost, "textLevelupGold", {200, 40}, {-130, 0});
    // The animators sit on the cost labels themselves, so each cost can be animated apart from the
    // other.
    popup.animTextGold = popup.textLevelupGold->gameObject().AddComponent<platform::Animator>();
    popup.imageLevelScroll = AddImage(cost, "imageLevelScroll", {40, 40}, {40, 0});
    popup.textLevelupScroll = AddLabel(cost, "textLevelupScroll", {200, 40}, {170, 0});
    popup.animTextScroll = popup.textLevelupScroll->gameObject().AddComponent<platform::Animator>();
    popup.textLevelMax =
        &Caption(AddLabel(root, "textLevelMax", {300, 40}, {0, -300}), "GearPopupLevelMax")->gameObject();
    popup.animGearLevelup = popup.imageSlotGear->gameObject().AddComponent<platform::Animator>();
    popup.btnLevelDown =
        &AddCaptionButton(root, "btnLevelDown", popup, &UISinglePlayGearPopup::OnClickLevelDown,
                          "GearPopupLevelDown", {-300, -380})
             ->gameObject();
    // Equip and unequip occupy the same place, so only one of them should be active at a time.
    // GearChore presses btnEquip by name, and only when it is visible.
    popup.btnEquip = &AddCaptionButton(root, "btnEquip", popup, &UISinglePlayGearPopup::OnClickEquip,
                                       "GearPopupEquip", {0, -380})
                          ->gameObject();
    popup.btnUnequip = &AddCaptionButton(root, "btnUnequip", popup, &UISinglePlayGearPopup::OnClickUnEquip,
                                         "GearPopupUnequip", {0, -380})
                            ->gameObject();
    // GearChore also presses this button by name.
    popup.btnLevelup = &AddCaptionButton(root, "btnLevelup", popup, &UISinglePlayGearPopup::OnClickLevelup,
                                         "GearPopupLevelup", {300, -380})
                            ->gameObject();
    popup.btnLevelupOnce =
        &AddCaptionButton(root, "btnLevelupOnce", popup, &UISinglePlayGearPopup::OnClickLevelupOnce,
                          "GearPopupLevelupOnce", {300, -230})
             ->gameObject();
}

// Adds only the buy button to the shared display; it has no cost row or equip buttons, as it shows
// table rows and not an owned gear.
void BuildGearInfoPopup(GameObject& root) {
    auto& popup = widgets::AddScreen<UIGearInfoPopup>(root, kPopupSize, UIhierarchy::Pop, false, true);
    FillGearDisplay(root, popup);
    // The button's own label stays empty, because the price is drawn by the image and text placed
    // inside it.
    platform::Button* buy = AddButton(root, "btnBuy", popup, &UIGearInfoPopup::OnClickBuy, "", {0, -380});
    popup.btnBuy = &buy->gameObject();
    popup.imagePrice = AddImage(*popup.btnBuy, "imagePrice", {40, 40}, {-60, 0});
    popup.textPrice = AddLabel(*popup.btnBuy, "textPrice", {140, 40}, {30, 0});
    // Hidden until SetBuy turns it on; a popup that is only built offers no purchase.
    popup.btnBuy->SetActive(false);
}

}  // namespace

// Has to run before these screens are opened by name or through their links, and before autoplay
// can pick the gear chore.
void RegisterGearScreens() {
    // The page and popup names are also the roots of GearChore's paths, so a rename has to be made
    // in both places.
    platform::Templates::Register("UISinglePlayGearPage", BuildGearPage);
    platform::Templates::Register("UISinglePlayGearPopup", BuildGearPopup);
    platform::Templates::Register("UIGearInfoPopup", BuildGearInfoPopup);
    // Binding the interface to the class lets other screens open this one without including its
    // header.
    ScreenLinks::BindScreen<ISinglePlayGearPage, UISinglePlayGearPage>();
    ScreenLinks::BindScreen<ISinglePlayGearPopup, UISinglePlayGearPopup>();
    ScreenLinks::BindScreen<IGearInfoPopup, UIGearInfoPopup>();
    // Begin and Step can be passed as plain functions because GearChore keeps its state in a
    // static.
    AutoPlayChores::Add({20, "gear", GearChore::Begin, GearChore::Step});
}

}  // namespace tqv
