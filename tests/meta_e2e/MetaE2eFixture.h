#pragma once
// The real client stack, headless and in-process, against a real tqv-server started with --dev for
// the whole suite: libcurl on loopback, the real reply handlers, MyPlayer and the shipped tables.
// Each test signs in a new account; every step then sends one request on sender A, steps the
// engine until its reply (and whatever requests it chains) has been applied, and compares what the
// client holds with what the server's database keeps.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AccountSnapshot.h"
#include "ChildProcess.h"
#include "account/MyPlayer.h"
#include "account/ReplyPacketHandler.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "data/LoginType.h"
#include "framework/GameSettings.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/StartupPopupTemplates.h"
#include "network/ApiNetworkManager.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyCode.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/Login.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "platform/UiDriver.h"
#include "support/ClientFixture.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {

class MetaE2e : public ClientFixture {
protected:
    MetaE2e() : ClientFixture("meta-e2e") {}

    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("tqv-meta-e2e-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "server");
        server_ = std::make_unique<e2e::ChildProcess>(
            TQV_SERVER_BINARY,
            std::vector<std::string>{"--port", "0", "--data", (root_ / "server").string(), "--dev"},
            root_ / "server.log");
        const std::string prefix = "tqv-server listening on 127.0.0.1:";
        while (auto line = server_->ReadLine(std::chrono::seconds(60))) {
            if (line->rfind(prefix, 0) == 0) {
                port_ = std::stoi(line->substr(prefix.size()));
                break;
            }
        }
    }

    // The server's log and database stay for a look when a test failed.
    static void TearDownTestSuite() {
        server_.reset();
        if (::testing::UnitTest::GetInstance()->failed_test_count() == 0)
            std::filesystem::remove_all(root_);
        else
            std::cout << "[   NOTE   ] the server's log and database are kept in " << root_.string() << "\n";
    }

    void SetUp() override {
        ASSERT_GT(port_, 0) << "tqv-server did not report its port; see " << (root_ / "server.log");
        StartClient();
    }

    // Another launch of the client on the same device: everything it held is gone, the sign-in stays.
    void RestartClient() {
        DrainWorkers();
        onTheWire_.clear();
        received_.clear();
        StartClient();
    }

    // The client as a launch sets it up, up to the sign-in: the settings naming the server, the
    // screens of the sign-in, libcurl, the shipped tables, the reply handlers and an empty account.
    void StartClient() {
        ResetClient();
        platform::Services::InstallFakes();
        SetUpClient("http://127.0.0.1:" + std::to_string(port_) + "/", ClientTemplates(),
                    ClientTemplateRegistration());
        libcurl_.emplace(nullptr);
        clock_->Set(std::chrono::system_clock::now());
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        GameSettings::ActiveCheat = true;
        ReplyPacketHandler::Install();
        ApiNetworkManager& network = ApiNetworkManager::Instance();
        network.Initialize();
        network.SetUserHashId("meta-e2e-" + std::to_string(getpid()) + "-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        network.OnSending.AddListener([this](std::int64_t id, const RequestPacket& request) {
            onTheWire_[id] = std::string(request.Name());
        });
        network.OnReceived.AddListener([this](std::int64_t id, const ReplyPacket& reply) {
            onTheWire_.erase(id);
            received_.emplace_back(reply.ClassName());
        });
        network.OnError.AddListener(
            [this](const RequestPacket& request, std::int64_t code, const std::string& text) {
                Unanswered(request, "error " + std::to_string(code) + " " + text);
            });
        network.OnTimeout.AddListener(
            [this](const RequestPacket& request) { Unanswered(request, "time-out"); });
        network.OnHostLost.AddListener(
            [this](const std::string& address) { unanswered_.push_back("lost " + address); });
        MyPlayer::Instance().Initialize();
    }

    // The templates the client loads, and what registers them.
    virtual std::vector<std::string> ClientTemplates() const {
        return {"UIParent", "UIWarning", "UIPrivacyPopup", "UIAccountConnectPopup"};
    }
    virtual void (*ClientTemplateRegistration() const)() { return &RegisterStartupPopupTemplates; }

    void TearDown() override {
        DrainWorkers();
        GameSettings::ActiveCheat = false;
        ResetClient();
        platform::Services::InstallFakes();
        libcurl_.reset();
        TearDownClient();
    }

    // Signs in a new account as the start-up does: the login, the terms confirmed in their popup,
    // and the first run the client then starts for an account new to the game. With compare, both
    // sides are compared once the terms are agreed and after the run's start.
    void LogInNewAccount(bool compare = false) {
        RequestPackets::Login login;
        login.KeyAdd = true;
        login.HashId = ApiNetworkManager::Instance().UserHashId();
        login.UniqueId = MyPlayerPrefs::GetString(PlayerPrefsKey::UserUniqueId);
        login.LoginType = LoginType::Normal;
        const auto* result = dynamic_cast<const ReplyPackets::LoginResult*>(&Perform(std::move(login)));
        ASSERT_TRUE(result && result->ReplyCode == ReplyCode::Success && result->PlayerSpec);
        // The account is filled only once the terms are agreed.
        accountId_ = result->PlayerSpec->PlayerId;

        ASSERT_TRUE(platform::UiDriver::IsVisible("UIPrivacyPopup"))
            << "a new account is asked for its terms";
        ASSERT_TRUE(platform::UiDriver::SetToggle("UIPrivacyPopup/toggleConfirm", true));
        ASSERT_TRUE(platform::UiDriver::Click("UIPrivacyPopup/btnConfirm"));
        // Compared as soon as the terms reply is applied: the run it starts is not on the wire yet.
        ASSERT_TRUE(StepUntil([this] { return Received("AgreeTermsResult"); }));
        ASSERT_TRUE(MyPlayer::Instance().IsLogin());
        if (compare)
            ExpectAccountMatchesServer("AgreeTerms");
        ASSERT_TRUE(WaitFor("GameStartResult")) << "the new account starts chapter 1";
        if (compare)
            ExpectAccountMatchesServer("GameStart");
    }

    // The login of the account signed in, as the start-up sends it again on the next launch; its reply
    // fills the account anew, and the client starts chapter 1 again.
    void LogInAgain() {
        RequestPackets::Login login;
        login.KeyAdd = true;
        login.HashId = ApiNetworkManager::Instance().UserHashId();
        login.UniqueId = MyPlayerPrefs::GetString(PlayerPrefsKey::UserUniqueId);
        login.LoginType = LoginType::Normal;
        received_.clear();
        EXPECT_EQ(ReplyCodeText(Perform(std::move(login)).ReplyCode), ReplyCodeText(ReplyCode::Success));
        EXPECT_TRUE(Received("GameStartResult")) << "the account has not played its tutorial run";
        ExpectAccountMatchesServer("Login again");
    }

    // Sends the request on sender A and steps the engine until its reply has been applied and the
    // requests it chained are answered too. The reply stays valid until the next Perform.
    template <class T>
    const ReplyPacket& Perform(T request) {
        static const ReplyPackets::PingResult noReply;
        const std::string name(request.Name());
        last_.reset();
        unanswered_.clear();
        const std::int64_t id = ApiNetworkManager::Instance().SenderA().Send(
            std::move(request), [this](const ReplyPacket& reply) { last_ = Copy(reply); });
        if (id == 0) {
            ADD_FAILURE() << name << " was refused by the sender";
            return noReply;
        }
        if (!StepUntil([this] { return last_ != nullptr || !unanswered_.empty(); })) {
            ADD_FAILURE() << "no reply to " << name << " in time";
        }
        for (const std::string& failure : unanswered_)
            ADD_FAILURE() << name << ": " << failure;
        Settle();
        if (!last_)
            return noReply;
        return *last_;
    }

    // One step of a scenario: the request must succeed and leave both sides holding the same.
    template <class T>
    const ReplyPacket& Step(const std::string& step, T request) {
        const ReplyPacket& reply = Perform(std::move(request));
        EXPECT_EQ(ReplyCodeText(reply.ReplyCode), ReplyCodeText(ReplyCode::Success))
            << step << " was answered with " << reply.ClassName();
        ExpectAccountMatchesServer(step);
        return reply;
    }

    // A request the server must refuse with that code, changing neither side.
    template <class T>
    void ExpectRefused(const std::string& step, T request, ReplyCode code) {
        const AccountSnapshot clientBefore = ClientAccount();
        const std::optional<AccountSnapshot> serverBefore = Server();
        const ReplyPacket& reply = Perform(std::move(request));
        EXPECT_EQ(ReplyCodeText(reply.ReplyCode), ReplyCodeText(code))
            << step << " was answered with " << reply.ClassName();
        ExpectUnchanged(step + " on the client", clientBefore, ClientAccount());
        const std::optional<AccountSnapshot> serverAfter = Server();
        if (serverBefore && serverAfter)
            ExpectUnchanged(step + " on the server", *serverBefore, *serverAfter);
        ExpectAccountMatchesServer(step);
    }

    // Reports every difference between what MyPlayer holds and what the server keeps, by name.
    void ExpectAccountMatchesServer(const std::string& step) {
        const std::optional<AccountSnapshot> server = Server();
        if (!server)
            return;
        const SnapshotComparison comparison = Compare(ClientAccount(), *server, "client", "server");
        Note(comparison.leftOut);
        std::vector<std::string> fresh;
        std::vector<std::string> inherited;
        for (const std::string& difference : comparison.differences)
            (apart_.count(difference) ? inherited : fresh).push_back(difference);
        EXPECT_TRUE(comparison.differences.empty())
            << "after " << step << " the client and the server differ:\n"
            << (fresh.empty() ? "" : " new with this step:\n" + Lines(fresh))
            << (inherited.empty() ? "" : " apart already before it:\n" + Lines(inherited));
        apart_ = std::set(comparison.differences.begin(), comparison.differences.end());
    }

    // None, after a failure, when the database does not read.
    std::optional<AccountSnapshot> Server() const {
        try {
            // The server reads the same shipped tables as the client.
            return ServerAccount(root_ / "server", accountId_, *DataManager::Instance());
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the server's database does not read: " << error.what();
            return std::nullopt;
        }
    }

    // Steps until nothing is on the wire for a few frames, so that a request queued by a reply
    // handler or a callback has been sent and answered too.
    void Settle() {
        int quiet = 0;
        const bool settled = StepUntil([&] {
            quiet = onTheWire_.empty() ? quiet + 1 : 0;
            return quiet >= 3;
        });
        EXPECT_TRUE(settled) << "still unanswered: "
                             << (onTheWire_.empty() ? "" : onTheWire_.begin()->second);
    }

    // Replies come from worker threads, so the wait is bounded by real time.
    static bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void ExpectUnchanged(const std::string& what, const AccountSnapshot& before,
                         const AccountSnapshot& after) {
        const SnapshotComparison comparison = Compare(before, after, "before", "after");
        EXPECT_TRUE(comparison.differences.empty()) << what << " changed:\n" << Lines(comparison.differences);
    }

    // Gives the account that much of a currency through the developer command.
    void StageCurrency(CurrencyType type, std::int64_t amount) {
        CheatRequestPackets::CheatCurrencyAdd add;
        add.CurrencyType = type;
        add.AddAmount = amount;
        Step("CheatCurrencyAdd " + std::string(EnumName(type)), add);
    }

    static MyPlayer& Player() { return MyPlayer::Instance(); }

private:
    static std::unique_ptr<ReplyPacket> Copy(const ReplyPacket& reply) {
        auto copy = PacketDeserializer::DeserializeReplyText(PacketSerializer::SerializeReplyText(reply));
        EXPECT_TRUE(copy.Ok()) << reply.ClassName() << " does not read back: " << copy.error;
        return copy.Ok() ? std::move(copy.value) : nullptr;
    }

    void Unanswered(const RequestPacket& request, const std::string& why) {
        const std::string name(request.Name());
        std::erase_if(onTheWire_, [&](const auto& entry) { return entry.second == name; });
        unanswered_.push_back(name + " " + why);
    }

    bool Received(const std::string& replyClass) const {
        return std::find(received_.begin(), received_.end(), replyClass) != received_.end();
    }

    bool WaitFor(const std::string& replyClass) {
        const bool seen = StepUntil([&] { return Received(replyClass); });
        Settle();
        return seen;
    }

    // Names each kind left out of the comparison once per test.
    void Note(const std::set<std::string>& leftOut) {
        for (const std::string& kind : leftOut) {
            if (noted_.insert(kind).second)
                std::cout << "[   NOTE   ] " << kind << ": the server keeps no record of it; not compared\n";
        }
    }

    static std::string Lines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += "  " + line + "\n";
        return text;
    }

    static inline std::filesystem::path root_;
    static inline std::unique_ptr<e2e::ChildProcess> server_;
    static inline int port_ = 0;

    std::optional<ScopedHttpClient> libcurl_;
    std::int64_t accountId_ = 0;
    std::unique_ptr<ReplyPacket> last_;
    std::map<std::int64_t, std::string> onTheWire_;
    std::vector<std::string> received_;
    std::vector<std::string> unanswered_;
    std::set<std::string> noted_;
    // The differences the last comparison found.
    std::set<std::string> apart_;
};

}  // namespace tqv::test
