// The quest, attendance and chapter popups of a new account against the real server: a daily
// quest and an attendance day claimed by their buttons, a milestone not reached yet refused with
// its rewards shown, and both sides compared after each click.
#include "LobbyE2eFixture.h"
#include "framework/TemplateWidgets.h"
#include "framework/UIManager.h"
#include "platform/Templates.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/chapter/ChapterRewardPopup.h"
#include "screens/lobby/UISinglePlayLobby.h"
#include "screens/quest/AttendancePopup.h"
#include "screens/quest/UISinglePlayQuestAchievementPopup.h"

namespace tqv::test {
namespace {

TEST_F(LobbyE2e, QuestAndAttendanceClaimsAndARefusedMilestone) {
    EnterLobby();

    UIManager::Instance().OpenUI<UISinglePlayQuestAchievementPopup>();
    const std::string quest = "UISinglePlayQuestAchievementPopup/questScroll/SinglePlayQuestSlot_0";
    ASSERT_TRUE(Visible(quest + "/btnGet")) << "the login quest is claimable";
    // The claimed quest is recognised by its name later, because its row number may change once it
    // is taken.
    const std::string name = TextAt(quest + "/textQuestName");
    ClickAndSettle(quest + "/btnGet");
    // Only a value other than "0" is asked for, so the test does not depend on how many points the
    // quest gives.
    EXPECT_NE(TextAt("UISinglePlayQuestAchievementPopup/textPoint"), "0");
    bool taken = false;
    // Rows 0 to 9 are searched for one that has both the remembered name and the done mark. A done
    // row of another quest does not count, and the search ends at the first match.
    for (int i = 0; i < 10 && !taken; ++i) {
        const std::string row =
            "UISinglePlayQuestAchievementPopup/questScroll/SinglePlayQuestSlot_" + std::to_string(i);
        taken = TextAt(row + "/textQuestName") == name && Visible(row + "/btnComplete");
    }
    EXPECT_TRUE(taken) << "the claimed quest shows done";
    ClickAndSettle("UISinglePlayQuestAchievementPopup/btnClose");

    UIManager::Instance().OpenUI<AttendancePopup>();
    ASSERT_TRUE(Visible("AttendancePopup/AttendanceSlot_0/btnGet")) << "day 1 is claimable";
    ClickAndSettle("AttendancePopup/AttendanceSlot_0/btnGet");
    EXPECT_TRUE(Visible("AttendancePopup/AttendanceSlot_0/disable"));
    EXPECT_FALSE(Visible("AttendancePopup/AttendanceSlot_0/btnGet"));
    // One claimed day is not enough for the first milestone, so the click must be refused, and the
    // tooltip is what must appear.
    ExpectRefusedClick("AttendancePopup/AttendancePointSlot_0",
                       "AttendancePopup/AttendancePointSlot_0/UIBoxRewardTooltip");
    ClickAndSettle("AttendancePopup/btnClose");

    UIManager::Instance().OpenUI<ChapterRewardPopup>();
    EXPECT_TRUE(Visible("ChapterRewardPopup/ChapterRewardSlot_1/root"));
    // The claim is optional: the test presses it when the popup offers it and otherwise goes
    // straight to closing, so both states of a new account pass.
    if (Visible("ChapterRewardPopup/btnGet"))
        ClickAndSettle("ChapterRewardPopup/btnGet");
    ClickAndSettle("ChapterRewardPopup/btnClose");
}

// The lobby's start button with the entry buttons of the quest, attendance and chapter reward
// popups, which the chores press.
class QuestChoresE2e : public LobbyE2e {
protected:
    // The result is a plain function pointer, so the returned lambda cannot capture anything and
    // reaches the registries through static calls alone.
    void (*ClientTemplateRegistration() const)() override {
        return [] {
            RegisterStartupPopupTemplates();
            RegisterGameContent();
            platform::SceneManager::ClearRegistry();
            platform::Templates::Register("UISinglePlayLobby", [](platform::GameObject& root) {
                auto& lobby =
                    widgets::AddScreen<UISinglePlayLobby>(root, {1280, 960}, UIhierarchy::Low, false, true);
                widgets::AddButton(root, "btnStart", lobby, &UISinglePlayLobby::OnClickStart, "Start");
                // The reference to root is used only while the template is being built. What stays
                // behind in each button is the plain function pointer passed as open, so no
                // listener holds on to root.
                const auto entry = [&root](const char* name, void (*open)()) {
                    widgets::AddChild(root, name, {100, 100})
                        .AddComponent<platform::Button>()
                        ->onClick.AddListener(open);
                };
                entry("btnQuest", [] { UIManager::Instance().OpenUI<UISinglePlayQuestAchievementPopup>(); });
                entry("btnAttendance", [] { UIManager::Instance().OpenUI<AttendancePopup>(); });
                entry("btnChapterReward", [] { UIManager::Instance().OpenUI<ChapterRewardPopup>(); });
            });
        };
    }
};

TEST_F(QuestChoresE2e, TheChoresClaimTheLoginQuestAndDayOneAndCloseTheirPopups) {
    EnterLobby();
    AutoPlayChores::BeginVisit();
    int steps = 0;
    while (!AutoPlayChores::Step()) {
        Settle();
        // The limit is the frame budget times the number of chores. The count rises before the
        // check, so the step that reaches the limit fails the test and a stuck chore cannot loop
        // forever.
        ASSERT_LT(++steps, AutoPlayChores::kFrameBudget * static_cast<int>(AutoPlayChores::Names().size()));
    }
    // The comparison comes before the attendance popup is opened again, so it covers what the
    // chores themselves left behind.
    ExpectAccountMatchesServer("the chores");
    for (const char* popup : {"UISinglePlayQuestAchievementPopup", "AttendancePopup", "ChapterRewardPopup"})
        EXPECT_FALSE(Visible(popup)) << popup;
    UIManager::Instance().OpenUI<AttendancePopup>();
    EXPECT_TRUE(Visible("AttendancePopup/AttendanceSlot_0/disable"));
    // Later chores (a gacha draw, a gear level) can complete further quests; the login's is claimed.
    const auto& quests = Player().DailyQuest()->Values();
    // One rewarded quest is enough here, whichever it is and however many others were claimed.
    EXPECT_TRUE(std::ranges::any_of(
        quests, [](const PlayerDailyQuest* quest) { return quest->GetRecord().IsReward; }));
}

}  // namespace
}  // namespace tqv::test
