// The tutorials the lobby starts: the queue's order, the overlay's hole over each step's button and
// the tap that presses it, the end at the first missing step, and the start's failures, which all
// leave the lobby free to start the next tutorial.
#include <algorithm>

#include "LobbyScreenFixture.h"
#include "framework/LocalizeManager.h"
#include "framework/UIDecisionPopup.h"
#include "packets/ReplyPackets/PlayerTutorialResult.h"
#include "packets/RequestPackets/PlayerTutorial.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "screens/lobby/UITutorial.h"
#include "screens/lobby/UITutorialButton.h"

namespace tqv::test {
namespace {

// The helpers lean on PostedNames, where a name's position is also the index of its request, so
// one number serves for finding, decoding and answering.
class LobbyTutorial : public LobbyScreenFixture {
protected:
    // The tutorial types asked of the server so far, in order.
    std::vector<TutorialType> Asked() {
        std::vector<TutorialType> types;
        const std::vector<std::string> names = PostedNames();
        // Indexes stay aligned because PostedNames adds one entry per request, with "?" for a body
        // it can't decode, instead of leaving it out.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == "PlayerTutorial")
                types.push_back(Posted<RequestPackets::PlayerTutorial>(i)->TutorialType);
        return types;
    }
    // Answers the last tutorial request and steps until its reply has been handled.
    void AnswerTutorial(ReplyCode code) {
        const std::vector<std::string> names = PostedNames();
        // Searched from the back, since a test may have asked for several tutorials and only the
        // newest is to be answered.
        const auto last = std::ranges::find(names.rbegin(), names.rend(), "PlayerTutorial");
        // A failed ASSERT returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_NE(last, names.rend());
        ReplyPackets::PlayerTutorialResult reply;
        reply.ReplyCode = code;
        // Turns the reverse iterator back into a forward index: with four names and the match in
        // the last, rend - last is 4 and the index is 3.
        Answer(static_cast<std::size_t>(names.rend() - last - 1), reply, [] { return Network().IsIdle(); });
        Frame();
    }
    // Steps past the start's delay.
    static void PastDelay() {
        // A fixed number of frames instead of a wait on a condition, because some tests expect
        // that nothing is asked and have no condition to wait for.
        for (int i = 0; i < 20; ++i)
            Frame();
    }
    // The listener holds a reference to clicks, so the counter must outlive every press of the
    // button. Tests create these buttons before the lobby opens, so the markers are in place when
    // the tutorial looks for its next step.
    static platform::Button& MarkedButton(const std::string& name, int index, int step, int& clicks) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->AddComponent<platform::RectTransform>()->sizeDelta = {100, 40};
        auto* button = object->AddComponent<platform::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        auto* marker = object->AddComponent<UITutorialButton>();
        marker->tutorialIndex = index;
        marker->tutorialStep = step;
        return *button;
    }
    // Dereferences what the manager returns, so call it after OpenLobby.
    UISinglePlayLobby& Lobby() { return *UIManager::Instance().GetUI<UISinglePlayLobby>(); }
};

// Patrol is added first and has the lower flag id, so asking for Evolve first shows that the order
// comes from the type and not from the flags.
TEST_F(LobbyTutorial, TheLowestQueuedTypeRunsFirstAndTheNextAfterTheOverlayIsGone) {
    AddFlag(1, PlayerFlagType::ContentUnlock, "Patrol");
    AddFlag(2, PlayerFlagType::ContentUnlock, "Evolve");
    OpenLobby();
    PastDelay();
    // One entry only: Patrol has to wait in the queue while Evolve is under way.
    EXPECT_EQ(Asked(), std::vector<TutorialType>{TutorialType::Evolve});
    EXPECT_EQ(Analytics().Count("funnel_09_tuto_start"), 1);

    AnswerTutorial(ReplyCode::Success);
    ASSERT_TRUE(Visible("UITutorial/mask"));
    // The hole lies over the evolve button of the page bar.
    platform::GameObject* evolve = platform::UiDriver::Find("UISinglePlayLobbyButtons/btnEvolve");
    platform::GameObject* mask = platform::UiDriver::Find("UITutorial/mask");
    EXPECT_NEAR(mask->transform().Position().x, evolve->transform().Position().x, 0.01);
    EXPECT_NEAR(mask->transform().Position().y, evolve->transform().Position().y, 0.01);

    EXPECT_TRUE(platform::UiDriver::Click("UITutorial/mask"));
    // These frames cover both the end of the overlay and the delay of the next start, which is why
    // the Patrol request is already out below. Its reply is never given, so no second overlay
    // appears.
    PastDelay();
    EXPECT_FALSE(Visible("UITutorial"));
    const auto* end = Analytics().Last("funnel_10_tuto_end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Value("index"), "0");
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(Asked(), (std::vector<TutorialType>{TutorialType::Evolve, TutorialType::Patrol}));
    EXPECT_EQ(UIManager::GetUIStackCount(), 1) << "the overlay left the back-button stack";
}

TEST_F(LobbyTutorial, TheMaskedTapPressesTheTargetAndTheToastStaysOffTheStack) {
    AddFlag(1, PlayerFlagType::ContentUnlock, "Patrol");
    OpenLobby();
    PastDelay();
    AnswerTutorial(ReplyCode::Success);
    EXPECT_TRUE(platform::UiDriver::Click("UITutorial/mask"));
    // The toast is the proof that the tap went through to the target: its text comes from pressing
    // patrol without any patrol data.
    EXPECT_TRUE(Visible("UIToast"));
    EXPECT_EQ(TextAt("UIToast/textDesc"),
              LocalizeManager::Instance().GetText("UISinglePlayLobby_NotExistPlayerPatrolData"));
    PastDelay();
    EXPECT_FALSE(Visible("UITutorial"));
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
    EXPECT_FALSE(Lobby().IsTutorialPlaying);
}

TEST_F(LobbyTutorial, ClosingAStepLeavesTheScreenOpenedAboveItOnTheStack) {
    AddFlag(1, PlayerFlagType::ContentUnlock, "Shop");
    OpenLobby();
    PastDelay();
    AnswerTutorial(ReplyCode::Success);
    // Opened while the step is showing, so the overlay's stack entry is no longer the top one.
    // Closing the step by popping the top would take this popup away instead.
    UIManager::Instance().OpenUI<UIDecisionPopup>();
    EXPECT_TRUE(platform::UiDriver::Click("UITutorial/mask"));
    Frame();
    EXPECT_TRUE(UIManager::Instance().IsOpen<UIDecisionPopup>());
    // The lobby and the popup; the overlay's own entry is gone from beneath the popup.
    EXPECT_EQ(UIManager::GetUIStackCount(), 2);
}

// Step 2 is left out on purpose. The first tap passes the opening step and the second presses step
// 1; the untouched third counter shows that the tutorial doesn't jump the gap.
TEST_F(LobbyTutorial, ATutorialEndsAtItsFirstMissingStep) {
    int stepOne = 0;
    int stepThree = 0;
    MarkedButton("shopStep1", 2, 1, stepOne);
    MarkedButton("shopStep3", 2, 3, stepThree);
    AddFlag(1, PlayerFlagType::ContentUnlock, "Shop");
    OpenLobby();
    PastDelay();
    AnswerTutorial(ReplyCode::Success);
    EXPECT_TRUE(platform::UiDriver::Click("UITutorial/mask"));
    ASSERT_TRUE(Visible("UITutorial/mask")) << "step 1";
    EXPECT_TRUE(platform::UiDriver::Click("UITutorial/mask"));
    EXPECT_EQ(stepOne, 1);
    Frame();
    EXPECT_FALSE(Visible("UITutorial"));
    EXPECT_EQ(stepThree, 0);
}

// A reply of None means that no request is expected, so there is nothing to answer; asked then
// stays empty.
struct StartCase {
    const char* start;
    std::vector<TutorialType> queued;
    ReplyCode reply;
    std::vector<TutorialType> asked;
};

class LobbyTutorialStart : public LobbyTutorial, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LobbyTutorialStart, ThatOpensNoOverlayFreesTheLobby) {
    AddFlag(1, PlayerFlagType::Tutorial, "Gear");
    OpenLobby();
    // Queued after the lobby has opened, so that the explicit StartTutorial call below is what
    // starts them.
    for (const TutorialType type : GetParam().queued)
        Player().PlayerFlag()->AddTuto(type);
    Lobby().StartTutorial();
    PastDelay();
    EXPECT_EQ(Asked(), GetParam().asked);
    if (GetParam().reply != ReplyCode::None)
        AnswerTutorial(GetParam().reply);
    EXPECT_FALSE(Visible("UITutorial"));
    EXPECT_FALSE(Lobby().IsTutorialPlaying);
    // One start event in all four cases, even for the empty queue, so the event depends neither on
    // a request nor on an overlay.
    EXPECT_EQ(Analytics().Count("funnel_09_tuto_start"), 1);
}

// Gear counts as done through the Tutorial flag the test sets before opening. Only Shop gets as
// far as a request, and there the refusal has to free the lobby.
INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyTutorialStart,
    ::testing::Values(
        StartCase{"an empty queue", {}, ReplyCode::None, {}},
        StartCase{"a type without an overlay", {TutorialType::InGame}, ReplyCode::None, {}},
        StartCase{"a type already done", {TutorialType::Gear}, ReplyCode::None, {}},
        StartCase{"a refused request", {TutorialType::Shop}, ReplyCode::Failed, {TutorialType::Shop}}));

TEST_F(LobbyTutorial, SkippingEndsTheTutorialAndPointsAtTheEvolveButton) {
    AddFlag(1, PlayerFlagType::ContentUnlock, "Evolve");
    OpenLobby();
    PastDelay();
    // The done flag goes in between the request and its reply. Set before the opening, it would
    // make Evolve a finished type, as Gear is in the cases above, and nothing would be asked.
    AddFlag(2, PlayerFlagType::Tutorial, "Evolve");
    AnswerTutorial(ReplyCode::Success);
    // Checked before the skip as well, so that the indicator seen at the end is known to come from
    // skipping.
    EXPECT_FALSE(Visible("UISinglePlayLobbyButtons/goEvolveIndicator"));
    EXPECT_TRUE(platform::UiDriver::Click("UITutorial/btnSkip"));
    Frame();
    EXPECT_FALSE(Visible("UITutorial"));
    EXPECT_EQ(Analytics().Count("funnel_10_tuto_end"), 1);
    EXPECT_TRUE(Visible("UISinglePlayLobbyButtons/goEvolveIndicator"));
}

}  // namespace
}  // namespace tqv::test
