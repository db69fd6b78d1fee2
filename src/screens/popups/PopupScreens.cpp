/*
 * Builds the popups' templates in code and connects each screen to the interface other code
 * reaches it by. RegisterPopupScreens is the entry point: it registers one builder per template
 * name and then binds the links. A builder receives an empty root, adds the screen component and
 * its widgets, and stores in the screen's fields the pointers it will need later. Captions are
 * given as text keys through LocalizedText, while labels whose content changes are left for the
 * screen to fill.
 */
#include "screens/popups/PopupScreens.h"

#include <string>

#include "account/ScreenLinks.h"
#include "framework/TemplateWidgets.h"
#include "framework/UIManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/popups/UIChallengePopup.h"
#include "screens/popups/UIChallengeSlot.h"
#include "screens/popups/UINewContentPopup.h"
#include "screens/popups/UISettingPopup.h"
#include "screens/popups/UISinglePlayAccountInfo.h"
#include "screens/popups/UISinglePlayLevelUpPopup.h"
#include "screens/widgets/LocalizedText.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddGauge;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddScreen;

constexpr const char* kPrivacyPolicyUrl = "https://tqv.example.com/privacy";
constexpr const char* kTermsOfServiceUrl = "https://tqv.example.com/terms";

// The localised caption of a label, or of a button's "text" label.
void Localize(platform::Text* label, const std::string& key) {
    // The label may be null, in which case the caption is skipped.
    if (label)
        label->gameObject().AddComponent<LocalizedText>()->id = key;
}
// Finds the caption among the button's direct children by the name "text". A label under another
// name, or nested deeper, is not found and the button stays without a caption.
void Localize(platform::Button* button, const std::string& key) {
    GameObject& object = button->gameObject();
    for (platform::Transform* child : object.transform().Children())
        if (child->gameObject().Name() == "text")
            Localize(child->gameObject().GetComponent<platform::Text>(), key);
}

// Adds a caption and a slider on one row at height y and returns the slider for the screen to
// keep. The new value is not passed on: onChange takes no argument, so the screen has to read the
// slider it was given.
template <typename Screen>
platform::Slider* AddVolume(GameObject& parent, const std::string& name, const std::string& key,
                            Screen& screen, void (Screen::*onChange)(), float y) {
    Localize(AddLabel(parent, name + "Label", {200, 50}, {-320, y}), key);
    GameObject& object = AddChild(parent, name, {400, 40}, {80, y});
    object.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slider = object.AddComponent<platform::Slider>();
    // The listener holds a handle instead of the screen reference, so a change arriving after the
    // screen is destroyed does nothing.
    slider->onValueChanged.AddListener([live = platform::Handle<Screen>(&screen), onChange](float) {
        if (Screen* target = live.Get())
            (target->*onChange)();
    });
    return slider;
}

// A button with two marks, of which the screen shows one.
template <typename Screen>
std::pair<GameObject*, GameObject*> AddOnOff(GameObject& parent, const std::string& name,
                                             const std::string& key, Screen& screen,
                                             void (Screen::*onClick)(), const std::string& on,
                                             const std::string& off, float y) {
    Localize(AddLabel(parent, name + "Label", {200, 50}, {-320, y}), key);
    // The button's own caption stays empty because the words sit on the two marks.
    platform::Button* button = AddButton(parent, name, screen, onClick, "", {80, y});
    GameObject& onMark = AddChild(button->gameObject(), on, {240, 90});
    Localize(AddLabel(onMark, "label", {240, 90}), "Popups_On");
    GameObject& offMark = AddChild(button->gameObject(), off, {240, 90});
    Localize(AddLabel(offMark, "label", {240, 90}), "Popups_Off");
    // The on mark comes first, and callers unpack the pair in that order. Both marks are created
    // here without either being hidden; choosing one is left to the screen.
    return {&onMark, &offMark};
}

// The button calls UIBase::Close directly, so a screen needs no click handler of its own for
// closing.
void AddCloseButton(GameObject& root, UIBase& screen, platform::Vector2 position) {
    Localize(AddButton(root, "btnClose", screen, &UIBase::Close, "", position), "Popups_Close");
}

// A strip along the top of the lobby; the energy counter opens the energy popup.
void BuildAccountInfo(GameObject& root) {
    auto& bar = AddScreen<UISinglePlayAccountInfo>(root, {0, 120}, UIhierarchy::High, false, false);
    auto* rect = root.GetComponent<platform::RectTransform>();
    // Anchors from 0 to 1 in x stretch the bar across its parent, which is why its own width is
    // given as 0. Anchors and pivot at 1 in y hang its 120 units of height down from the top edge.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    GameObject& level = AddChild(root, "level", {360, 100}, {-700, -60});
    bar.animLevel = level.AddComponent<platform::Animator>();
    bar.textLevel = AddLabel(level, "textLevel", {80, 60}, {-140, 0});
    bar.gaugeExp = AddGauge(level, "gaugeExp", {260, 24}, {40, 0});
    GameObject& energy = AddChild(root, "energyInfo", {360, 100}, {-250, -60});
    bar.energyInfo = &energy;
    bar.animEnergy = energy.AddComponent<platform::Animator>();
    AddButton(energy, "btnEnergy", bar, &UISinglePlayAccountInfo::OnClickEnergy, "", {0, 0});
    bar.textEnergy = AddLabel(energy, "textEnergy", {200, 50}, {0, 15});
    bar.textEnergyTime = AddLabel(energy, "textEnergyTime", {200, 30}, {0, -30});
    // The stone counter has the same place and size as the energy counter, so the two overlap if
    // both are shown. The bar keeps both objects, which lets either be switched on its own.
    GameObject& stone = AddChild(root, "potentialStoneInfo", {360, 100}, {-250, -60});
    bar.potentialStoneInfo = &stone;
    bar.textPStone = AddLabel(stone, "textPStone", {240, 50});
    GameObject& dia = AddChild(root, "dia", {300, 100}, {200, -60});
    bar.animDia = dia.AddComponent<platform::Animator>();
    bar.textDia = AddLabel(dia, "textDia", {240, 50});
    GameObject& gold = AddChild(root, "gold", {300, 100}, {600, -60});
    bar.animGold = gold.AddComponent<platform::Animator>();
    bar.textGold = AddLabel(gold, "textGold", {240, 50});
}

void BuildSettingPopup(GameObject& root) {
    auto& popup = AddScreen<UISettingPopup>(root, {900, 1100}, UIhierarchy::Pop, false, true);
    Localize(AddLabel(root, "textTitle", {800, 60}, {0, 480}), "UISettingPopup_Title");
    // Each slider pointer is stored once AddVolume returns, after its listener has been attached.
    // Setting a value inside AddVolume would therefore call the screen before its field is filled.
    popup.sliderMaster =
        AddVolume(root, "sliderMaster", "UISettingPopup_Master", popup, &UISettingPopup::OnChangeMaster, 360);
    popup.sliderBgm =
        AddVolume(root, "sliderBgm", "UISettingPopup_Bgm", popup, &UISettingPopup::OnChangeBgm, 260);
    popup.sliderEff =
        AddVolume(root, "sliderEff", "UISettingPopup_Eff", popup, &UISettingPopup::OnChangeEff, 160);
    // The tie order has to match the pair from AddOnOff, on first and off second; swapping the
    // fields would show the opposite setting.
    std::tie(popup.goBtnVibOn, popup.goBtnVibOff) =
        AddOnOff(root, "btnVib", "UISettingPopup_Vibration", popup, &UISettingPopup::OnClickVib, "goBtnVibOn",
                 "goBtnVibOff", 40);
    std::tie(popup.goBtnDmgTextOn, popup.goBtnDmgTextOff) =
        AddOnOff(root, "btnDmgText", "UISettingPopup_DamageText", popup, &UISettingPopup::OnClickDmgText,
                 "goBtnDmgTextOn", "goBtnDmgTextOff", -80);
    Localize(AddLabel(root, "textIdLabel", {200, 50}, {-320, -200}), "UISettingPopup_Id");
    // The id has two labels: a localised caption to its left and this one, left empty here for the
    // popup to fill.
    popup.textId = AddLabel(root, "textId", {240, 50}, {-60, -200});
    Localize(AddButton(root, "btnCopyId", popup, &UISettingPopup::OnClickCopyId, "", {240, -200}),
             "UISettingPopup_Copy");
    Localize(AddButton(root, "btnPP", popup, &UISettingPopup::OnClickPP, "", {-280, -330}),
             "UISettingPopup_PrivacyPolicy");
    Localize(AddButton(root, "btnToS", popup, &UISettingPopup::OnClickToS, "", {0, -330}),
             "UISettingPopup_TermsOfService");
    Localize(AddButton(root, "btnDiscord", popup, &UISettingPopup::OnClickDiscord, "", {280, -330}),
             "UISettingPopup_Community");
    AddCloseButton(root, popup, {0, -470});
    // The addresses live in fields of the popup, so the screen class itself does not have to
    // contain them.
    popup.ppUrl = kPrivacyPolicyUrl;
    popup.toSUrl = kTermsOfServiceUrl;
}

// The lobby buttons that the contents' icons fly to.
std::vector<ContentTarget> LobbyTargets() {
    // Each path is a screen's name, a slash and the button's name, so renaming a lobby button
    // means changing its entry too. Eleven contents share nine buttons: both patrol kinds fly to
    // btnPatrol and both attendance kinds to btnAttendance.
    return {
        {ContentType::Evolve, "UISinglePlayLobbyButtons/btnEvolve"},
        {ContentType::Shop, "UISinglePlayLobbyButtons/btnShop"},
        {ContentType::Inventory, "UISinglePlayLobbyButtons/btnGear"},
        {ContentType::NewbieWeeklyQuest, "UISinglePlayLobby/btnNewbieWeeklyQuest"},
        {ContentType::NewbieAttendance, "UISinglePlayLobby/btnAttendance"},
        {ContentType::Patrol, "UISinglePlayLobby/btnPatrol"},
        {ContentType::ImmediatePatrol, "UISinglePlayLobby/btnPatrol"},
        {ContentType::DailyProduct, "UISinglePlayLobby/btnDailyShop"},
        {ContentType::Challenge, "UISinglePlayLobby/btnChallenge"},
        {ContentType::QuestAchievement, "UISinglePlayLobby/btnQuest"},
        {ContentType::Attendance, "UISinglePlayLobby/btnAttendance"},
    };
}

// Tapping anywhere flies the icon; the back key leaves it alone, so every content is seen.
void BuildNewContentPopup(GameObject& root) {
    auto& popup = AddScreen<UINewContentPopup>(root, {1280, 960}, UIhierarchy::Pop, false, false);
    // The button is put on the root itself, so the popup's whole area takes the tap. As with the
    // sliders, the handle turns a late click on a destroyed popup into nothing.
    root.AddComponent<platform::Button>()->onClick.AddListener(
        [live = platform::Handle<UINewContentPopup>(&popup)] {
            if (UINewContentPopup* target = live.Get())
                target->OnClick();
        });
    Localize(AddLabel(root, "textHeader", {800, 60}, {0, 300}), "UINewContentPopup_Header");
    popup.Image = AddImage(root, "Image", {200, 200}, {0, 60});
    popup.textTitle = AddLabel(root, "textTitle", {800, 60}, {0, -120});
    Localize(AddLabel(root, "textTap", {800, 40}, {0, -300}), "UINewContentPopup_Tap");
    // The popup gets its own copy of the table; a content absent from it has no button to fly to.
    popup.targets = LobbyTargets();
    // Read as time, value, incoming and outgoing slope, the two keys give the curve t squared: the
    // icon starts from rest and speeds up, with a quarter of the way done at half the time.
    popup.moveCurve = platform::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}});
}

void BuildLevelUpPopup(GameObject& root) {
    auto& popup = AddScreen<UISinglePlayLevelUpPopup>(root, {900, 700}, UIhierarchy::Pop, false, true);
    Localize(AddLabel(root, "textTitle", {800, 60}, {0, 280}), "UISinglePlayLevelUpPopup_Title");
    popup.textLevel = AddLabel(root, "textLevel", {300, 100}, {0, 160});
    // The container is created empty; its transform is kept as the parent for slots added later.
    popup.slotContainer = &AddChild(root, "slotContainer", {860, 160}, {0, -20}).transform();
    AddCloseButton(root, popup, {0, -260});
}

// Lays out only the frame: title, close button and an empty chapterRoot. The rows come from the
// separate UIChallengeSlot template.
void BuildChallengePopup(GameObject& root) {
    auto& popup = AddScreen<UIChallengePopup>(root, {900, 1100}, UIhierarchy::Pop, false, true);
    Localize(AddLabel(root, "textTitle", {800, 60}, {0, 480}), "UIChallengePopup_Title");
    popup.chapterRoot = &AddChild(root, "chapterRoot", {860, 800}, {0, 20}).transform();
    AddCloseButton(root, popup, {0, -470});
}

void BuildChallengeSlot(GameObject& root) {
    // A slot is not a screen and does not pass through AddScreen, so its rectangle has to be added
    // here.
    widgets::AddRect(root, {820, 100});
    root.AddComponent<platform::Image>()->color = widgets::kButtonColor;
    auto* slot = root.AddComponent<UIChallengeSlot>();
    // The entire row is the button, and its tap goes to the slot component rather than to the
    // popup.
    root.AddComponent<platform::Button>()->onClick.AddListener(
        [live = platform::Handle<UIChallengeSlot>(slot)] {
            if (UIChallengeSlot* target = live.Get())
                target->OnClickChapter();
        });
    slot->text = AddLabel(root, "text", {800, 90});
}

// The popup stays off the back-button stack, so "open" means shown.
void BindNewContentPopup() {
    ScreenLinks::Binding<INewContentPopup> binding;
    binding.get = [] {
        // The cast goes from the concrete screen to its interface, which may sit at another
        // address within the object. A null pointer stays null through it.
        return static_cast<INewContentPopup*>(UIManager::Instance().GetUI<UINewContentPopup>());
    };
    binding.isExist = [] { return UIManager::Instance().IsExist<UINewContentPopup>(); };
    binding.isOpen = [] {
        UIManager& screens = UIManager::Instance();
        // IsExist is tested first, so the screen is dereferenced only when it exists; a popup that
        // was never created counts as not open.
        return screens.IsExist<UINewContentPopup>() && screens.GetUI<UINewContentPopup>()->IsOpen();
    };
    binding.open = [] {
        return static_cast<INewContentPopup*>(UIManager::Instance().OpenUI<UINewContentPopup>());
    };
    binding.close = [] { UIManager::Instance().CloseUI<UINewContentPopup>(); };
    ScreenLinks::Bind<INewContentPopup>(std::move(binding));
}

}  // namespace

// Registering stores the builder functions and builds nothing yet. The strings are the keys the
// templates are looked up by, so they must stay equal to the names used when a screen or slot is
// requested. UIChallengeSlot gets a template but no link, being a part of a popup and not a
// screen.
void RegisterPopupScreens() {
    platform::Templates::Register("UISinglePlayAccountInfo", BuildAccountInfo);
    platform::Templates::Register("UISettingPopup", BuildSettingPopup);
    platform::Templates::Register("UINewContentPopup", BuildNewContentPopup);
    platform::Templates::Register("UISinglePlayLevelUpPopup", BuildLevelUpPopup);
    platform::Templates::Register("UIChallengePopup", BuildChallengePopup);
    platform::Templates::Register("UIChallengeSlot", BuildChallengeSlot);
    ScreenLinks::BindScreen<ISinglePlayAccountInfo, UISinglePlayAccountInfo>();
    ScreenLinks::BindScreen<ISettingPopup, UISettingPopup>();
    // Bound by hand because this popup needs its own meaning of "open"; the other four use the
    // common binding.
    BindNewContentPopup();
    ScreenLinks::BindScreen<ISinglePlayLevelUpPopup, UISinglePlayLevelUpPopup>();
    ScreenLinks::BindScreen<IChallengePopup, UIChallengePopup>();
}

}  // namespace tqv
