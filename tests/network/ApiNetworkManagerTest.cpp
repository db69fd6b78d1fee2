/*
 * Drives the API network manager through its frame loop with a fake HTTP client and clocks that
 * the tests move by hand. Requests go out through the senders, and replies come back either as
 * HTTP answers or pushed directly onto the received queue. A frame then takes the replies off the
 * queue and passes them to a recording dispatcher and the request's callback. The other tests
 * cover the timed pings and token refreshes, the quit popup and the stored device hash. Most tests
 * begin with StartNetwork, and whatever the manager reads at its start must be set up before that
 * call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "NetworkFixture.h"
#include "base/Base64.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/PacketDeserializer.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/Token.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Input.h"

namespace tqv::test {
namespace {

using namespace std::chrono_literals;

// Builds a reply whose header fields alone matter to the tests. With the defaults it neither
// orders an exit nor announces maintenance, so the manager applies it.
std::shared_ptr<ReplyPacket> Reply(ReplyCode code, bool exit = false, DateTime maintenance = {}) {
    auto reply = std::make_shared<ReplyPackets::GameStartResult>();
    reply->ReplyCode = code;
    reply->Exit = exit;
    reply->MaintenanceTime = maintenance;
    return reply;
}

class ApiNetworkManagerTest : public NetworkFixture {
protected:
    // Steps two frames per ServerTime second (through the realtime clock; a ping queued in one
    // frame leaves in the next) and returns the paths of the requests that reached the client.
    std::vector<std::string> RunServerSeconds(int seconds) {
        // Requests from before the call are skipped, so the result holds only what these seconds
        // sent.
        const std::size_t before = http_->Count();
        for (int i = 0; i < seconds; ++i) {
            realtime_ += 1.0;
            Frame();
            Frame();
            // The workers are drained after each second, so that a request still being handed over
            // is counted in the result.
            DrainWorkers();
        }
        std::vector<std::string> paths;
        for (std::size_t i = before; i < http_->Count(); ++i)
            paths.push_back(PathOf(i));
        return paths;
    }

    // Key down and key up are queued together, so one frame sees the whole press.
    static void PressBack() {
        platform::Input::Queue({platform::InputEvent::Kind::KeyDown, platform::KeyCode::Escape});
        platform::Input::Queue({platform::InputEvent::Kind::KeyUp, platform::KeyCode::Escape});
        Frame();
    }
};

TEST_F(ApiNetworkManagerTest, ServerTimeIsTheDeviceUtcUntilAPingThenRunsOnTheRealtimeClock) {
    ApiNetworkManager& network = StartNetwork();
    EXPECT_EQ(network.ServerTime(), At(12, 0, 0));

    // After the ping the time is 8:30:00 plus the 90.25 s of realtime, that is 8:31:30.25. Neither
    // the frozen time scale nor the device clock's jump of three hours may show in it.
    network.UpdateLastPingTime(At(8, 30, 0));
    platform::Time::SetTimeScale(0);
    realtime_ += 90.25;
    clock_->Advance(3h);
    EXPECT_EQ(network.ServerTime(), At(8, 31, 30) + 250ms);
}

TEST_F(ApiNetworkManagerTest, RequestIdsStartAtOneAndAreSharedByBothSenders) {
    ApiNetworkManager& network = StartNetwork();
    // The numbers run on across both senders, so an id alone identifies a request whichever sender
    // it took.
    EXPECT_EQ(network.SenderB().Send(RequestPackets::Ping{}), 1);
    EXPECT_EQ(network.SenderA().Send(RequestPackets::GameStart{}), 2);
    EXPECT_EQ(network.SenderB().Send(RequestPackets::Token{}), 3);
}

TEST_F(ApiNetworkManagerTest, TheTokenIsRefreshedAnHourBeforeExpiryAndThenEveryMinuteUntilAnswered) {
    ApiNetworkManager& network = StartNetwork();
    // The token expires at 12:00:00, so its refresh is due at 11:00:00, two seconds from here. The
    // same call puts the next ping at 11:00:58.
    network.UpdateLastPingTime(At(10, 59, 58));
    network.SetJwtToken("jwt", At(12, 0, 0));
    EXPECT_EQ(RunServerSeconds(1), std::vector<std::string>{}) << "10:59:59";
    EXPECT_EQ(RunServerSeconds(1), std::vector<std::string>{"Token"}) << "11:00:00";

    // The reply brings no new token (the recording dispatcher applies nothing).
    AnswerAndApply(0, ReplyPackets::TokenResult{});
    EXPECT_EQ(RunServerSeconds(58), std::vector<std::string>{"Ping"})
        << "11:00:58: pings run once a token is held";
    AnswerAndApply(IndexOf("Ping"), ReplyPackets::PingResult{});
    EXPECT_EQ(RunServerSeconds(1), std::vector<std::string>{}) << "11:00:59";
    // A full minute after the first Token request the next one leaves, because the expiry has not
    // moved.
    EXPECT_EQ(RunServerSeconds(1), std::vector<std::string>{"Token"}) << "11:01:00";
}

TEST_F(ApiNetworkManagerTest, APingDueNearMidnightSetsTheNextPingToMidnightUntilItsReplyComes) {
    ApiNetworkManager& network = StartNetwork();
    // The expiry is far enough ahead to keep token requests out of the lists below.
    network.SetJwtToken("jwt", At(20, 0, 0, 2));
    network.UpdateLastPingTime(At(23, 58, 10));
    // The ping is due a minute after 23:58:10, and 59 seconds lead to 23:59:09, one short of it.
    EXPECT_EQ(RunServerSeconds(59), std::vector<std::string>{});
    EXPECT_EQ(RunServerSeconds(1), std::vector<std::string>{"Ping"}) << "23:59:10";
    // The recording dispatcher does not call UpdateLastPingTime, so the next ping stays where it
    // was put when this one was sent. A minute after 23:59:10 would be 00:00:10, past midnight, so
    // midnight itself was chosen.
    AnswerAndApply(0, ReplyPackets::PingResult{});

    EXPECT_EQ(RunServerSeconds(49), std::vector<std::string>{}) << "23:59:59";
    EXPECT_EQ(RunServerSeconds(1), std::vector<std::string>{"Ping"}) << "00:00:00, not 00:00:10";
    AnswerAndApply(1, ReplyPackets::PingResult{});

    // A ping reply dated 23:59:10 moves the next ping to a minute after it.
    network.UpdateLastPingTime(At(23, 59, 10));
    EXPECT_EQ(RunServerSeconds(59), std::vector<std::string>{});
    // The server clock was set back to 23:59:10, so these 60 seconds pass midnight again. No ping
    // leaves there this time, because the reply's time replaced the midnight mark.
    EXPECT_EQ(RunServerSeconds(1), std::vector<std::string>{"Ping"}) << "00:00:10";
}

TEST_F(ApiNetworkManagerTest, AnExitOrderShowsTheReplyCodeNameAndDiscardsTheRepliesBehindIt) {
    ApiNetworkManager& network = StartNetwork();
    // Pushing onto the queue skips HTTP, so all three replies wait for the same frame and their
    // order is certain.
    network.Receiveds().push_back({1, Reply(ReplyCode::Success)});
    network.Receiveds().push_back({2, Reply(ReplyCode::FailedOtherDeviceLogin, true)});
    network.Receiveds().push_back({3, Reply(ReplyCode::Success)});
    Frame();
    // One of three is applied: the exit order stops the run, and the reply behind it is thrown
    // away and not kept for a later frame.
    EXPECT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(network.Receiveds().empty());
    EXPECT_EQ(WarningText(), "FailedOtherDeviceLogin");

    network.Receiveds().push_back({4, Reply(static_cast<ReplyCode>(10099), true)});
    Frame();
    EXPECT_EQ(WarningText(), "10099") << "a value that is no member shows as its number";
    // The popup alone does not quit. Pressing its button does.
    ASSERT_TRUE(platform::UiDriver::Click("UIWarning/btnOk"));
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

TEST_F(ApiNetworkManagerTest, AReplyDuringMaintenanceIsNotAppliedAndTheMaintenanceMessageShows) {
    // Supplies the one text this test needs, with {0} standing for the end of the maintenance.
    LocalizeManager::Instance().SetTableSource([](const std::string&, const std::string&) {
        return std::vector<LocalizeEntry>{{"Maintenance_Desc", "Under maintenance until {0}", "", "", ""}};
    });
    ApiNetworkManager& network = StartNetwork();
    std::vector<DateTime> maintenances;
    network.OnMaintenance.AddListener([&](DateTime until) { maintenances.push_back(until); });
    // The device's clock is an hour fast; the server's clock says the maintenance still runs.
    network.UpdateLastPingTime(At(11, 0, 0));
    int calls = 0;
    const std::int64_t id =
        network.SenderA().Send(RequestPackets::GameStart{}, [&](const ReplyPacket&) { ++calls; });
    // 11:30 lies after the server's 11:00 but before the device's 12:00, so a comparison with the
    // device clock would wrongly take the maintenance as over.
    network.Receiveds().push_back({id, Reply(ReplyCode::Success, false, At(11, 30, 0))});
    network.Receiveds().push_back({id + 1, Reply(ReplyCode::Success)});
    Frame();

    EXPECT_TRUE(applied_.empty());
    EXPECT_EQ(calls, 0);
    // The plain reply behind the maintenance notice is discarded along with it.
    EXPECT_TRUE(network.Receiveds().empty());
    // Listeners receive the time as the server sent it, 11:30, while the popup shows it nine hours
    // later as 20:30.
    EXPECT_EQ(maintenances, std::vector<DateTime>{At(11, 30, 0)});
    EXPECT_EQ(WarningText(), "Under maintenance until 2024-05-01 20:30");
    EXPECT_FALSE(platform::Engine::QuitRequested());

    // One second before the server's 11:00:00, so this end time has passed and the reply is
    // handled as usual.
    network.Receiveds().push_back({id, Reply(ReplyCode::Success, false, At(10, 59, 59))});
    Frame();
    EXPECT_EQ(applied_, std::vector<std::string>{"GameStartResult"}) << "a past maintenance is none";
}

TEST_F(ApiNetworkManagerTest, TheDispatcherAppliesAReplyBeforeTheCallbackSeesIt) {
    ApiNetworkManager& network = StartNetwork();
    std::vector<std::string> order;
    // Dispatcher and callback write into the same list, so the comparison at the end checks their
    // order and that each ran once.
    onApply_ = [&](ReplyPacket&) { order.push_back("dispatcher"); };
    network.SenderA().Send(RequestPackets::GameStart{},
                           [&](const ReplyPacket&) { order.push_back("callback"); });
    SendFrame(1);
    AnswerAndApply(0, *Reply(ReplyCode::Success));
    EXPECT_EQ(order, (std::vector<std::string>{"dispatcher", "callback"}));
}

TEST_F(ApiNetworkManagerTest, WithoutAnInstalledDispatcherEveryReplyIsLoggedAsUnhandledAndTheCallbackRuns) {
    // Two ways to end up without a dispatcher, which must behave alike: an empty factory, and a
    // client reset after which the client is set up again but no factory is installed.
    const std::pair<const char*, std::function<void()>> removals[] = {
        {"taken away", [] { ApiNetworkManager::SetReplyDispatcherFactory(nullptr); }},
        {"forgotten by the reset",
         [this] {
             DrainWorkers();
             ResetClient();
             SetUpClient(kBaseUrl, {"UIParent", "UIWarning"});
         }},
    };
    for (const auto& [name, removeDispatcher] : removals) {
        SCOPED_TRACE(name);
        // Installed anew in each round, so that there is a dispatcher for the removal to take
        // away.
        InstallRecordingDispatcher();
        removeDispatcher();
        ApiNetworkManager& network = StartNetwork();
        platform::LogCapture log;
        bool called = false;
        // The client may still hold requests from the previous round, so this round's request is
        // found by its offset from the count.
        const std::size_t sent = http_->Count();
        network.SenderA().Send(RequestPackets::GameStart{}, [&](const ReplyPacket&) { called = true; });
        SendFrame(sent + 1);
        http_->Answer(sent, ReplyText(*Reply(ReplyCode::Success)));
        // Nothing is recorded as applied without a dispatcher, so the callback's flag is what
        // shows that the reply was handled.
        ASSERT_TRUE(StepUntil([&] { return called; }));
        EXPECT_TRUE(applied_.empty());
        EXPECT_TRUE(log.ContainsError("GameStartResult Handler Not Exist!!"));
    }
}

TEST_F(ApiNetworkManagerTest, APendingQuitSurvivesALaterWarningClosedByItsButton) {
    ApiNetworkManager::CloseApplicationWithPopUp("LOST CONNECT http://game.test/Ping");
    // A failed reply code reuses the popup, which empties its close action.
    UIWarning& warning = Warning();
    // Writes to the same popup that announced the lost connection. The wish to quit must therefore
    // be kept apart from the popup's close action, or this reuse would cancel it.
    warning.SetText("GachaResult FALED REPLYCODE FailedNotEnoughCurrency");
    warning.Open();
    Frame();
    // The quit waits for as long as the warning is open.
    EXPECT_FALSE(platform::Engine::QuitRequested());
    ASSERT_TRUE(platform::UiDriver::Click("UIWarning/btnOk"));
    Frame();
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

TEST_F(ApiNetworkManagerTest, APendingQuitHappensWhenTheBackKeyHidesTheWarning) {
    ApiNetworkManager::CloseApplicationWithPopUp("Code : 500, Message : HTTP STATUS 500");
    Frame();
    EXPECT_FALSE(platform::Engine::QuitRequested());
    // The back key hides the warning without a click on its button, so the quit has to depend on
    // the warning being closed and not on the button's action.
    PressBack();
    Frame();
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

TEST_F(ApiNetworkManagerTest, TheDeviceHashIsStoredAsBase64AndStampedOnLaterRequests) {
    // Stored before StartNetwork, so the manager finds it as a value left by an earlier session.
    MyPlayerPrefs::SetString("DeviceHash", Base64::Encode(Bytes{9, 8, 7}));
    ApiNetworkManager& network = StartNetwork();
    ASSERT_TRUE(network.DeviceHashBytes());
    EXPECT_EQ(*network.DeviceHashBytes(), (Bytes{9, 8, 7}));

    // The new hash has to reach both places: the preferences, for the next start, and the sender
    // token of requests sent from now on.
    network.SetDeviceHashBytes({1, 2});
    EXPECT_EQ(MyPlayerPrefs::GetString("DeviceHash"), Base64::Encode(Bytes{1, 2}));
    network.SenderA().Send(RequestPackets::GameStart{});
    SendFrame(1);
    const std::string body = http_->Request(0).body;
    // Decodes the body as it reached the HTTP client, so the check covers what is really sent and
    // not just the manager's own copy.
    auto sent = PacketDeserializer::DeserializeRequest(Bytes(body.begin(), body.end()));
    ASSERT_TRUE(sent.Ok());
    EXPECT_EQ(sent.value->SenderToken.DeviceBytes, (Bytes{1, 2}));
}

TEST_F(ApiNetworkManagerTest, AStoredDeviceHashThatIsNotBase64IsLoggedWithoutItsText) {
    // The percent sign is not in the Base64 alphabet, so decoding must fail.
    MyPlayerPrefs::SetString("DeviceHash", "%%secret-hash%%");
    // Capturing begins before StartNetwork, so lines logged during the start are searched too.
    platform::LogCapture log;
    ApiNetworkManager& network = StartNetwork();
    EXPECT_FALSE(network.DeviceHashBytes());
    EXPECT_TRUE(log.ContainsError("DEVICEHASH BYTE CONVERT ERROR - "));
    // Looks through every captured line and not only the error, since the stored text must not
    // appear in any message.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("secret-hash"), std::string::npos) << line.text;
}

TEST_F(ApiNetworkManagerTest, NothingRunsBeforeInitializeAndInitializeRunsOnce) {
    // Takes the instance directly and skips StartNetwork, because Initialize must not have run
    // yet.
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    network.Receiveds().push_back({1, Reply(ReplyCode::Success)});
    Frame();
    EXPECT_TRUE(applied_.empty());

    platform::LogCapture log;
    network.Initialize();
    // The second call must do nothing, which the count of log lines below shows.
    network.Initialize();
    int initialized = 0;
    for (const auto& line : log.Lines())
        initialized += line.text == "INITIALIZED." ? 1 : 0;
    EXPECT_EQ(initialized, 1);
    Frame();
    // The reply pushed before Initialize was kept in the queue, and the first frame afterwards
    // applies it exactly once.
    EXPECT_EQ(applied_.size(), 1u);
}

}  // namespace
}  // namespace tqv::test
