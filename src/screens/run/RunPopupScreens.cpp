/*
 * Builds the object trees of the run's popups in code and registers each builder under a template
 * name. A builder adds the component, creates its children and stores pointers to them in the
 * component's fields, so a child left out here leaves its field unset. RegisterRunPopupScreens
 * ties it together and also binds four of the popups to the interfaces through which other code
 * opens them, so it has to run before any of these templates or links is asked for.
 */
#include "screens/run/RunPopupScreens.h"

#include <cmath>
#include <string>

#include "account/ScreenLinks.h"
#include "account/links/IStatPopup.h"
#include "battle/links/ISinglePlayPausePopup.h"
#include "battle/links/ISlotMachinePopup.h"
#include "battle/links/ISlotMachineResultPopup.h"
#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/run/SinglePlaySlotMachineResultSlot.h"
#include "screens/run/SinglePlayUnitSelectSlot.h"
#include "screens/run/SkillCardTemplate.h"
#include "screens/run/UIIndicator.h"
#include "screens/run/UISinglePlayCheatPopup.h"
#include "screens/run/UISinglePlayPausePopup.h"
#include "screens/run/UISinglePlaySlotMachineResultPopup.h"
#include "screens/run/UISinglePlayStatPopup.h"
#include "screens/run/UISinglePlayUnitSelect.h"
#include "screens/run/UISlotMachinePopup.h"
#include "screens/run/UISlotMachineSlot.h"
#include "screens/widgets/TemplateCover.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddCover;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;

// Cells of the slot machine's ring.
constexpr int kRingCells = 20;

// Serves both as a registered template and as a direct call for each cell of the slot machine's
// ring.
void BuildSlotMachineSlot(GameObject& root) {
    AddRect(root, {110, 110});
    auto* cell = root.AddComponent<UISlotMachineSlot>();
    cell->slot = AddImage(root, "slot", {100, 100});
    cell->imgSelect = &AddCover(root, "imgSelect", {110, 110});
    // Half transparent, so the picture under the selection stays visible. The Image is fetched
    // unchecked and has to come from AddCover.
    cell->imgSelect->GetComponent<platform::Image>()->color = {1, 0.85f, 0.2f, 0.5f};
}

// The cells sit on a rectangle's border in ring order, clockwise from the top-left corner.
platform::Vector2 RingPosition(int index) {
    // Each side takes a quarter of the cells, so kRingCells has to stay divisible by 4; with 20
    // cells that is 5 per side.
    constexpr int perSide = kRingCells / 4;
    constexpr float step = 120;
    // 120 * 5 / 2 = 300, so the corners lie at plus and minus 300.
    constexpr float half = step * perSide / 2;
    const int side = index / perSide;
    // A side starts on its corner and stops one step short of the next, so no corner is used
    // twice. Index 7 is side 1 with along 240, giving (300, 60); index 19 is side 3 with along
    // 480, giving (-300, 180), one step below index 0.
    const float along = step * static_cast<float>(index % perSide);
    switch (side) {
        case 0:
            return {-half + along, half};
        case 1:
            return {half, half - along};
        case 2:
            return {half - along, -half};
        // Also catches indexes past the ring: 20 would land on (-300, -300), on top of cell 15.
        default:
            return {-half, -half + along};
    }
}

void BuildSlotMachinePopup(GameObject& root) {
    auto& popup = AddScreen<UISlotMachinePopup>(root, {1280, 960}, UIhierarchy::Middle, false, true);
    // The cell centres span 600 and a cell is 110 wide, so the ring needs 710 of these 720 units.
    GameObject& ring = AddChild(root, "ring", {720, 720});
    for (int i = 0; i < kRingCells; ++i) {
        GameObject* cell =
            platform::GameObject::Create("UISlotMachineSlot_" + std::to_string(i), &ring.transform());
        // Runs before the placement below, which fetches the cell's rect without a check.
        BuildSlotMachineSlot(*cell);
        cell->GetComponent<platform::RectTransform>()->SetAnchoredPosition(RingPosition(i));
        // Pushed in index order, so a position in this list is also the position along the ring.
        popup.uISlotMachineSlots.push_back(cell->GetComponent<UISlotMachineSlot>());
    }
    popup.textGold = AddLabel(root, "textGold", {200, 40}, {0, 60}, "0");
    popup.goButtonSkip =
        &AddButton(root, "btnSkip", popup, &UISlotMachinePopup::OnClick, "Skip", {0, -60})->gameObject();
    // Hidden at first, so skipping is not offered until the button is activated.
    popup.goButtonSkip->SetActive(false);
}

// Fits the 220 by 400 card of BuildResultSlot. Taking positions as centres, the picture spans y 50
// to 170, the name 2 to 38, the description -100 to 0 and the grid -128 to -112, so a taller part
// needs its neighbours moved. Pips 14 wide at a step of 17 leave gaps of 3.
constexpr SkillCardLayout kResultCardLayout{
    .pictureSize = {120, 120},
    .picturePosition = {0, 110},
    .nameSize = {210, 36},
    .namePosition = {0, 20},
    .descSize = {210, 100},
    .descPosition = {0, -50},
    .markerPosition = {-70, 180},
    .gridSize = {210, 16},
    .gridPosition = {0, -120},
    .pipSize = {14, 12},
    .firstPipX = -96,
    .pipStep = 17,
};

void BuildResultSlot(GameObject& root) {
    AddRect(root, {220, 400});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* card = root.AddComponent<SinglePlaySlotMachineResultSlot>();
    GameObject& btGrid = AddSkillCardFace(root, *card, kResultCardLayout);
    // Has the same size as pipSize in the layout, so the two should change together.
    card->goBTLevel = &AddCover(btGrid, "goBTLevel", {14, 12});
    // Centred at -170 and 60 high, this row ends at -200, exactly on the card's lower edge.
    GameObject& comb = AddChild(root, "goBTComb", {210, 60}, {0, -170});
    card->goBTComb = &comb;
    // The three pictures sit at x -65, 0 and 65, and imgBTComb holds them from left to right.
    for (int i = 0; i < 3; ++i)
        card->imgBTComb.push_back(
            AddImage(comb, "imgBTComb" + std::to_string(i), {50, 50}, {-65.0f + 65 * i, 0}));
}

void BuildResultPopup(GameObject& root) {
    auto& popup =
        AddScreen<UISinglePlaySlotMachineResultPopup>(root, {1280, 960}, UIhierarchy::Middle, false, true);
    AddLabel(root, "textTitle", {600, 60}, {0, 380}, "BOX");
    GameObject& cards = AddChild(root, "root", {1200, 420}, {0, 40});
    // This is the child named "root" that holds the cards, not the screen's own object, which the
    // parameter of the same name refers to.
    popup.root = &cards.transform();
    AddButton(root, "btnClose", popup, &UISinglePlaySlotMachineResultPopup::OnClickClose, "OK", {0, -360});
}

void BuildPausePopup(GameObject& root) {
    auto& popup = AddScreen<UISinglePlayPausePopup>(root, {1280, 960}, UIhierarchy::Pop, false, true);
    AddLabel(root, "textTitle", {600, 60}, {0, 400}, "PAUSE");
    // The three skill rows are created empty; the popup gets only their transforms as parents for
    // its icons.
    popup.baseAttackRoot = &AddChild(root, "baseAttackRoot", {120, 140}, {-560, 200}).transform();
    popup.attackRoot = &AddChild(root, "attackRoot", {560, 140}, {-160, 200}).transform();
    popup.passiveRoot = &AddChild(root, "passiveRoot", {660, 140}, {0, 40}).transform();
    AddButton(root, "btnResume", popup, &UISinglePlayPausePopup::OnClickResume, "Resume", {-300, -300});
    AddButton(root, "btnExit", popup, &UISinglePlayPausePopup::OnClickExit, "Leave", {0, -300});
    AddButton(root, "btnSetting", popup, &UISinglePlayPausePopup::OnClickSetting, "Settings", {300, -300});
    // The caption is left empty because the visible text is the separate label below, which the
    // popup keeps so that it can be changed.
    GameObject& projection = AddButton(root, "_projectionTypeButton", popup,
                                       &UISinglePlayPausePopup::OnClickProjetionType, "", {0, -180})
                                 ->gameObject();
    popup._projectionTypeButton = &projection;
    popup._projectionType = AddLabel(projection, "_projectionType", {240, 90});
}

void BuildStatPopup(GameObject& root) {
    auto& popup = AddScreen<UISinglePlayStatPopup>(root, {900, 900}, UIhierarchy::Pop, false, true);
    // Ties a caption to the label's object name and to the popup field that receives the label, so
    // a new stat needs one more table row and no further code.
    struct Row {
        const char* caption;
        const char* name;
        platform::Text* UISinglePlayStatPopup::*field;
    };
    static constexpr Row kRows[] = {
        {"Damage", "textDamage", &UISinglePlayStatPopup::textDamage},
        {"Critical chance", "textCriticalChance", &UISinglePlayStatPopup::textCriticalChance},
        {"Critical damage", "textCriticalDamage", &UISinglePlayStatPopup::textCriticalDamage},
        {"Health", "textHealth", &UISinglePlayStatPopup::textHealth},
        {"Defense", "textDefense", &UISinglePlayStatPopup::textDefense},
        {"Speed", "textSpeed", &UISinglePlayStatPopup::textSpeed},
        {"Meat heal rate", "textMeatHealRate", &UISinglePlayStatPopup::textMeatHealRate},
        {"Meat heal", "textMeatHealAbs", &UISinglePlayStatPopup::textMeatHealAbs},
        {"Skill size", "textSkillSize", &UISinglePlayStatPopup::textSkillSize},
        {"Cool time", "textCooltime", &UISinglePlayStatPopup::textCooltime},
        {"CC duration", "textCCDurationRate", &UISinglePlayStatPopup::textCCDurationRate},
        {"Defense rate", "textDefenseRate", &UISinglePlayStatPopup::textDefenseRate},
        {"Life steal", "textLifeSteal", &UISinglePlayStatPopup::textLifeSteal},
        {"Knockback", "textKnockbackRate", &UISinglePlayStatPopup::textKnockbackRate},
        {"Range", "textRangeRate", &UISinglePlayStatPopup::textRangeRate},
        {"Duration", "textDurationRate", &UISinglePlayStatPopup::textDurationRate},
        {"Health regen", "textHealthRegen", &UISinglePlayStatPopup::textHealthRegen},
    };
    // The 17 rows step down by 44 from 380 to -324. The Close button is centred at -410, which
    // leaves space for one more row at -368; a second would land at -412, on the button.
    float y = 380;
    for (const Row& row : kRows) {
        // The suffix keeps the two object names of a row apart, as in "textDamageCaption" and
        // "textDamage".
        AddLabel(root, std::string(row.name) + "Caption", {360, 40}, {-200, y}, row.caption);
        // Writes through the member pointer, so each value label ends up in the field its row
        // names.
        popup.*row.field = AddLabel(root, row.name, {300, 40}, {200, y});
        y -= 44;
    }
    AddButton(root, "btnClose", popup, &UISinglePlayStatPopup::OnClickClose, "Close", {0, -410});
}

void BuildUnitSelectSlot(GameObject& root) {
    AddRect(root, {240, 420});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<SinglePlayUnitSelectSlot>();
    // The button sits on the card itself, so a click anywhere on it selects the unit. The listener
    // holds a handle instead of a raw pointer, so a click after the slot has gone finds null and
    // does nothing.
    root.AddComponent<platform::Button>()->onClick.AddListener(
        [live = platform::Handle<SinglePlayUnitSelectSlot>(slot)] {
            if (SinglePlayUnitSelectSlot* target = live.Get())
                target->OnClickSlot();
        });
    slot->skeletonGraphic =
        AddChild(root, "skeletonGraphic", {200, 200}, {0, 90}).AddComponent<platform::SkeletonAnimation>();
    slot->textStat = AddLabel(root, "textStat", {220, 120}, {0, -60});
    slot->imgStartSkill = AddImage(root, "imgStartSkill", {70, 70}, {0, -170});
}

void BuildUnitSelect(GameObject& root) {
    auto& screen = AddScreen<UISinglePlayUnitSelect>(root, {1280, 960}, UIhierarchy::Pop, false, true);
    // Left empty here; the unit cards have their own template, SinglePlayUnitSelectSlot.
    screen.slotContainer = &AddChild(root, "slotContainer", {1200, 440}, {0, 40}).transform();
    AddButton(root, "btnClose", screen, &UISinglePlayUnitSelect::OnClickClose, "Close", {0, -380});
}

void BuildCheatPopup(GameObject& root) {
    auto& popup = AddScreen<UISinglePlayCheatPopup>(root, {1280, 960}, UIhierarchy::Pop, false, true);
    // Starts without buttons, and the popup receives the transform as their parent.
    popup.buttonContainer = &AddChild(root, "buttonContainer", {1200, 800}).transform();
    AddButton(root, "btnClose", popup, &UISinglePlayCheatPopup::OnClickClose, "Close", {0, -430});
}

// Anchored at the canvas centre, so its anchored position is a point relative to the screen centre.
void BuildIndicator(GameObject& root) {
    AddRect(root, {80, 80});
    auto* indicator = root.AddComponent<UIIndicator>();
    // An offset of 40 puts the arrow's centre on the right edge of the 80 wide rect.
    GameObject& arrow = AddChild(root, "goArrow", {40, 40}, {40, 0});
    // Keeps the arrow from catching clicks meant for what lies beneath it.
    arrow.AddComponent<platform::Image>()->raycastTarget = false;
    indicator->goArrow = &arrow;
    GameObject& image = AddChild(root, "goImage", {70, 70});
    indicator->goImage = &image;
    // A child of goImage, so switching goImage off hides the item picture as well.
    indicator->imgItem = AddImage(image, "imgItem", {60, 60});
    // With both parts off, a new indicator draws nothing until one of them is activated.
    arrow.SetActive(false);
    image.SetActive(false);
}

}  // namespace

void RegisterRunPopupScreens() {
    // The names are lookup keys and have to match the strings used by the code that creates the
    // objects.
    platform::Templates::Register("UISlotMachineSlot", BuildSlotMachineSlot);
    platform::Templates::Register("UISlotMachinePopup", BuildSlotMachinePopup);
    platform::Templates::Register("SinglePlaySlotMachineResultSlot", BuildResultSlot);
    platform::Templates::Register("UISinglePlaySlotMachineResultPopup", BuildResultPopup);
    platform::Templates::Register("UISinglePlayPausePopup", BuildPausePopup);
    platform::Templates::Register("UISinglePlayStatPopup", BuildStatPopup);
    platform::Templates::Register("SinglePlayUnitSelectSlot", BuildUnitSelectSlot);
    platform::Templates::Register("UISinglePlayUnitSelect", BuildUnitSelect);
    // The key differs from the component's class name, UIIndicator, so a lookup by class name
    // would miss it.
    platform::Templates::Register("UIItemIndicator", BuildIndicator);
    platform::Templates::Register("UISinglePlayCheatPopup", BuildCheatPopup);

    // Binding lets callers open a popup by its interface without including the screen. The unit
    // selection and the cheat popup get a template but no binding here.
    ScreenLinks::BindScreen<ISlotMachinePopup, UISlotMachinePopup>();
    ScreenLinks::BindScreen<ISlotMachineResultPopup, UISinglePlaySlotMachineResultPopup>();
    ScreenLinks::BindScreen<ISinglePlayPausePopup, UISinglePlayPausePopup>();
    ScreenLinks::BindScreen<IStatPopup, UISinglePlayStatPopup>();
}

}  // namespace tqv
