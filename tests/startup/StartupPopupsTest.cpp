/*
 * Opens single pop-ups through UIManager, without running the start-up flow, and works their
 * controls by path as a player would. The set-up loads the asset groups and then starts UIManager,
 * which the tests rely on to get a screen. Each test hands callbacks to a pop-up or records its
 * effects, then checks which of them ran and whether the pop-up closed. Reopening the same pop-up
 * shows what it keeps and what it clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "framework/UIAccountConnectPopup.h"
#include "framework/UILoginPopup.h"
#include "framework/UIPasswordInput.h"
#include "framework/UIPrivacyPopup.h"
#include "framework/UIUpdatePopup.h"
#include "platform/ExternalUrl.h"
#include "platform/InputField.h"
#include "platform/Toggle.h"

namespace tqv::test {
namespace {

using platform::FakeServices;
using platform::UiDriver;

class StartupPopupsTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        for (const char* label : {"BuiltIn", "Template"}) {
            bool done = false;
            // The callback writes to a local variable of this pass, so the wait below must see it
            // finish before the next label starts.
            AssetManager::Instance().LoadAll(label, [&done](bool, const std::string&) { done = true; });
            ASSERT_TRUE(RunUntil([&done] { return done; }));
        }
        UIManager::Instance().Initialize();
    }

    // Returns the manager's own screen already open, so a test can still give it actions or read
    // its fields.
    template <typename Screen>
    static Screen& Open() {
        Screen* screen = UIManager::Instance().GetUI<Screen>();
        EXPECT_NE(screen, nullptr);
        screen->Open();
        return *screen;
    }
};

TEST_F(StartupPopupsTest, PrivacyConfirmNeedsTheToggleAndReopeningClearsIt) {
    int confirmed = 0;
    auto& popup = *UIManager::Instance().GetUI<UIPrivacyPopup>();
    popup.Build([&confirmed] { ++confirmed; });
    popup.Open();

    // With the toggle off the click has no effect at all: no action, no analytics event, and the
    // pop-up stays open.
    ASSERT_TRUE(UiDriver::Click("UIPrivacyPopup/btnConfirm"));
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(FakeServices::Analytics().Count("funnel_05_term_privacy_close"), 0);
    EXPECT_TRUE(UiDriver::IsVisible("UIPrivacyPopup"));

    ASSERT_TRUE(UiDriver::SetToggle("UIPrivacyPopup/toggleConfirm", true));
    ASSERT_TRUE(UiDriver::Click("UIPrivacyPopup/btnConfirm"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(FakeServices::Analytics().Count("funnel_05_term_privacy_close"), 1);
    EXPECT_FALSE(UiDriver::IsVisible("UIPrivacyPopup"));

    // The second action adds 10 so the total tells which one ran: 2 would mean the old action, 11
    // the new one. It stays 1 because reopening cleared the toggle.
    popup.Build([&confirmed] { confirmed += 10; });
    popup.Open();
    EXPECT_FALSE(popup.toggleConfirm->IsOn());
    ASSERT_TRUE(UiDriver::Click("UIPrivacyPopup/btnConfirm"));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(StartupPopupsTest, OutsidePagesComeFromTheBuildSetting) {
    platform::ExternalUrlRecorder opened;
    Open<UIPrivacyPopup>();
    ASSERT_TRUE(UiDriver::Click("UIPrivacyPopup/btnPP"));
    ASSERT_TRUE(UiDriver::Click("UIPrivacyPopup/btnToS"));
    Open<UIUpdatePopup>();
    ASSERT_TRUE(UiDriver::Click("UIUpdatePopup/btnUpdate"));
    // One recorder serves both pop-ups, so the list also checks that the pages open in the order
    // of the clicks.
    EXPECT_EQ(opened.Opened(),
              (std::vector<std::string>{"https://tqv.example/privacy", "https://tqv.example/terms",
                                        "https://tqv.example/store"}));
}

TEST_F(StartupPopupsTest, AccountChoiceRunsOnlyTheChosenActionAndTheBackKeyNeither) {
    std::vector<std::string> ran;
    // Building again before each choice gives the pop-up fresh actions. The labels are expected to
    // show the given keys unchanged.
    auto build = [&ran](UIAccountConnectPopup& popup) {
        popup.Build(
            "UIAccountSelect_Desc", "UIAccountSelect_Saved", "UIAccountSelect_Certificated",
            [&ran] { ran.push_back("cancel"); }, [&ran] { ran.push_back("ok"); });
    };
    build(Open<UIAccountConnectPopup>());
    EXPECT_EQ(Text("UIAccountConnectPopup/btnCancel/text"), "UIAccountSelect_Saved");
    EXPECT_EQ(Text("UIAccountConnectPopup/btnOk/text"), "UIAccountSelect_Certificated");
    ASSERT_TRUE(UiDriver::Click("UIAccountConnectPopup/btnOk"));
    EXPECT_FALSE(UiDriver::IsVisible("UIAccountConnectPopup"));

    build(Open<UIAccountConnectPopup>());
    ASSERT_TRUE(UiDriver::Click("UIAccountConnectPopup/btnCancel"));
    auto& popup = Open<UIAccountConnectPopup>();
    build(popup);
    // The back key closes the pop-up without choosing. If it counted as a cancel, the list would
    // end with a second "cancel".
    popup.OnClickBackButton();
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_FALSE(UiDriver::IsVisible("UIAccountConnectPopup"));
}

TEST_F(StartupPopupsTest, PasswordInputHandsTheTextToItsActionOnce) {
    std::vector<std::string> typed;
    auto& popup = Open<UIPasswordInput>();
    popup.SetOnClick([&typed](const std::string& text) { typed.push_back(text); });
    ASSERT_TRUE(UiDriver::SetInput("UIPasswordInput/textPassword", "s3cret"));
    ASSERT_TRUE(UiDriver::Click("UIPasswordInput/btnOk"));
    EXPECT_FALSE(UiDriver::IsVisible("UIPasswordInput"));

    // Reopened without a new SetOnClick: the action was used up by the first click, so typed keeps
    // its single entry.
    popup.Open();
    ASSERT_TRUE(UiDriver::Click("UIPasswordInput/btnOk"));
    EXPECT_EQ(typed, std::vector<std::string>{"s3cret"});
}

TEST_F(StartupPopupsTest, TextCompositionIsOffOnlyWhileAFieldOfThePopupIsEdited) {
    auto& login = Open<UILoginPopup>();
    // Sets a mode the pop-up never wants here, so finding Auto a frame later proves that the open
    // pop-up writes the mode itself.
    platform::InputMethod::SetCompositionMode(platform::ImeCompositionMode::On);
    Frames(1);
    EXPECT_EQ(platform::InputMethod::CompositionMode(), platform::ImeCompositionMode::Auto);
    // The mode follows the edited field at the next frame step, so each change needs one frame
    // before it is read.
    platform::InputMethod::SetEditedField(login.textPassword);
    Frames(1);
    EXPECT_EQ(platform::InputMethod::CompositionMode(), platform::ImeCompositionMode::Off);
    platform::InputMethod::SetEditedField(nullptr);
    Frames(1);
    EXPECT_EQ(platform::InputMethod::CompositionMode(), platform::ImeCompositionMode::Auto);
}

}  // namespace
}  // namespace tqv::test
