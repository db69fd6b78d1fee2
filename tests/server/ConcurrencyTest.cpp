/*
 * Sends requests from several threads at once to check two rules: sign-ins with the same id lead
 * to one account, and the requests of one account do not overlap. The threads collect their
 * results under a mutex, and the main thread joins them all before it reads those results.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Ping.h"

namespace tqv::server::test {
namespace {

// Needs to be at least 6, since the second test expects six starts to succeed and the rest to be
// refused.
constexpr int kThreads = 8;
constexpr int kRoundsPerThread = 4;

// Each thread signs in four times as "shared" and four times under its own id, 64 logins in all.
// They must yield one shared player id and eight own ones, however the first logins for an id
// overlap.
TEST(Concurrency, LoginsAtOnceAllSucceedAndShareAccountsBySignIn) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    std::mutex mutex;
    std::set<std::int64_t> sharedIds;
    std::set<std::int64_t> ownIds;
    int failures = 0;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while threads run; the other locals
        // outlive the threads thanks to the joins.
        threads.emplace_back([&, t] {
            // Each thread needs its own connection.
            httplib::Client client("127.0.0.1", server.Server().Port());
            for (int round = 0; round < kRoundsPerThread; ++round) {
                for (const std::string& signIn : {std::string("shared"), "own-" + std::to_string(t)}) {
                    RequestPackets::Login login;
                    login.KeyAdd = true;
                    login.HashId = signIn;
                    login.LoginType = LoginType::Normal;
                    const Bytes frame = PacketSerializer::Serialize(login);
                    const auto result = client.Post("/Login", std::string(frame.begin(), frame.end()),
                                                    "application/octet-stream");
                    // Locked only after the request has returned; holding the mutex earlier would
                    // send the logins one by one and test nothing.
                    std::lock_guard lock(mutex);
                    auto reply = result ? PacketDeserializer::DeserializeReplyText(result->body)
                                        : DecodeResult<std::unique_ptr<ReplyPacket>>::Failure("no reply");
                    if (!reply.Ok() || reply.value->ReplyCode != ReplyCode::Success) {
                        ++failures;
                        continue;
                    }
                    // The cast relies on the reply being the answer to a login, and the spec is
                    // only read once Success is known.
                    const auto& spec = *static_cast<ReplyPackets::LoginResult&>(*reply.value).PlayerSpec;
                    (signIn == "shared" ? sharedIds : ownIds).insert(spec.PlayerId);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(sharedIds.size(), 1u);
    EXPECT_EQ(ownIds.size(), static_cast<std::size_t>(kThreads));
}

TEST(Concurrency, OneAccountsRequestsAreServedOneAfterAnother) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    // One token for all threads, so that every request acts on the same account.
    const std::string token = server.TokenOf("player");
    std::mutex mutex;
    std::vector<int> energies;
    int refused = 0;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", server.Server().Port());
            RequestPackets::GameStart start;
            start.Chapter = 1;
            const Bytes frame = PacketSerializer::Serialize(start);
            const auto result =
                client.Post("/GameStart", {{"Authorization", "Bearer " + token}},
                            std::string(frame.begin(), frame.end()), "application/octet-stream");
            std::lock_guard lock(mutex);
            auto reply = PacketDeserializer::DeserializeReplyText(result ? result->body : "");
            if (!reply.Ok()) {
                ADD_FAILURE() << reply.error;
                // Leaves only this thread's lambda; the other threads go on.
                return;
            }
            const auto& started = static_cast<ReplyPackets::GameStartResult&>(*reply.value);
            if (started.ReplyCode == ReplyCode::Success) {
                energies.push_back(started.Energy);
            } else {
                EXPECT_EQ(started.ReplyCode, ReplyCode::FailedNotEnoughCondition);
                ++refused;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 30 energy pays six starts of 5, each seeing the one before it.
    std::sort(energies.begin(), energies.end());
    EXPECT_EQ(energies, (std::vector<int>{0, 5, 10, 15, 20, 25}));
    // 8 threads minus the 6 paid starts leaves 2 refusals.
    EXPECT_EQ(refused, kThreads - 6);
}

}  // namespace
}  // namespace tqv::server::test
