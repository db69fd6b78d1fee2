/*
 * Drives server replies through the account's dispatcher and checks what reaches the player's
 * state, the warning popup, the error log and the request's callback. A reply is delivered by
 * itself, queued with others for one frame, or given as the answer to a posted request. Two
 * fixtures swap the dispatcher factory for a narrower or a throwing handler table, while the
 * others keep the one AccountFixture installs. The flag records a reply carries and the token its
 * handler stores are checked separately, since they are applied in separate steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "AccountFixture.h"
#include "account/LoginReplyHandlers.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/PlayerPeriodPointQuestOpen.h"
#include "platform/EngineLog.h"
#include "platform/UiDriver.h"

namespace tqv::test {
namespace {

PlayerFlagDataRecord Flag(std::int64_t id, PlayerFlagType type, std::string value) {
    return {id, 77, type, std::move(value)};
}

// Carries both a token and a tutorial flag, so one delivery shows whether the handler ran (the
// token) and whether the common records were applied (the flag).
std::shared_ptr<ReplyPackets::TokenResult> TokenReply(ReplyCode code) {
    auto reply = std::make_shared<ReplyPackets::TokenResult>();
    reply->ReplyCode = code;
    reply->JwtToken = "fresh-token";
    reply->ExpireTime = *DateTime::FromUtc(std::chrono::year(2030) / 1 / 1);
    reply->PlayerFlagDataRecords = {{Flag(1, PlayerFlagType::Tutorial, "InGame")}};
    return reply;
}

std::string WarningText() {
    return platform::UiDriver::GetText("UIWarning/textMsg");
}

bool WarningShown() {
    return platform::UiDriver::IsVisible("UIWarning");
}

using ReplyDispatchTest = AccountFixture;

// A reply code and the exact popup text it must give: the class name, the fixed middle part, then
// the code's name or number.
struct FailureCase {
    ReplyCode code;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing case would be shown as raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.text;
}

class FailedReplyTest : public AccountFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedReplyTest, ShowsTheWarningAndAppliesNothing) {
    Deliver(TokenReply(GetParam().code));

    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(WarningText(), GetParam().text);
    // An empty token shows that the handler was not run for the failed code.
    EXPECT_EQ(Network().JwtToken(), "");
    EXPECT_TRUE(Player().PlayerFlag()->Values().empty()) << "the common records wait for a success";
}

// None counts as a failure like the named error codes. 12345 is cast in to cover a code without a
// name, which the popup shows as its number.
INSTANTIATE_TEST_SUITE_P(Codes, FailedReplyTest,
                         ::testing::Values(FailureCase{ReplyCode::None, "TokenResult FALED REPLYCODE None"},
                                           FailureCase{ReplyCode::FailedNotEnoughCurrency,
                                                       "TokenResult FALED REPLYCODE FailedNotEnoughCurrency"},
                                           FailureCase{static_cast<ReplyCode>(12345),
                                                       "TokenResult FALED REPLYCODE 12345"}));

TEST_F(ReplyDispatchTest, ASuccessAppliesTheFlagsAndTheHandlerWithoutAWarning) {
    Deliver(TokenReply(ReplyCode::Success));

    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(Network().JwtToken(), "fresh-token");
    EXPECT_TRUE(Player().PlayerFlag()->CheckTutorial(TutorialType::InGame));
}

// Only the sign-in's handlers, so that the run's replies have none.
ReplyHandlerTable SignInHandlers() {
    ReplyHandlerTable handlers;
    MyPlayerPlayerFlagComponent::RegisterReplyHandlers(handlers);
    LoginReplyHandlers::Register(handlers);
    return handlers;
}

class NoRunHandlerTest : public AccountFixture {
protected:
    // The factory makes a dispatcher with the reduced table in place of the full account table, so
    // GameStartResult is a known reply with nobody to serve it.
    void InstallReplyHandler() override {
        ApiNetworkManager::SetReplyDispatcherFactory([] {
            return std::make_unique<ReplyPacketHandler>(ApiNetworkManager::Instance(), SignInHandlers());
        });
    }
};

TEST_F(NoRunHandlerTest, AReplyWithoutHandlerIsLoggedAndStillReachesTheCallback) {
    platform::LogCapture log;
    bool called = false;
    // The request is really queued and posted, because the callback belongs to an awaited request
    // and a reply delivered by itself would have none to call.
    Network().SenderA().Send(RequestPackets::GameStart{}, [&called](const ReplyPacket&) { called = true; });
    ASSERT_EQ(PostQueued(), 1u);

    ReplyPackets::GameStartResult reply;
    // The code is a failure on purpose: the missing handler is found before the code is judged, so
    // the error line appears and the warning popup does not.
    reply.ReplyCode = ReplyCode::Failed;
    reply.PlayerFlagDataRecords = {{Flag(1, PlayerFlagType::Tutorial, "InGame")}};
    Answer(0, reply, [&called] { return called; });

    EXPECT_TRUE(log.ContainsError("GameStartResult Handler Not Exist!!"));
    EXPECT_FALSE(WarningShown()) << "nothing but the error line";
    EXPECT_TRUE(Player().PlayerFlag()->Values().empty());
}

TEST_F(NoRunHandlerTest, AReplyNoRequestAwaitsAndNoHandlerServesIsLoggedAsAnError) {
    platform::LogCapture log;
    auto stray = std::make_shared<ReplyPackets::GameStartResult>();
    // With a success code the flag records would be applied if a handler existed, so the empty
    // flag list below is due to the missing handler and not to the code.
    stray->ReplyCode = ReplyCode::Success;
    stray->PlayerFlagDataRecords = {{Flag(1, PlayerFlagType::Tutorial, "InGame")}};
    Deliver(stray);

    EXPECT_TRUE(log.ContainsError("GameStartResult Handler Not Exist!!"));
    EXPECT_FALSE(WarningShown());
    EXPECT_TRUE(Player().PlayerFlag()->Values().empty());
}

// The sign-in's handlers and one of a screen that fails on its reply.
class FailingHandlerTest : public AccountFixture {
protected:
    void InstallReplyHandler() override {
        ApiNetworkManager::SetReplyDispatcherFactory([] {
            ReplyHandlerTable handlers = SignInHandlers();
            // The handler's exception must end in the dispatcher; its what() text becomes the tail
            // of the logged line.
            handlers.Add<ReplyPackets::GameStartResult>([](const ReplyPackets::GameStartResult&) {
                throw std::runtime_error("the run screen is gone");
            });
            return std::make_unique<ReplyPacketHandler>(ApiNetworkManager::Instance(), std::move(handlers));
        });
    }
};

TEST_F(FailingHandlerTest, AThrowingHandlerIsLoggedAndTheRepliesBehindItStillApply) {
    platform::LogCapture log;
    auto start = std::make_shared<ReplyPackets::GameStartResult>();
    start->ReplyCode = ReplyCode::Success;
    // Both replies enter the queue before a single Frame, the throwing one first, so the token can
    // arrive only if the frame goes on past the exception.
    Network().Receiveds().push_back({0, start});
    Network().Receiveds().push_back({0, TokenReply(ReplyCode::Success)});
    Frame();

    EXPECT_TRUE(log.ContainsError("GameStartResult HANDLING FAILED : the run screen is gone"));
    EXPECT_TRUE(Network().Receiveds().empty());
    EXPECT_EQ(Network().JwtToken(), "fresh-token");
    EXPECT_TRUE(Player().PlayerFlag()->CheckTutorial(TutorialType::InGame));
}

// The popup is reused, not stacked: the second failure replaces the text of the first, and the UI
// stack count stays at one. The queue order decides which text remains.
TEST_F(ReplyDispatchTest, TwoFailedRepliesInOneFrameLeaveOnePopupWithTheLaterText) {
    auto data = std::make_shared<ReplyPackets::DataVersionResult>();
    data->ReplyCode = ReplyCode::FailedServerError;
    Network().Receiveds().push_back({0, TokenReply(ReplyCode::Failed)});
    Network().Receiveds().push_back({0, data});
    Frame();

    EXPECT_EQ(WarningText(), "DataVersionResult FALED REPLYCODE FailedServerError");
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
}

// Handlers are called straight from the table, past the dispatcher's lookup by name, so the class
// check under test is the one inside the handler. The success code rules out the failure path as
// the reason nothing is applied.
TEST_F(ReplyDispatchTest, AHandlerGivenAnotherClassLogsItAndAppliesNothing) {
    const ReplyHandlerTable table = ReplyPacketHandler::AccountHandlers();
    ReplyPackets::GameStartResult other;
    other.ReplyCode = ReplyCode::Success;
    for (const char* expected :
         {"LoginResult", "TokenResult", "AgreeTermsResult", "PingResult", "DataVersionResult"}) {
        const ReplyHandlerTable::Handler* handle = table.Find(expected);
        ASSERT_NE(handle, nullptr) << expected;
        platform::LogCapture log;
        (*handle)(other);
        EXPECT_TRUE(log.ContainsError(std::string("GameStartResult IS NOT ") + expected)) << expected;
    }
    EXPECT_EQ(Network().JwtToken(), "");
    EXPECT_FALSE(Player().IsLogin());
}

// Shop is held as id 1, so id 2 with the same type and value is no news in spite of its new id.
// Gear (3) is news, Patrol (4) is a tutorial and not an unlock, and NewbieWeeklyQuest (5) leads to
// a request instead.
TEST_F(ReplyDispatchTest, OnlyContentUnlocksUnknownByTypeAndValueAreNews) {
    Player().PlayerFlag()->AddOrUpdate(Flag(1, PlayerFlagType::ContentUnlock, "Shop"));
    auto reply = TokenReply(ReplyCode::Success);
    reply->PlayerFlagDataRecords = {{
        Flag(2, PlayerFlagType::ContentUnlock, "Shop"),
        Flag(3, PlayerFlagType::ContentUnlock, "Gear"),
        Flag(4, PlayerFlagType::Tutorial, "Patrol"),
        Flag(5, PlayerFlagType::ContentUnlock, "NewbieWeeklyQuest"),
    }};
    Deliver(reply);

    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    PlayerFlag* news = flags.GetNewPlayerFlag();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->Id(), 3);
    // Reading a new flag takes it off the queue, so a second call finds nothing; this also proves
    // that no other record was announced.
    EXPECT_EQ(flags.GetNewPlayerFlag(), nullptr);
    ASSERT_EQ(PostQueued(), 1u) << "the newbie weekly quest is opened, not announced";
    auto open = Posted<RequestPackets::PlayerPeriodPointQuestOpen>(0);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Type, PeriodPointQuestType::NewbieWeekly);
}

}  // namespace
}  // namespace tqv::test
