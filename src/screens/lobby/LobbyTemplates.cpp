/*
 * Builds the widget trees of the lobby, its page bar and the tutorial overlay in code.
 * RegisterLobbyTemplates files each builder under its screen's name; a builder then puts the
 * screen component on the given root, adds the children and stores the ones the screen works with
 * in its public fields. Most buttons get their extras from three helpers, for the red dot, the
 * content lock and the tutorial marker. Object names matter beyond this code, since
 * LobbyPopupsChore finds widgets by paths such as "UITutorial/mask".
 */
#include "screens/lobby/LobbyTemplates.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "framework/TemplateWidgets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/lobby/LobbyPopupsChore.h"
#include "screens/lobby/TouchClickDetector.h"
#include "screens/lobby/UIContentUnlock.h"
#include "screens/lobby/UISinglePlayLobby.h"
#include "screens/lobby/UISinglePlayLobbyButtons.h"
#include "screens/lobby/UITutorial.h"
#include "screens/lobby/UITutorialButton.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddImage;
using widgets::AddLabel;

constexpr platform::Color kRedDotColor{0.9f, 0.15f, 0.15f, 1};
constexpr platform::Color kDimColor{0, 0, 0, 0.7f};
constexpr platform::Color kLockColor{0.1f, 0.1f, 0.1f, 0.8f};

// A red dot in the button's top-right corner, hidden until its rule holds.
GameObject* AddRedDot(platform::Button& button, const std::string& name) {
    // Fits a 240 by 90 button, the size the lock below also uses: half of that is 120 by 45, and
    // 106 + 14 and 31 + 14 reach exactly those edges. A button of another size needs another
    // offset.
    GameObject& dot = AddChild(button.gameObject(), name, {28, 28}, {106, 31});
    dot.AddComponent<platform::Image>()->color = kRedDotColor;
    dot.SetActive(false);
    // The caller must keep this pointer in the screen's field, since the dot starts hidden and is
    // switched through it.
    return &dot;
}

// The step of a tutorial that this button is.
void MarkTutorialStep(platform::Button& button, int index, int step) {
    // Each call adds a further marker component, so one button can serve several tutorials, as the
    // gear button does.
    auto* marker = button.gameObject().AddComponent<UITutorialButton>();
    marker->tutorialIndex = index;
    marker->tutorialStep = step;
}

// A lock picture over the button while its content is locked; the button stays pressable.
void AddContentLock(platform::Button& button, const std::string& contentTypeName) {
    GameObject& lock = AddChild(button.gameObject(), "goLock", {240, 90});
    lock.AddComponent<platform::Image>()->color = kLockColor;
    // Without this the lock's picture would take the taps meant for the button beneath it.
    lock.GetComponent<platform::Image>()->raycastTarget = false;
    lock.SetActive(false);
    auto* unlock = button.gameObject().AddComponent<UIContentUnlock>();
    // A name that SetContentType refuses leaves the button without listeners and its lock hidden
    // for good, so a misspelt content name shows up as a lock that never appears.
    if (!unlock->SetContentType(contentTypeName))
        return;
    // The listeners capture a handle by value instead of the raw pointer and test it on every
    // event, so an event that comes when the handle no longer yields the lock does nothing.
    platform::Handle<GameObject> held(&lock);
    unlock->lockEvent.AddListener([held] {
        if (GameObject* shown = held.Get())
            shown->SetActive(true);
    });
    unlock->unlockEvent.AddListener([held] {
        if (GameObject* shown = held.Get())
            shown->SetActive(false);
    });
}

void BuildLobbyChapter(GameObject& root, UISinglePlayLobby& lobby) {
    lobby.textSelectChapter = AddLabel(root, "textSelectChapter", {600, 60}, {0, 380});
    // The caption is empty because the chapter's picture, added below as a child of the button,
    // serves as its face. That makes the whole picture pressable.
    auto& select = *AddButton(root, "btnChapterSelect", lobby, &UISinglePlayLobby::OnClickChapterSelectButton,
                              "", {0, 230});
    // The size is set after the fact, as the call above passes only a position; 360 by 220 leaves
    // a border of 10 around the 340 by 200 picture.
    select.gameObject().GetComponent<platform::RectTransform>()->sizeDelta = {360, 220};
    lobby.imageChapter = AddImage(select.gameObject(), "imageChapter", {340, 200});
    // The clear text and the time text share one position, so the lobby must show at most one of
    // them at a time.
    lobby.textClear = AddLabel(root, "textClear", {300, 50}, {0, 90});
    lobby.textTime = AddLabel(root, "textTime", {300, 50}, {0, 90});
}

void BuildLobbyFigures(GameObject& root, UISinglePlayLobby& lobby) {
    GameObject& figures = AddChild(root, "goMob", {1000, 200}, {0, -90});
    lobby.goMob = &figures;
    for (int i = 0; i < UISinglePlayLobby::kFigureCount; ++i) {
        // Figures stand 200 apart: index 0 at -400, index 2 at 0, index 4 at 400. The row is
        // centred in its 1000-wide group only with five figures; another kFigureCount needs
        // another starting offset.
        GameObject& figure = AddChild(figures, "figure_" + std::to_string(i), {160, 200},
                                      {-400.0f + 200.0f * static_cast<float>(i), 0});
        GameObject& graphic = AddChild(figure, "skelGraphics_" + std::to_string(i), {160, 200});
        lobby.skelGraphics[i] = graphic.AddComponent<platform::SkeletonAnimation>();
        // Each figure is hidden as well as the group around it, so showing the group alone does
        // not bring up figures that have not been given anything to show.
        figure.SetActive(false);
    }
    figures.SetActive(false);
}

// Lays out two columns at x -500 and 500, with buttons 100 apart. A button gets a dot only if the
// lobby has a field for it and a lock only if its content can be locked; the lock's string must be
// a content name that SetContentType accepts.
void BuildLobbyEntries(GameObject& root, UISinglePlayLobby& lobby) {
    using L = UISinglePlayLobby;
    auto& quest = *AddButton(root, "btnQuest", lobby, &L::OnClickQuestButton, "Quest", {-500, 300});
    lobby.goReddotQuest = AddRedDot(quest, "goReddotQuest");
    AddContentLock(quest, "QuestAchievement");
    auto& attendance =
        *AddButton(root, "btnAttendance", lobby, &L::OnClickAttendanceButton, "Attendance", {-500, 200});
    lobby.goReddotAttendance = AddRedDot(attendance, "goReddotAttendance");
    AddContentLock(attendance, "Attendance");
    auto& mail = *AddButton(root, "btnMail", lobby, &L::OnClickMail, "Mail", {-500, 100});
    lobby.goReddotMail = AddRedDot(mail, "goReddotMail");
    auto& newbie =
        *AddButton(root, "btnNewbieWeeklyQuest", lobby, &L::OnClickNewbieWeeklyQuest, "Newbie", {-500, 0});
    // The button object is kept next to its dot, because this entry is shown or hidden as a whole
    // instead of being covered by a lock.
    lobby.btnNewbieWeeklyQuest = &newbie.gameObject();
    lobby.goReddotNewbieWeeklyQuest = AddRedDot(newbie, "goReddotNewbieWeeklyQuest");
    AddButton(root, "btnSettings", lobby, &L::OnClickSettingButton, "Settings", {-500, -100});

    auto& reward = *AddButton(root, "btnChapterReward", lobby, &L::OnClickChapterRewardButton,
                              "Chapter reward", {500, 300});
    lobby.goReddotChapterReward = AddRedDot(reward, "goReddotChapterReward");
    auto& patrol = *AddButton(root, "btnPatrol", lobby, &L::OnClickPatrol, "Patrol", {500, 200});
    lobby.goReddotPatrol = AddRedDot(patrol, "goReddotPatrol");
    AddContentLock(patrol, "Patrol");
    MarkTutorialStep(patrol, 10, 0);
    auto& challenge =
        *AddButton(root, "btnChallenge", lobby, &L::OnClickChallengeButton, "Challenge", {500, 100});
    AddContentLock(challenge, "Challenge");
    auto& dailyShop =
        *AddButton(root, "btnDailyShop", lobby, &L::OnClickDailyRefreshShop, "Daily shop", {500, 0});
    AddContentLock(dailyShop, "DailyProduct");
}

// The bottom screen of the main scene: the back key never closes it.
void BuildLobby(GameObject& root) {
    // The lobby has to stay an entry of the UI stack: LobbyPopupsChore takes a stack count above 1
    // to mean that something is open over the lobby.
    auto& lobby = widgets::AddScreen<UISinglePlayLobby>(root, {1280, 960}, UIhierarchy::Low, false, true);
    BuildLobbyChapter(root, lobby);
    BuildLobbyFigures(root, lobby);
    BuildLobbyEntries(root, lobby);
    AddButton(root, "btnStart", lobby, &UISinglePlayLobby::OnClickStart, "Start", {0, -280});
}

// All page buttons share one row, so only x varies: -450, -150, 150 and 450, which leaves gaps of
// 60 between buttons 240 wide.
platform::Button& AddPageButton(GameObject& root, const std::string& name, UISinglePlayLobbyButtons& bar,
                                void (UISinglePlayLobbyButtons::*onClick)(), const std::string& caption,
                                float x) {
    return *AddButton(root, name, bar, onClick, caption, {x, 0});
}

platform::Animator* AddAnimator(platform::Button& button) {
    return button.gameObject().AddComponent<platform::Animator>();
}

// Off the back-button stack: it stays while the pages come and go.
void BuildLobbyButtons(GameObject& root) {
    using B = UISinglePlayLobbyButtons;
    auto& bar = widgets::AddScreen<B>(root, {1280, 120}, UIhierarchy::High, false, false);
    // Moves the 120-high bar to the bottom edge of the 960-high screen: it spans -480 to -360. The
    // lobby's start button at -280 stays clear above it.
    root.GetComponent<platform::RectTransform>()->SetAnchoredPosition({0, -420});
    platform::Button& main = AddPageButton(root, "btnMain", bar, &B::CloseAllPage, "Main", -450);
    bar.animMain = AddAnimator(main);

    platform::Button& shop = AddPageButton(root, "btnShop", bar, &B::OnClickButtonShop, "Shop", -150);
    bar.animShop = AddAnimator(shop);
    bar.goReddotShop = AddRedDot(shop, "goReddotShop");
    AddContentLock(shop, "Shop");
    MarkTutorialStep(shop, 2, 0);

    platform::Button& gear = AddPageButton(root, "btnGear", bar, &B::OnClickButtonGear, "Gear", 150);
    bar.animGear = AddAnimator(gear);
    // The three gear dots lie exactly on top of each other, since AddRedDot uses a fixed offset.
    // Each can follow its own rule, and the player sees one dot while at least one of them is on.
    bar.goReddotGearEquip = AddRedDot(gear, "goReddotGearEquip");
    bar.goReddotGearLevelUp = AddRedDot(gear, "goReddotGearLevelUp");
    bar.goReddotGearMerge = AddRedDot(gear, "goReddotGearMerge");
    AddContentLock(gear, "Inventory");
    // Three tutorials begin with this same button, hence three markers, each for step 0.
    MarkTutorialStep(gear, 4, 0);
    MarkTutorialStep(gear, 6, 0);
    MarkTutorialStep(gear, 8, 0);

    platform::Button& evolve = AddPageButton(root, "btnEvolve", bar, &B::OnClickButtonEvolve, "Evolve", 450);
    bar.animEvolve = AddAnimator(evolve);
    bar.goReddotEvolve = AddRedDot(evolve, "goReddotEvolve");
    AddContentLock(evolve, "Evolve");
    MarkTutorialStep(evolve, 0, 0);
    // Its lower edge is at 90 - 30 = 60, which is 15 above the top of a 90-high button and level
    // with the top of the bar, so it points at the button without covering it.
    GameObject& pointer = AddChild(evolve.gameObject(), "goEvolveIndicator", {60, 60}, {0, 90});
    pointer.AddComponent<platform::Image>()->color = kRedDotColor;
    pointer.SetActive(false);
    bar.goEvolveIndicator = &pointer;
}

void BuildTutorial(GameObject& root) {
    auto& overlay = widgets::AddScreen<UITutorial>(root, {1280, 960}, UIhierarchy::Pop, false, true);
    // The root's own picture is made fully transparent so that the dimming comes from the
    // background child alone, which the overlay can move and size separately.
    root.GetComponent<platform::Image>()->color = {0, 0, 0, 0};
    platform::Image* background = AddImage(root, "background", {1280, 960});
    background->color = kDimColor;
    overlay.background = background->gameObject().GetComponent<platform::RectTransform>();
    // Starts at the size of an ordinary button; the overlay gets its rectangle to fit it to the
    // highlighted one. The faint white keeps what lies beneath visible.
    GameObject& mask = AddChild(root, "mask", {240, 90});
    mask.AddComponent<platform::Image>()->color = {1, 1, 1, 0.15f};
    overlay.mask = mask.GetComponent<platform::RectTransform>();
    // No click handler is attached here: the overlay receives the button and has to supply the
    // action itself.
    overlay.maskButton = mask.AddComponent<platform::Button>();
    AddLabel(root, "textHint", {600, 60}, {0, 300}, "Tap the highlighted button")
        ->gameObject()
        .AddComponent<TouchClickDetector>();
    // LobbyPopupsChore presses this by name once its 8 taps on the mask are used up, so the ninth
    // press goes here.
    AddButton(root, "btnSkip", overlay, &UITutorial::SkipTutorial, "Skip", {520, 420});
}

}  // namespace

// Must run before one of these screens is first created from its template. The registered names
// have to match the first part of the widget paths used elsewhere, such as "UITutorial/btnSkip".
void RegisterLobbyTemplates() {
    platform::Templates::Register("UISinglePlayLobby", BuildLobby);
    platform::Templates::Register("UISinglePlayLobbyButtons", BuildLobbyButtons);
    platform::Templates::Register("UITutorial", BuildTutorial);
    // Lets code that knows only the interface reach the page bar without including the screen's
    // class.
    ScreenLinks::BindScreen<ISinglePlayLobbyButtons, UISinglePlayLobbyButtons>();
    // Make builds a new chore on every call, so this function is meant to run once at start-up.
    AutoPlayChores::Add(LobbyPopupsChore::Make());
}

}  // namespace tqv
