/*
 * Drives the message screens as a player would: screens are opened through UIManager, buttons are
 * clicked by path, the back key is queued as input, and frames are run to let time pass. The tests
 * fix when a close or confirm action runs, how long toasts stay, and which screens count in the
 * back-button stack. The screens come from templates, so these are registered and their group
 * loaded before UIManager is initialized.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/FrameworkTemplates.h"
#include "framework/UIDecisionPopup.h"
#include "framework/UIManager.h"
#include "framework/UISingleStageClearToast.h"
#include "framework/UIToast.h"
#include "framework/UIWarning.h"
#include "framework/UIWarning_nobtn.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UiDriver.h"

namespace tqv::test {
namespace {

constexpr float kFrame = 1.0f / 60;

class MessageScreensTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        RegisterFrameworkTemplates();
        WriteGroup("Template", R"([{"name": "UIParent", "type": "Template"},
            {"name": "UIToast", "type": "Template"}, {"name": "UIWarning", "type": "Template"},
            {"name": "UIWarning_nobtn", "type": "Template"}, {"name": "UIDecisionPopup", "type": "Template"},
            {"name": "UISingleStageClearToast", "type": "Template"}])");
        LoadGroup("Template");
        ui().Initialize();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // Cuts the quotient to whole frames: 0.5 seconds is about 30, and rounding may cost one.
    // Checks therefore stay well away from the exact moment a toast ends.
    static void RunSeconds(float seconds) { platform::Engine::Run(static_cast<int>(seconds / kFrame)); }
    static void PressBack() {
        // Press and release are queued together and handled in one step, so no key stays down for
        // the next press.
        platform::Input::Queue({platform::InputEvent::Kind::KeyDown, platform::KeyCode::Escape});
        platform::Input::Queue({platform::InputEvent::Kind::KeyUp, platform::KeyCode::Escape});
        platform::Engine::Step(kFrame);
    }
    // The last played state is read without a check, so a toast must have been opened before this
    // is called.
    static std::string LastState(UIToast& toast) {
        return toast.GetComponent<platform::Animator>()->LastPlayed()->state;
    }
    static UIToast& ShowToast(const std::string& text) {
        UIToast* toast = ui().GetUI<UIToast>();
        toast->SetText(text);
        toast->Open();
        return *toast;
    }
};

TEST_F(MessageScreensTest, ToastSlidesInStaysItsDurationAndSlidesOutWithoutClosing) {
    UIToast& toast = ShowToast("NotLoadedAds");
    EXPECT_EQ(platform::UiDriver::GetText("UIToast/textDesc"), "NotLoadedAds");
    auto played = toast.GetComponent<platform::Animator>()->LastPlayed();
    EXPECT_EQ(played->state, "UI_toast_on");
    EXPECT_EQ(played->normalizedTime, 0);
    EXPECT_EQ(UIManager::GetUIStackCount(), 0) << "toasts stay out of the back-button stack";

    // The default duration lies between the two checks, at 0.5 and 1.1 seconds. Sliding out is
    // only an animation: the toast still counts as open afterwards.
    RunSeconds(0.5f);
    EXPECT_EQ(LastState(toast), "UI_toast_on");
    RunSeconds(0.6f);
    EXPECT_EQ(LastState(toast), "UI_toast_off");
    EXPECT_TRUE(toast.IsOpen());
}

TEST_F(MessageScreensTest, ToastOpenedAgainShowsTheNewTextForAFullDuration) {
    UIToast& toast = ShowToast("first");
    RunSeconds(0.75f);
    // Opening again restarts the count. At 1.5 seconds after the first Open the toast is still on,
    // as only 0.75 have passed since the second; 0.4 more make 1.15 and it is off.
    ShowToast("second");
    RunSeconds(0.75f);
    EXPECT_EQ(platform::UiDriver::GetText("UIToast/textDesc"), "second");
    EXPECT_EQ(LastState(toast), "UI_toast_on");
    RunSeconds(0.4f);
    EXPECT_EQ(LastState(toast), "UI_toast_off");
}

TEST_F(MessageScreensTest, ToastCountsGameTimeAndAZeroDurationEndsOnTheFirstFrame) {
    UIToast* toast = ui().GetUI<UIToast>();
    toast->Open();
    // At time scale 0 the frames add no game time, so two seconds' worth of them leave the toast
    // on.
    platform::Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(LastState(*toast), "UI_toast_on");

    // Time still stands still, yet the toast ends, because zero elapsed time already meets a
    // duration of zero.
    toast->duration = 0;
    toast->Open();
    platform::Engine::Step(kFrame);
    EXPECT_EQ(LastState(*toast), "UI_toast_off");
}

TEST_F(MessageScreensTest, WarningRunsOnlyTheActionSetAfterOpenAndOnlyThroughClose) {
    UIWarning* warning = ui().GetUI<UIWarning>();
    int runs = 0;
    warning->SetText("Network error");
    warning->SetCloseCallback([&runs] { ++runs; });
    warning->Open();
    EXPECT_EQ(platform::UiDriver::GetText("UIWarning/textMsg"), "Network error");
    ASSERT_TRUE(platform::UiDriver::Click("UIWarning/btnOk"));
    EXPECT_EQ(runs, 0) << "Open empties an action set before it";
    EXPECT_FALSE(warning->IsOpen());

    // The action is set on the screen OpenUI returns, after Open has emptied the old one.
    ui().OpenUI<UIWarning>()->SetCloseCallback([&runs] { ++runs; });
    // The back key closes the screen by a way other than Close, and the action belongs to Close.
    PressBack();
    EXPECT_FALSE(warning->IsOpen());
    EXPECT_EQ(runs, 0) << "the back key runs no action";

    ui().OpenUI<UIWarning>()->SetCloseCallback([&runs] { ++runs; });
    ASSERT_TRUE(platform::UiDriver::Click("UIWarning/btnOk"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(UIManager::GetUIStackCount(), 0);
    // The screen is already closed, but Close runs the kept action once more.
    warning->Close();
    EXPECT_EQ(runs, 2) << "the action is kept until the next Open";
}

TEST_F(MessageScreensTest, DecisionRunsTheLatestActionBeforeClosingAndCancelRunsNothing) {
    UIDecisionPopup* popup = ui().GetUI<UIDecisionPopup>();
    std::vector<std::string> calls;
    popup->Build("UILeave_Desc", [&] { calls.push_back("first"); });
    // The second Build replaces the first action. Unlike the warning, the popup keeps an action
    // set before Open, and the recorded text shows that it runs while the popup is still open.
    popup->Build("UILeave_Desc", [&] { calls.push_back(popup->IsOpen() ? "second while open" : "second"); });
    popup->Open();
    EXPECT_EQ(platform::UiDriver::GetText("UIDecisionPopup/textDesc"), "UILeave_Desc");
    ASSERT_TRUE(platform::UiDriver::Click("UIDecisionPopup/btnOk"));
    EXPECT_EQ(calls, std::vector<std::string>{"second while open"});
    EXPECT_FALSE(popup->IsOpen());

    // Opened without a new Build, the popup still holds the last action, so a run caused by cancel
    // or the back key would show as a second entry.
    ui().OpenUI<UIDecisionPopup>();
    ASSERT_TRUE(platform::UiDriver::Click("UIDecisionPopup/btnCancel"));
    ui().OpenUI<UIDecisionPopup>();
    PressBack();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(popup->IsOpen());

    // A null action is allowed: the button then just closes the popup.
    popup->Build("no action", nullptr);
    ui().OpenUI<UIDecisionPopup>();
    ASSERT_TRUE(platform::UiDriver::Click("UIDecisionPopup/btnOk"));
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(MessageScreensTest, StageClearBannerClosesItselfWithoutTouchingTheStack) {
    // The warning puts one screen on the stack. The banner adds none and must remove none when it
    // closes itself, or the warning beneath it would lose its place.
    ui().OpenUI<UIWarning>();
    UISingleStageClearToast* banner = ui().OpenUI<UISingleStageClearToast>();
    RunSeconds(0.5f);
    EXPECT_TRUE(banner->IsOpen());
    RunSeconds(0.6f);
    EXPECT_FALSE(banner->IsOpen());
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
    EXPECT_TRUE(ui().GetUI<UIWarning>()->IsOpen());
}

TEST_F(MessageScreensTest, WarningWithoutButtonShowsItsText) {
    // The text is set on a screen that is already open and shows without another Open.
    ui().OpenUI<UIWarning_nobtn>()->SetText("Maintenance");
    EXPECT_EQ(platform::UiDriver::GetText("UIWarning_nobtn/textMsg"), "Maintenance");
}

}  // namespace
}  // namespace tqv::test
