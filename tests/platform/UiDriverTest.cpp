/*
 * Exercises UiDriver, which finds objects by slash-separated names and works their controls as a
 * player would, on a small scene built in code. SetUp makes a lobby canvas with a panel that holds
 * one button and one text. Tests add objects to it, call the driver, and then check click
 * counters, returned flags and logged errors. Objects live in engine state shared by all tests, so
 * the engine is reset before and after each one.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace platform {
namespace {

// The listener keeps the raw pointer, so the counter must live for as long as the button can be
// pressed.
Button* AddButton(const std::string& name, Transform* parent, int* clicks) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    auto* button = object->AddComponent<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

class UiDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        screen_ = GameObject::Create("UILobby");
        screen_->AddComponent<Canvas>();
        Transform* panel = &GameObject::Create("panel", &screen_->transform())->transform();
        start_ = AddButton("btnStart", panel, &clicks_);

        GameObject* energy = GameObject::Create("textEnergy", panel);
        energy->AddComponent<Text>()->text = "30/30";
    }
    void TearDown() override { Engine::Reset(); }

    GameObject* screen_ = nullptr;
    Button* start_ = nullptr;
    int clicks_ = 0;
};

TEST_F(UiDriverTest, ClickFindsTheButtonThroughDescendantsAndRunsOnClick) {
    // A path may leave out levels. The full path is UILobby/panel/btnStart, and each of these
    // shorter ones still reaches the same button.
    EXPECT_TRUE(UiDriver::Click("UILobby/btnStart"));
    EXPECT_TRUE(UiDriver::Click("panel/btnStart"));
    EXPECT_TRUE(UiDriver::Click("btnStart"));
    EXPECT_EQ(clicks_, 3);
    EXPECT_EQ(UiDriver::GetText("UILobby/textEnergy"), "30/30");
    // Reading the text of a path that leads nowhere gives an empty string.
    EXPECT_EQ(UiDriver::GetText("UILobby/missing"), "");
}

TEST_F(UiDriverTest, ClickRefusesWhatAPlayerCouldNotPressAndSaysWhy) {
    Transform* panel = screen_->transform().Find("panel");
    // Shared by all the buttons that must refuse, so one zero at the end covers them all.
    int otherClicks = 0;
    AddButton("btnHidden", panel, &otherClicks)->gameObject().SetActive(false);

    // The button inside stays switched on; its inactive parent alone makes it inactive to the
    // driver.
    GameObject* closedPopup = GameObject::Create("popup", panel);
    AddButton("btnInPopup", &closedPopup->transform(), &otherClicks);
    closedPopup->SetActive(false);

    AddButton("btnLocked", panel, &otherClicks)->interactable = false;
    AddButton("btnDisabled", panel, &otherClicks)->SetEnabled(false);

    // The group sits two levels above the button, so its flag has to be found past the plain row
    // in between.
    GameObject* blocked = GameObject::Create("blockedGroup", panel);
    blocked->AddComponent<CanvasGroup>()->interactable = false;
    GameObject* row = GameObject::Create("row", &blocked->transform());
    AddButton("btnBlocked", &row->transform(), &otherClicks);

    GameObject::Create("plainObject", panel);

    struct Case {
        const char* path;
        const char* reason;
    };
    // An inactive object is still found by its path, so it is reported as inactive and not as
    // missing.
    const Case cases[] = {
        {"UILobby/btnNowhere", "missing"},           {"UILobby/btnHidden", "inactive"},
        {"UILobby/popup/btnInPopup", "inactive"},    {"UILobby/btnLocked", "not interactable"},
        {"UILobby/btnDisabled", "not interactable"}, {"UILobby/blockedGroup/btnBlocked", "not interactable"},
        {"UILobby/plainObject", "no button"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the message checked belongs to this click.
        LogCapture log;
        EXPECT_FALSE(UiDriver::Click(c.path)) << c.path;
        EXPECT_TRUE(log.ContainsError(std::string("UI: cannot click '") + c.path + "': " + c.reason))
            << c.path;
    }
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(UiDriverTest, CanvasGroupStopsBlockingWhenInteractableAgainOrDisabled) {
    // Placed on the canvas root, so it governs the button through the panel.
    auto* group = screen_->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(start_->Press());
    // A disabled group has no say, even though its interactable flag is still false.
    group->SetEnabled(false);
    EXPECT_TRUE(start_->Press());
    group->SetEnabled(true);
    group->interactable = true;
    EXPECT_TRUE(start_->Press());
    // Three presses, two clicks: the refused press must not run the listener.
    EXPECT_EQ(clicks_, 2);
}

TEST_F(UiDriverTest, FindSearchesEveryLoadedSceneAndPrefersTheActiveMatch) {
    GameObject* kept = GameObject::Create("UIPopup");
    // Being kept across scene loads must not hide the popup from path lookups.
    DontDestroyOnLoad(kept);
    int popupClicks = 0;
    AddButton("btnOk", &kept->transform(), &popupClicks);
    EXPECT_TRUE(UiDriver::Click("UIPopup/btnOk"));

    // A hidden copy earlier in the hierarchy does not shadow the visible one.
    GameObject* hiddenCopy = GameObject::Create("UIToast", &screen_->transform());
    AddButton("btnClose", &hiddenCopy->transform(), &popupClicks);
    hiddenCopy->SetActive(false);
    GameObject* shownCopy = GameObject::Create("UIToast", &screen_->transform());
    AddButton("btnClose", &shownCopy->transform(), &popupClicks);

    EXPECT_EQ(UiDriver::Find("UIToast"), shownCopy);
    EXPECT_TRUE(UiDriver::Click("UIToast/btnClose"));
    // One click came from the kept popup and one from the visible toast; the hidden toast's button
    // shares the counter and added nothing.
    EXPECT_EQ(popupClicks, 2);

    // With no active match left, Find falls back to the first hidden one, while IsVisible still
    // says no.
    shownCopy->SetActive(false);
    EXPECT_EQ(UiDriver::Find("UIToast"), hiddenCopy);
    EXPECT_FALSE(UiDriver::IsVisible("UIToast"));
}

TEST_F(UiDriverTest, LaterNamesAreTriedUnderEveryMatchOfTheEarlierOnes) {
    GameObject* first = GameObject::Create("Content", &screen_->transform());
    // This first Content holds no UIMailSlot, so the search has to go on to the second one instead
    // of giving up.
    GameObject::Create("other", &first->transform());
    GameObject* second = GameObject::Create("Content", &screen_->transform());
    GameObject* slot = GameObject::Create("UIMailSlot", &second->transform());

    EXPECT_EQ(UiDriver::Find("UILobby/Content/UIMailSlot"), slot);
    // Names must go downwards in the order given. The slot has no Content beneath it, so nothing
    // is found.
    EXPECT_EQ(UiDriver::Find("UILobby/UIMailSlot/Content"), nullptr);
}

TEST_F(UiDriverTest, VisibleButtonsListsPressableButtonsByFullPath) {
    Transform* panel = screen_->transform().Find("panel");
    int unused = 0;
    AddButton("btnLocked", panel, &unused)->interactable = false;
    AddButton("btnHidden", panel, &unused)->gameObject().SetActive(false);
    AddButton("btnShop", panel, &unused);

    // The paths name every level, panel included, and follow the hierarchy order; the locked and
    // hidden buttons are left out.
    std::vector<std::string> expected = {"UILobby/panel/btnStart", "UILobby/panel/btnShop"};
    EXPECT_EQ(UiDriver::VisibleButtons(), expected);
}

TEST_F(UiDriverTest, DestroyedButtonIsGoneAtOnce) {
    // No frame runs between this and the lookups, so the button has to vanish from them
    // immediately.
    Destroy(&start_->gameObject());
    LogCapture log;
    EXPECT_FALSE(UiDriver::Click("UILobby/btnStart"));
    EXPECT_TRUE(log.ContainsError("UI: cannot click 'UILobby/btnStart': missing"));
    // The destroyed button was the only one in the scene.
    EXPECT_TRUE(UiDriver::VisibleButtons().empty());
}

TEST_F(UiDriverTest, InputToggleAndSliderNotifyAsAPlayerEditsThem) {
    Transform* panel = screen_->transform().Find("panel");
    auto* input = GameObject::Create("inputName", panel)->AddComponent<InputField>();
    auto* toggle = GameObject::Create("toggleVibrate", panel)->AddComponent<Toggle>();
    auto* slider = GameObject::Create("sliderVolume", panel)->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;

    // All the listeners add to one list, so the final comparison checks the order of the notices
    // as well as their number.
    std::vector<std::string> events;
    input->onValueChanged.AddListener([&](const std::string& t) { events.push_back("changed:" + t); });
    input->onEndEdit.AddListener([&](const std::string& t) { events.push_back("end:" + t); });
    toggle->onValueChanged.AddListener([&](bool on) { events.push_back(on ? "on" : "off"); });
    slider->onValueChanged.AddListener([&](float v) { events.push_back("value:" + std::to_string(int(v))); });

    // Stands for a whole edit: one change notice, then one notice that the edit has ended.
    EXPECT_TRUE(UiDriver::SetInput("UILobby/inputName", "kim"));
    EXPECT_TRUE(UiDriver::SetToggle("UILobby/toggleVibrate", true));
    EXPECT_TRUE(UiDriver::SetToggle("UILobby/toggleVibrate", true));  // unchanged: no notice
    EXPECT_TRUE(UiDriver::SetSlider("UILobby/sliderVolume", 42.0f));  // clamped to 10
    EXPECT_TRUE(UiDriver::SetSlider("UILobby/sliderVolume", 3.4f));   // whole numbers: 3
    slider->SetValue(3.2f);                                           // still 3: no notice
    // Switches the toggle off silently: IsOn turns false, but no "off" entry appears.
    toggle->SetIsOnWithoutNotify(false);

    // Seven calls give five entries: two from the input, one from the first toggle call and one
    // from each slider call made through the driver.
    std::vector<std::string> expected = {"changed:kim", "end:kim", "on", "value:10", "value:3"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(input->GetText(), "kim");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(slider->Value(), 3.0f);

    toggle->interactable = false;
    LogCapture log;
    EXPECT_FALSE(UiDriver::SetToggle("UILobby/toggleVibrate", true));
    EXPECT_TRUE(log.ContainsError("UI: cannot set toggle 'UILobby/toggleVibrate': not interactable"));
    // The object exists but carries an InputField, so the error names the control it lacks instead
    // of calling the object missing.
    EXPECT_FALSE(UiDriver::SetSlider("UILobby/inputName", 1));
    EXPECT_TRUE(log.ContainsError("UI: cannot set slider 'UILobby/inputName': no slider"));
}

}  // namespace
}  // namespace platform
