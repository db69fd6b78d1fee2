// The real client against the real server on loopback: start-up and login for a new and a
// returning account on both table paths, over a slow network, and against a server that dies
// mid-run or never answers.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BreakingProxy.h"
#include "DelayingProxy.h"
#include "LocalPlayFixture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// Client runs within one test share the client folder under root_, so the settings one run leaves
// are there for the next.
class StartupLogin : public LocalPlayFixture {
protected:
    int StartServer(bool inlineTables) {
        return LocalPlayFixture::StartServer(inlineTables ? std::vector<std::string>{"--inline-tables"}
                                                          : std::vector<std::string>{});
    }

    ClientRun RunClient(int port) { return LocalPlayFixture::RunClient(port, seconds(300)); }

    // Gives a string setting as it is and another value as its JSON text, so 42 becomes "42";
    // empty when the key is absent.
    std::string StoredSetting(const std::string& key) const {
        std::ifstream file(root_ / "client" / "settings.json");
        // With exceptions turned off, a missing or malformed file parses to a discarded value,
        // which is not an object and so ends in the empty result below.
        const auto settings = nlohmann::json::parse(file, nullptr, false);
        if (!settings.is_object() || !settings.contains(key))
            return {};
        const auto& value = settings[key];
        return value.is_string() ? value.get<std::string>() : value.dump();
    }

    // Query adds up the counts of the database files; -1 marks that no file gave a row, which
    // differs from a real count of zero.
    int AccountCount() const { return static_cast<int>(Query("SELECT COUNT(*) FROM accounts").value_or(-1)); }

    // Two runs on one data folder: a new account, then the same account again.
    void ExpectNewThenReturningAccount(bool inlineTables) {
        const int port = StartServer(inlineTables);
        const ClientRun first = RunClient(port);
        // Read between the two runs, because the second run uses the same settings file and could
        // replace the id.
        const std::string firstId = StoredSetting("UserUniqueId");
        const ClientRun second = RunClient(port);
        EXPECT_EQ(first.exitCode, 0) << first.Output();
        EXPECT_TRUE(first.Printed("TQVMainScene")) << first.Output();
        EXPECT_EQ(second.exitCode, 0) << second.Output();
        EXPECT_FALSE(firstId.empty());
        EXPECT_EQ(firstId, StoredSetting("UserUniqueId")) << "the returning player finds the same account";
        // A single row after two logins shows that the second one created no further account.
        EXPECT_EQ(AccountCount(), 1);
    }
};

TEST_F(StartupLogin, NewAndReturningAccountByDataVersion) {
    ExpectNewThenReturningAccount(false);
}

TEST_F(StartupLogin, NewAndReturningAccountByInlineTables) {
    ExpectNewThenReturningAccount(true);
}

TEST_F(StartupLogin, ServerKilledMidRunShowsLostConnectAndExitsCleanly) {
    const int port = StartServer(true);
    // The callback kills the server and waits up to ten seconds for it to be reaped, so the
    // process is normally gone by the time the callback returns.
    BreakingProxy proxy(port, "/Login", [this] {
        server_->Kill();
        server_->Wait(seconds(10));
    });
    const ClientRun run = RunClient(proxy.Port());
    EXPECT_TRUE(proxy.Broke());
    EXPECT_TRUE(run.Printed("LOST CONNECT")) << run.Output();
    // Code 1 means the client ended by itself: a death by signal would give 128 or more, and a
    // client still running after the wait would give -1.
    EXPECT_EQ(run.exitCode, 1) << run.Output();
}

TEST_F(StartupLogin, ASlowNetworkStillReachesTheLogin) {
    // Each forwarded request takes at least 300 ms, so start-up steps that wait for one another
    // add up their delays.
    DelayingProxy proxy(StartServer(true), std::chrono::milliseconds(300));
    const ClientRun run = RunClient(proxy.Port());
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_TRUE(run.Printed("TQVMainScene")) << run.Output();
    EXPECT_FALSE(StoredSetting("UserUniqueId").empty());
}

TEST_F(StartupLogin, AServerThatNeverAnswersEndsTheRunSoonAfterItsLastFrame) {
    // The kernel takes the connections into the backlog; nobody ever reads them.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind takes a free one; getsockname reads it back, in network byte
    // order, for the client's address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 64), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    const auto client = StartClient(ntohs(address.sin_port), {"--frames", "600"});
    ClientRun run;
    // The 120 seconds apply to each line, not to the whole loop. It stops at the marker line
    // rather than at the end of output, so that the clock below starts with the last frame.
    while (auto line = client->ReadLine(seconds(120))) {
        run.lines.push_back(*line);
        if (line->find("stopped after 600 frames") != std::string::npos)
            break;
    }
    const auto lastFrame = std::chrono::steady_clock::now();
    // A generous bound that only tells a hang from an exit.
    run.exitCode = client->Wait(seconds(10)).value_or(-1);
    // The delay is recorded, not checked: 0.25 s is stored as 250. Wait looks every 20 ms, which
    // limits how fine the figure is.
    const std::chrono::duration<double> exitDelay = std::chrono::steady_clock::now() - lastFrame;
    // The socket stays open until the wait is over; closing it sooner would break the pending
    // connections and the client would see an error instead of silence.
    close(silent);

    EXPECT_TRUE(run.Printed("data version requested")) << run.Output();
    ASSERT_TRUE(run.Printed("stopped after 600 frames")) << run.Output();
    EXPECT_EQ(run.exitCode, 1) << run.Output();
    RecordProperty("exit_ms_after_last_frame", static_cast<int>(exitDelay.count() * 1000));
}

}  // namespace
}  // namespace e2e
