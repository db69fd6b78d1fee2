/*
 * Builds the object trees of the run's screens and widgets in code and registers each builder
 * under a template name. A builder receives an empty root, gives it a size and its component, then
 * adds child objects and stores pointers to them in the component's public fields. Those fields
 * are how the component later reaches its parts, so a child whose field is left unset stays out of
 * its reach. The builders set only the starting look and layout, while the components fill in
 * text, pictures and visibility at run time.
 */
#include "screens/run/RunTemplates.h"

#include <string>

#include "framework/TemplateWidgets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/run/SinglePlayJoystick.h"
#include "screens/run/SinglePlaySkillLevelupButton.h"
#include "screens/run/SkillCardTemplate.h"
#include "screens/run/UILevelupText.h"
#include "screens/run/UIRevivalPopup.h"
#include "screens/run/UISinglePlayButtons.h"
#include "screens/run/UISinglePlayMobHpBar.h"
#include "screens/run/UISinglePlayResult.h"
#include "screens/run/UISinglePlaySkillSlot.h"
#include "screens/run/UISinglePlayTop.h"
#include "screens/widgets/TemplateCover.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddGauge;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;

// Makes an empty sized child and returns its transform rather than the object, because the
// screens' container fields hold a Transform under which further widgets can be parented.
platform::Transform& AddRow(GameObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 position) {
    return AddChild(parent, name, size, position).transform();
}

// Builds two sibling faces of the same size, a plain one for an empty slot and one for a filled
// slot. Picture, name, markers and pips all sit under goSlotEnable, so switching that one object
// hides or shows them together.
void BuildSkillSlot(GameObject& root) {
    AddRect(root, {110, 130});
    auto* slot = root.AddComponent<UISinglePlaySkillSlot>();
    slot->goSlotDisable = &AddChild(root, "goSlotDisable", {110, 130});
    slot->goSlotDisable->AddComponent<platform::Image>()->color = widgets::kFieldColor;
    GameObject& enable = AddChild(root, "goSlotEnable", {110, 130});
    slot->goSlotEnable = &enable;
    slot->imgSkill = AddImage(enable, "imgSkill", {80, 80}, {0, 15});
    slot->textSkillName = AddLabel(enable, "textSkillName", {110, 24}, {0, -40});
    // The three type markers share one position, so they would cover each other if more than one
    // were active.
    slot->goAttackType = &AddSkillTypeMarker(enable, "goAttackType", {-30, 55});
    slot->goPassiveType = &AddSkillTypeMarker(enable, "goPassiveType", {-30, 55});
    slot->goBTType = &AddSkillTypeMarker(enable, "goBTType", {-30, 55});
    GameObject& grid = AddChild(enable, "goGridSkilllevel", {110, 12}, {0, -60});
    // Pips are appended in index order, so goLevels[i] is the object named "goLevel" + i. Its x is
    // -45 + 18 * i: pip 0 sits at -45 and pip 2 at -9, and a width of 14 leaves a gap of 4.
    slot->goGridSkilllevel = &grid;
    // Level pips start hidden; the level shows them.
    for (int i = 0; i < kMaxSkillLevelPips; ++i)
        slot->goLevels.push_back(
            &widgets::AddCover(grid, "goLevel" + std::to_string(i), {14, 10}, {-45.0f + 18 * i, 0}));
    // Takes the same place as the ordinary pip grid, as the alternative to it.
    slot->goGridBTSkillLevel = &AddChild(enable, "goGridBTSkillLevel", {110, 12}, {0, -60});
}

// Measured from the centre of a card 520 high, so y runs from -260 to 260. The parts stack without
// overlap: picture 80 to 220, name 30 to 70, description -100 to 20, pip grid -150 to -130. This
// leaves the band below -150 free for the combination row that BuildLevelupCard adds.
constexpr SkillCardLayout kLevelupCardLayout{
    .pictureSize = {140, 140},
    .picturePosition = {0, 150},
    .nameSize = {340, 40},
    .namePosition = {0, 50},
    .descSize = {340, 120},
    .descPosition = {0, -40},
    .markerPosition = {-130, 240},
    .gridSize = {340, 20},
    .gridPosition = {0, -140},
    .pipSize = {20, 16},
    .firstPipX = -150,
    .pipStep = 26,
};

// Puts the card component, its animator and a button on one root, so that the whole card face can
// be tapped. AddSkillCardFace adds the face described by the layout and returns the break-through
// grid, which then receives its single pip.
void BuildLevelupCard(GameObject& root) {
    AddRect(root, {360, 520});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* card = root.AddComponent<SinglePlaySkillLevelupButton>();
    card->ani = root.AddComponent<platform::Animator>();
    auto* button = root.AddComponent<platform::Button>();
    // The listener holds a handle instead of the raw pointer and asks it for the card at each
    // click, so a click that arrives after the card is gone does nothing.
    button->onClick.AddListener([live = platform::Handle<SinglePlaySkillLevelupButton>(card)] {
        if (SinglePlaySkillLevelupButton* target = live.Get())
            target->OnClick();
    });
    GameObject& btGrid = AddSkillCardFace(root, *card, kLevelupCardLayout);
    card->goBTLevel = &AddChild(btGrid, "goBTLevel", {20, 16});
    GameObject& comb = AddChild(root, "goBTComb", {340, 80}, {0, -210});
    card->goBTComb = &comb;
    // Three entries at x -100, 0 and 100. The object and its picture are pushed in the same pass,
    // so index i means the same entry in goBTCombs and imgBTComb, which the card's Build relies
    // on. The animator must sit on the entry itself, because the card's Show looks for it there to
    // set "HaveBTSkill".
    for (int i = 0; i < 3; ++i) {
        GameObject& entry = AddChild(comb, "goBTComb" + std::to_string(i), {70, 70}, {-100.0f + 100 * i, 0});
        entry.AddComponent<platform::Animator>();
        card->goBTCombs.push_back(&entry);
        card->imgBTComb.push_back(AddImage(entry, "imgBTComb", {60, 60}));
    }
    // Starts under the root only as a parking place; SetSelectedLevel moves it under the pip that
    // was chosen.
    card->selectedStartEffect = &AddChild(root, "selectedStartEffect", {30, 30});
}

// Lays out the level-up choice within 1280 by 960. The card container is 1200 wide, so three cards
// of 360 take 1080 and leave 120 for spacing. The skill rows below it start out empty.
void BuildButtons(GameObject& root) {
    auto& screen = AddScreen<UISinglePlayButtons>(root, {1280, 960}, UIhierarchy::Middle, false, true);
    screen.textLevel = AddLabel(root, "textLevel", {200, 40}, {-500, 430});
    screen.sliderExp = AddGauge(root, "sliderExp", {800, 24}, {100, 430});
    screen.buttonContainer = &AddRow(root, "buttonContainer", {1200, 540}, {0, 100});
    // A skill slot is 110 wide: the first row has room for one, the attack row for five (550 of
    // 560) and the passive row for six (exactly 660). The passive row overlaps the attack row in
    // x, so it sits 140 lower, which is the full row height.
    screen.baseAttackRoot = &AddRow(root, "baseAttackRoot", {120, 140}, {-560, -260});
    screen.attackRoot = &AddRow(root, "attackRoot", {560, 140}, {-160, -260});
    screen.passiveRoot = &AddRow(root, "passiveRoot", {660, 140}, {300, -400});
    // The field keeps the button's object, not the button, so that the whole control can be
    // switched on and off.
    screen.goRerollButton =
        &AddButton(root, "btnReroll", screen, &UISinglePlayButtons::OnClickReroll, "Reroll", {480, -260})
             ->gameObject();
}

void BuildMobHpBar(GameObject& root) {
    AddRect(root, {600, 30});
    auto* bar = root.AddComponent<UISinglePlayMobHpBar>();
    // The gauge has the root's full size, so a change to one size needs the same change to the
    // other.
    bar->hpGauge = AddGauge(root, "hpGauge", {600, 30}, {0, 0});
}

// A strip along the top of the screen, so the battle stays in view beneath it.
void BuildTop(GameObject& root) {
    // The width of 0 is not a mistake: with the anchors set below to the two top corners, the size
    // is added to the parent's width, so 0 means exactly as wide as the parent.
    auto& top = AddScreen<UISinglePlayTop>(root, {0, 160}, UIhierarchy::Low, false, true);
    auto* rect = root.GetComponent<platform::RectTransform>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    // A pivot on the top edge makes the 160 units of height hang down from the top of the screen
    // instead of being centred on it.
    rect->pivot = {0.5f, 1};
    // Needs the Image that AddScreen has already put on the root; the pointer is used without a
    // check.
    root.GetComponent<platform::Image>()->color = {0, 0, 0, 0.35f};
    top.textTime = AddLabel(root, "textTime", {160, 40}, {0, -30}, "00:00");
    top.textMoney = AddLabel(root, "textMoney", {200, 40}, {-600, -30}, "0");
    top.textKillScore = AddLabel(root, "textKillScore", {160, 40}, {600, -30}, "0");
    top.textLevel = AddLabel(root, "textLevel", {100, 40}, {-820, -90}, "1");
    top.sliderExp = AddGauge(root, "sliderExp", {1400, 20}, {0, -90});
    top.textExp = AddLabel(root, "textExp", {300, 30}, {0, -90});
    top.sliderFever = AddGauge(root, "sliderFever", {600, 16}, {0, -130});
    // A child of the gauge with the same size, so it moves and hides together with it.
    top.feverColor = AddImage(top.sliderFever->gameObject(), "feverColor", {600, 16});
    top.feverColor->color = {1, 0.6f, 0.1f, 1};
    top.warningAni = root.AddComponent<platform::Animator>();
    // Placed lower than the strip's own 160 units, so the bars put in it appear beneath the strip.
    top.mobHpBarContainer = &AddRow(root, "mobHpBarContainer", {600, 200}, {0, -260});
    AddButton<UISinglePlayTop>(root, "btnPause", top, &UISinglePlayTop::OnClickBackButton, "II", {860, -60});
}

void BuildLevelupText(GameObject& root) {
    AddRect(root, {240, 60});
    root.AddComponent<UILevelupText>();
    AddLabel(root, "text", {240, 60}, {0, 0}, "LEVEL UP");
    // Hidden as the last step, once the tree is complete. The text stays invisible until something
    // activates the root.
    root.SetActive(false);
}

// Anchored at the bottom-left corner, so its anchored position is a screen point.
void BuildJoystick(GameObject& root) {
    // The root has no size, so it acts as a point, and the pad centred on it appears around the
    // pointer.
    auto& rect = AddRect(root, {0, 0});
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    auto* joystick = root.AddComponent<SinglePlayJoystick>();
    // The width of 200 is also a control setting: the joystick reads half of it, 100, as the drag
    // length for full speed.
    joystick->bgImage = AddImage(root, "bgImage", {200, 200});
    joystick->bgImage->color = {1, 1, 1, 0.25f};
    // The knob is a child of the pad, so its anchored position is the offset from the pad's
    // centre, and hiding the pad hides it too.
    joystick->joystickImage = AddImage(joystick->bgImage->gameObject(), "joystickImage", {80, 80});
    joystick->joystickImage->color = {1, 1, 1, 0.6f};
}

void BuildRevivalPopup(GameObject& root) {
    auto& popup = AddScreen<UIRevivalPopup>(root, {720, 520}, UIhierarchy::Pop, false, true);
    AddLabel(root, "textTitle", {640, 60}, {0, 200}, "REVIVE?");
    // Both ways to revive are kept as objects so that each can be shown or hidden by itself. The
    // stone text is a child of its button and disappears with it.
    popup.goRevivalAD =
        &AddButton(root, "btnRevivalAD", popup, &UIRevivalPopup::OnClickRevivalAD, "AD", {-150, 0})
             ->gameObject();
    popup.goRevivalStone =
        &AddButton(root, "btnRevivalStone", popup, &UIRevivalPopup::OnClickRevivalStone, "Stone", {150, 0})
             ->gameObject();
    popup.textStone = AddLabel(*popup.goRevivalStone, "textStone", {240, 30}, {0, -60});
    popup.btnClose = AddButton(root, "btnClose", popup, &UIRevivalPopup::OnClickCloseBtn, "Close", {0, -180});
}

void BuildResult(GameObject& root) {
    auto& result = AddScreen<UISinglePlayResult>(root, {1280, 960}, UIhierarchy::Middle, false, true);
    // Both titles are created active in the same place, so the screen has to pick one or they
    // overlap.
    result.goTitleClaer = &AddChild(root, "goTitleClaer", {600, 80}, {0, 420});
    AddLabel(*result.goTitleClaer, "text", {600, 80}, {0, 0}, "CLEAR");
    result.goTitleDie = &AddChild(root, "goTitleDie", {600, 80}, {0, 420});
    AddLabel(*result.goTitleDie, "text", {600, 80}, {0, 0}, "DEFEAT");
    result.goClear = &AddChild(root, "goClear", {200, 40}, {400, 420});
    result.textChapter = AddLabel(root, "textChapter", {600, 40}, {0, 350});
    result.textKillScore = AddLabel(root, "textKillScore", {200, 40}, {-200, 290});
    // The time label sits inside its own object, so switching goTime affects it without touching
    // the previous best time below.
    result.goTime = &AddChild(root, "goTime", {300, 40}, {200, 290});
    result.textTime = AddLabel(*result.goTime, "textTime", {300, 40});
    result.textPrevBestTime = AddLabel(root, "textPrevBestTime", {300, 40}, {200, 240});
    result.goBestTime = &AddChild(root, "goBestTime", {100, 40}, {400, 240});
    AddLabel(*result.goBestTime, "text", {100, 40}, {0, 0}, "BEST");
    // Uses the same row sizes and x positions as the level-up screen, so the slots line up the
    // same way on both. The passive row is 160 lower than the attack row here.
    result.baseAttackRoot = &AddRow(root, "baseAttackRoot", {120, 140}, {-560, 100});
    result.attackRoot = &AddRow(root, "attackRoot", {560, 140}, {-160, 100});
    result.passiveRoot = &AddRow(root, "passiveRoot", {660, 140}, {300, -60});
    result.rewardItemRoot = &AddRow(root, "rewardItemRoot", {1200, 160}, {0, -240});
    AddButton(root, "btnExit", result, &UISinglePlayResult::OnClickExit, "Exit", {-150, -420});
    AddButton(root, "btnRestart", result, &UISinglePlayResult::OnClickRestart, "Restart", {150, -420});
}

}  // namespace

// Each name equals the class name of the component that its builder puts on the root. The names
// are plain strings, so the compiler does not notice when one no longer matches.
void RegisterRunTemplates() {
    platform::Templates::Register("UISinglePlayButtons", BuildButtons);
    platform::Templates::Register("SinglePlaySkillLevelupButton", BuildLevelupCard);
    platform::Templates::Register("UISinglePlaySkillSlot", BuildSkillSlot);
    platform::Templates::Register("UISinglePlayTop", BuildTop);
    platform::Templates::Register("UISinglePlayMobHpBar", BuildMobHpBar);
    platform::Templates::Register("UILevelupText", BuildLevelupText);
    platform::Templates::Register("SinglePlayJoystick", BuildJoystick);
    platform::Templates::Register("UIRevivalPopup", BuildRevivalPopup);
    platform::Templates::Register("UISinglePlayResult", BuildResult);
}

}  // namespace tqv
