/*
 * Drives the two sender channels of ApiNetworkManager against a fake HTTP client and a real-time
 * clock that the tests move by hand. Send puts a request in a channel's queue, a later frame lets
 * the queue's head leave, and the test answers or fails it by its index in the client. Stepping
 * more frames then brings the reply to the recording dispatcher and to the callback given with the
 * request. Failures are watched through the manager's events, the warning popup and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "base/Base64.h"
#include "framework/GameSettings.h"
#include "network/ApiNetworkManager.h"
#include "network/PacketSender.h"
#include "packets/CheatRequestPackets/CheatGearAdd.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketFrame.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/DataVersion.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/Token.h"
#include "platform/EngineLog.h"
#include "platform/Time.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {
namespace {

using RequestPackets::DataVersion;
using RequestPackets::GameStart;
using RequestPackets::Login;
using RequestPackets::Ping;
using RequestPackets::Token;

ReplyPackets::GameStartResult GameStartOk() {
    ReplyPackets::GameStartResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.Energy = 25;
    return reply;
}

class PacketSenderTest : public NetworkFixture {
protected:
    struct ReportedError {
        std::string packet;
        std::int64_t code;
        std::string message;
    };

    void SetUp() override {
        // The base set-up resets the client and installs the recording dispatcher's factory, so it
        // has to run before the manager is initialised.
        NetworkFixture::SetUp();
        ApiNetworkManager& network = StartNetwork();
        network.OnError.AddListener(
            [this](const RequestPacket& packet, std::int64_t code, const std::string& message) {
                // The name is copied into the record, so nothing refers to the packet after the
                // listener returns.
                errors_.push_back({std::string(packet.Name()), code, message});
            });
    }

    // Reports of OnError in the order they came. Time-outs must not show up here; they go to
    // OnTimeout.
    std::vector<ReportedError> errors_;
};

TEST_F(PacketSenderTest, ASecondRequestOfTheSameClassIsRefusedWhileTheFirstIsQueuedOrOnTheWire) {
    PacketSender& sender = ApiNetworkManager::Instance().SenderA();
    int calls = 0;
    EXPECT_EQ(sender.Send(GameStart{}, [&](const ReplyPacket&) { ++calls; }), 1);
    // The 100 makes a wrongly kept callback visible: calls would then not be 1 at the end.
    EXPECT_EQ(sender.Send(GameStart{}, [&](const ReplyPacket&) { calls += 100; }), 0) << "queued";

    SendFrame(1);
    EXPECT_EQ(sender.Send(GameStart{}), 0) << "on the wire";
    EXPECT_EQ(http_->Count(), 1u);

    AnswerAndApply(0, GameStartOk());
    EXPECT_EQ(calls, 1) << "the refused request registered no callback";
    // The number is 2 although two requests were refused in between, so a refusal uses up no
    // number.
    EXPECT_EQ(sender.Send(GameStart{}), 2) << "accepted once the first has ended";
}

TEST_F(PacketSenderTest, RequestsGivenInOneFrameLeaveInOrderOneAtATime) {
    PacketSender& sender = ApiNetworkManager::Instance().SenderA();
    sender.Send(DataVersion{});
    sender.Send(Login{});
    sender.Send(GameStart{});

    SendFrame(1);
    // Without an answer Login has to stay queued however many frames pass; only the reply to
    // DataVersion frees the channel.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(http_->Count(), 1u) << "one request on the wire per channel";
    EXPECT_EQ(PathOf(0), "DataVersion");

    AnswerAndApply(0, ReplyPackets::DataVersionResult{});
    ASSERT_TRUE(http_->WaitForCount(1));
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 2; }));
    EXPECT_EQ(PathOf(1), "Login");
    AnswerAndApply(1, ReplyPackets::LoginResult{});
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 3; }));
    EXPECT_EQ(PathOf(2), "GameStart");
}

TEST_F(PacketSenderTest, TheRequestIsTheRawFramePostedToTheBaseAddressWithTheClassName) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    network.SetDeviceHashBytes({1, 2, 3});
    GameStart start;
    start.Chapter = 4;
    network.SenderA().Send(start);
    SendFrame(1);

    const platform::HttpRequest request = http_->Request(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, std::string(kBaseUrl) + "GameStart");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/octet-stream");
    EXPECT_EQ(request.headers.at("Accept-Encoding"), "gzip");
    EXPECT_EQ(request.headers.at("OsName"), platform::Paths::PlatformName());
    EXPECT_EQ(request.headers.at("OsVersion"), platform::Paths::OperatingSystem());
    EXPECT_EQ(request.headers.at("TimeZoneInfo"), "Asia/Seoul");

    // The request body is the frame itself, unlike a reply, which travels as Base64 text. It can
    // therefore go straight to the deserializer.
    const Bytes frame(request.body.begin(), request.body.end());
    auto decoded = PacketDeserializer::DeserializeRequest(frame);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    const auto* sent = dynamic_cast<const GameStart*>(decoded.value.get());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Chapter, 4);
    EXPECT_EQ(sent->SenderToken.Version, "7");
    // The test sets device bytes but no hash id, so the token has to carry the first and leave the
    // second out.
    EXPECT_EQ(sent->SenderToken.HashId, std::nullopt);
    EXPECT_EQ(sent->SenderToken.DeviceBytes, (Bytes{1, 2, 3}));
}

TEST_F(PacketSenderTest, TheBearerTokenAndTheAcceptTypeGoOnlyOnceATokenIsHeld) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    // Installed before the first request so that the search at the end covers the lines of both,
    // with and without a token.
    platform::LogCapture log;
    network.SenderA().Send(DataVersion{});
    SendFrame(1);
    EXPECT_FALSE(http_->Request(0).headers.contains("Authorization"));
    EXPECT_FALSE(http_->Request(0).headers.contains("Accept"));
    AnswerAndApply(0, ReplyPackets::DataVersionResult{});

    network.SetJwtToken("secret-token-123", At(18, 0, 0));
    network.SetDeviceHashBytes({0xDE, 0xAD, 0xBE, 0xEF});
    network.SenderA().Send(Login{});
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 2; }));
    EXPECT_EQ(http_->Request(1).headers.at("Authorization"), "Bearer secret-token-123");
    EXPECT_EQ(http_->Request(1).headers.at("Accept"), "application/json");
    AnswerAndApply(1, ReplyPackets::LoginResult{});

    // Neither the token nor the Base64 form of the device bytes may turn up in a log line; both
    // are held by the manager while Login is sent.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-token-123"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(Base64::Encode(Bytes{0xDE, 0xAD, 0xBE, 0xEF})), std::string::npos)
            << line.text;
    }
}

TEST_F(PacketSenderTest, ACallbackCountsItsFifteenSecondsFromLeavingTheQueueAndNeverExpiresOnTheWire) {
    PacketSender& sender = ApiNetworkManager::Instance().SenderA();
    std::vector<std::string> called;
    sender.Send(DataVersion{}, [&](const ReplyPacket& reply) { called.emplace_back(reply.ClassName()); });
    sender.Send(GameStart{}, [&](const ReplyPacket& reply) { called.emplace_back(reply.ClassName()); });
    SendFrame(1);

    // Both wait 40 real seconds: DataVersion on the wire, GameStart in the queue.
    realtime_ += 40;
    Frame();
    AnswerAndApply(0, ReplyPackets::DataVersionResult{});
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 2; }));
    // GameStart has now waited 40 s in the queue and 14 s since leaving it. Counted from Send that
    // would be 54 s and its callback would be gone; counted from leaving it is still below 15.
    realtime_ += 14;
    Frame();
    AnswerAndApply(1, GameStartOk());
    EXPECT_EQ(called, (std::vector<std::string>{"DataVersionResult", "GameStartResult"}));
}

TEST_F(PacketSenderTest, AReplyArrivingAfterItsCallbackExpiredIsAppliedWithoutCallingIt) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    int calls = 0;
    const std::int64_t id = network.SenderA().Send(GameStart{}, [&](const ReplyPacket&) { ++calls; });
    SendFrame(1);
    // These 101 real seconds take the unanswered request past its limit of 100 s, which ends it.
    for (int second = 0; second <= 100; ++second) {
        realtime_ += 1;
        Frame();
    }
    // A further 16 s outlast the 15 s of the callback.
    realtime_ += 16;
    Frame();

    // The request has already ended, so the late reply is put straight among the received ones,
    // under the number that Send returned. The dispatcher still has to get it, but the callback no
    // longer.
    network.Receiveds().push_back({id, std::make_shared<ReplyPackets::GameStartResult>(GameStartOk())});
    Frame();
    EXPECT_EQ(applied_, std::vector<std::string>{"GameStartResult"});
    EXPECT_EQ(calls, 0);
}

TEST_F(PacketSenderTest, AServerThatNeverAnswersTimesOutAfterOneHundredRealSecondsEvenWhenPaused) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    std::vector<std::string> timedOut;
    network.OnTimeout.AddListener([&](const RequestPacket& packet) { timedOut.emplace_back(packet.Name()); });
    // With a time scale of 0 scaled game time stands still, so the limit can only be reached by
    // counting real time.
    platform::Time::SetTimeScale(0);
    platform::LogCapture log;
    network.SenderA().Send(GameStart{});
    // Waits behind GameStart to show that a time-out frees the channel for the next request.
    network.SenderA().Send(Login{});
    SendFrame(1);

    // 99 s must pass without a time-out; the single second after the loop makes it 100 and has to
    // trigger it.
    for (int second = 0; second < 99; ++second) {
        realtime_ += 1;
        Frame();
    }
    EXPECT_FALSE(log.Contains("TIMEOUT."));
    realtime_ += 1;
    Frame();
    EXPECT_TRUE(log.ContainsError("TIMEOUT."));
    EXPECT_EQ(timedOut, std::vector<std::string>{"GameStart"});
    EXPECT_TRUE(http_->Aborted(0));
    EXPECT_TRUE(errors_.empty()) << "a time-out shows no popup";
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 2; })) << "the channel goes on";
    EXPECT_EQ(PathOf(1), "Login");
}

TEST_F(PacketSenderTest, FramesAloneNeverTimeARequestOutOrExpireItsCallback) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    platform::LogCapture log;
    int calls = 0;
    network.SenderA().Send(GameStart{}, [&](const ReplyPacket&) { ++calls; });
    SendFrame(1);
    // A headless loop steps far faster than real time: 200 s of frames within one real second.
    for (int frame = 0; frame < 200; ++frame)
        Frame(1.0f);
    // One real second is far below both the 15 s of the callback and the 100 s of the request, so
    // the reply still finds its callback even though 200 s of frame time have gone by.
    realtime_ += 1;
    AnswerAndApply(0, GameStartOk());
    EXPECT_FALSE(log.Contains("TIMEOUT."));
    EXPECT_EQ(calls, 1);
}

TEST_F(PacketSenderTest, TheTransportsOwnTimeOutEndsTheRequestAsATimeOutWithoutAPopup) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    std::vector<std::string> timedOut;
    network.OnTimeout.AddListener([&](const RequestPacket& packet) { timedOut.emplace_back(packet.Name()); });
    platform::LogCapture log;
    network.SenderA().Send(GameStart{});
    SendFrame(1);
    EXPECT_EQ(http_->Request(0).timeoutSeconds, 100);
    // No real time is added in this test, so the time-out can only come from the error the client
    // reports, not from the sender's own counting.
    http_->Fail(0, platform::HttpResponse::Error::Timeout, "Operation timed out after 100000 milliseconds");
    ASSERT_TRUE(StepUntil([&] { return !timedOut.empty(); }, 10));
    EXPECT_TRUE(log.ContainsError("TIMEOUT."));
    EXPECT_TRUE(errors_.empty()) << "a time-out shows no popup";
}

TEST_F(PacketSenderTest, AReplyThatIsNotBase64IsReportedAsAnUndefinedPacketWithLengthZero) {
    platform::LogCapture log;
    ApiNetworkManager::Instance().SenderA().Send(GameStart{});
    SendFrame(1);
    http_->Answer(0, "this is not base64!");
    ASSERT_TRUE(StepUntil([&] { return !errors_.empty(); }));

    EXPECT_TRUE(log.ContainsError("THE REPLYING BYTES CAN NOT DESERIALIZE : "));
    EXPECT_EQ(errors_[0].packet, "GameStart");
    EXPECT_EQ(errors_[0].code, 0);
    // The length is that of the decoded bytes: text that is not Base64 yields none, hence 0 and
    // nothing after the closing bracket.
    EXPECT_EQ(errors_[0].message, "GameStart - UNDEFINED PACKET (len:0) ");
    // A reply that can't be read never reaches the dispatcher; the player sees the popup instead.
    EXPECT_TRUE(applied_.empty());
    EXPECT_EQ(WarningText(), "Code : 0, Message : GameStart - UNDEFINED PACKET (len:0) ");
}

TEST_F(PacketSenderTest, AReplyFrameNamingNoReplyClassShowsOnlyTheFramesHead) {
    ApiNetworkManager::Instance().SenderA().Send(GameStart{});
    SendFrame(1);
    // A request class where a reply class belongs; its body holds a token-like value.
    const Bytes frame =
        PacketFrame::Write("Assets.Sources.Packets.RequestPackets.Ping", R"({"JwtToken": "abc"})");
    http_->Answer(0, Base64::Encode(frame));
    ASSERT_TRUE(StepUntil([&] { return !errors_.empty(); }));

    // rfind with position 0 matches only at the very start, so this checks the prefix and leaves
    // the text behind it open.
    EXPECT_EQ(errors_[0].message.rfind(
                  "GameStart - UNDEFINED PACKET (len:" + std::to_string(frame.size()) + ") ", 0),
              0u)
        << errors_[0].message;
    // The value sits in the body of the frame and must not be carried into a message that is shown
    // to the player.
    EXPECT_EQ(errors_[0].message.find("abc"), std::string::npos);
}

TEST_F(PacketSenderTest, AnHttpErrorStatusIsReportedAtOnceWithItsCode) {
    platform::LogCapture log;
    ApiNetworkManager::Instance().SenderA().Send(GameStart{});
    SendFrame(1);
    http_->Answer(0, "Internal Server Error", 500);
    // The bound of 10 frames, instead of the usual 600, is what tests that the error is reported
    // at once.
    ASSERT_TRUE(StepUntil([&] { return !errors_.empty(); }, 10));

    EXPECT_EQ(errors_[0].code, 500);
    EXPECT_TRUE(log.Contains("GameStart : HTTP STATUS 500 (500)"));
    EXPECT_FALSE(log.Contains("TIMEOUT."));
    EXPECT_EQ(WarningText(), "Code : 500, Message : HTTP STATUS 500");
}

TEST_F(PacketSenderTest, ALostHostOnSenderBBlocksOnlySenderB) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    std::vector<std::string> lost;
    network.OnHostLost.AddListener([&](const std::string& address) { lost.push_back(address); });
    network.SenderB().Send(Ping{});
    SendFrame(1);
    http_->Fail(0, platform::HttpResponse::Error::ConnectionFailed, "Connection refused");
    ASSERT_TRUE(StepUntil([&] { return !lost.empty(); }, 10));
    EXPECT_EQ(lost, std::vector<std::string>{std::string(kBaseUrl) + "Ping"});
    EXPECT_EQ(WarningText(), std::string("LOST CONNECT ") + kBaseUrl + "Ping");

    // Unlike a request that timed out, a lost one keeps its place on the channel, so a second Ping
    // counts as a duplicate. Token is accepted, as its class is new to the queue, but it stays
    // behind the lost Ping.
    EXPECT_EQ(network.SenderB().Send(Ping{}), 0) << "the lost request still holds the channel";
    EXPECT_NE(network.SenderB().Send(Token{}), 0);
    network.SenderA().Send(GameStart{});
    ASSERT_TRUE(StepUntil([&] { return http_->Count() == 2; }));
    EXPECT_EQ(PathOf(1), "GameStart");
    AnswerAndApply(1, GameStartOk());
    // Gives Token many chances to leave. The count has to stay at 2, the lost Ping and GameStart.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(http_->Count(), 2u) << "the Token request never leaves SenderB";
}

TEST_F(PacketSenderTest, RunnersArePooledTwoAtATimeUnderTheManagerAndReused) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    // Lists the manager's children in order, each with its name and whether it is active, so that
    // reuse and release can both be read from it.
    auto runners = [&] {
        std::vector<std::string> names;
        for (platform::Transform* child : network.transform().Children())
            names.push_back(child->gameObject().Name() + (child->gameObject().ActiveSelf() ? " on" : " off"));
        return names;
    };
    network.SenderA().Send(GameStart{});
    SendFrame(1);
    EXPECT_EQ(runners(), std::vector<std::string>{"1:GameStart:RequestPacket on"});
    AnswerAndApply(0, GameStartOk());
    // After the reply the runner is switched off but stays a child under its old name, ready for
    // the next hand-out.
    EXPECT_EQ(runners(), std::vector<std::string>{"1:GameStart:RequestPacket off"});

    for (std::size_t i = 1; i <= 3; ++i) {
        network.SenderA().Send(Login{});
        network.SenderB().Send(Ping{});
        // GameStart was the first request and each round adds two, so the rounds wait for 3, 5 and
        // 7.
        ASSERT_TRUE(StepUntil([&] { return http_->Count() == 2 * i + 1; }));
        AnswerAndApply(IndexOf("Login"), ReplyPackets::LoginResult{});
        AnswerAndApply(IndexOf("Ping"), ReplyPackets::PingResult{});
    }
    // Seven requests have gone out, but never more than two at a time, so two runners are enough.
    EXPECT_EQ(runners().size(), 2u) << "one chunk serves both channels";
}

TEST_F(PacketSenderTest, CheatCommandsAreSentOnlyWhileCheatsAreOn) {
    PacketSender& sender = ApiNetworkManager::Instance().SenderA();
    platform::LogCapture log;
    // Returns 0 just as a refused duplicate does; the log line is what tells the two apart.
    EXPECT_EQ(sender.Send(CheatRequestPackets::CheatGearAdd{}), 0);
    EXPECT_TRUE(log.Contains("CheatGearAdd IS A CHEAT COMMAND AND CHEATS ARE OFF"));

    const ScopedValue cheatsOn(GameSettings::ActiveCheat, true);
    EXPECT_NE(sender.Send(CheatRequestPackets::CheatGearAdd{}), 0);
    SendFrame(1);
    EXPECT_EQ(PathOf(0), "CheatGearAdd");
}

TEST_F(PacketSenderTest, AFailingCallbackIsLoggedAndTheRepliesBehindItGoOn) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    platform::LogCapture log;
    bool secondCalled = false;
    network.SenderA().Send(GameStart{},
                           [](const ReplyPacket&) { throw std::runtime_error("screen is gone"); });
    network.SenderB().Send(Ping{}, [&](const ReplyPacket&) { secondCalled = true; });
    // The requests are on different channels, so a single frame sends both.
    SendFrame(2);
    http_->Answer(IndexOf("GameStart"), ReplyText(GameStartOk()));
    http_->Answer(IndexOf("Ping"), ReplyText(ReplyPackets::PingResult{}));
    // Both replies have to be applied although the callback of GameStart throws; an exception that
    // escaped would stop the frame and could keep the callback of Ping from running.
    ASSERT_TRUE(StepUntil([&] { return applied_.size() == 2; }));
    EXPECT_TRUE(log.Contains("screen is gone"));
    EXPECT_TRUE(secondCalled);
}

}  // namespace
}  // namespace tqv::test
