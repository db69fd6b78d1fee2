#pragma once
// A real tqv-server on 127.0.0.1 (a free port) over a scratch data folder and the project's
// tables, with a hand-set clock, and a client that sends real frames and decodes real replies.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AccountShards.h"
#include "AccountStore.h"
#include "Database.h"
#include "GameServer.h"
#include "data/TableScrambler.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/RequestPackets/Login.h"
#include "support/ScratchFolder.h"

namespace tqv::server::test {

using tqv::test::ScratchFolder;

struct TestServerSetup {
    bool dev = false;
    bool inlineTables = false;
    // SQL run on the account database before the server opens it, for a database an earlier build left.
    std::string accountsSql;
};

class TestServer {
public:
    // 2024-05-01T10:00:00Z: mid-day, so an hour's steps stay on the same day.
    static constexpr std::int64_t kStartTicks = 638'501'544'000'000'000;

    explicit TestServer(TestServerSetup setup = {})
        : ticks_(std::make_shared<std::atomic<std::int64_t>>(kStartTicks)) {
        options_.port = 0;
        options_.dataDir = data_.Path();
        options_.contentDir = ContentDir();
        options_.xorKey = TableScrambler::kDefaultKey;
        options_.dev = setup.dev;
        options_.inlineTables = setup.inlineTables;
        if (!setup.accountsSql.empty()) {
            Database(AccountsFile()).Execute(setup.accountsSql.c_str());
        }
        Start();
    }

    // Stops the server and starts it again over the same data folder and clock.
    void Restart() {
        client_.reset();
        server_.reset();
        Start();
    }

    static std::filesystem::path ContentDir() { return std::filesystem::path(TQV_SOURCE_DIR) / "content"; }
    std::filesystem::path AccountsFile() const { return data_.Path() / "accounts.db"; }
    std::filesystem::path DataDir() const { return data_.Path(); }
    // The shard that keeps the account; the first when none does.
    int ShardOf(std::int64_t accountId) const {
        for (int shard = 0; shard < AccountShards::kCount; ++shard) {
            Database db(AccountShards::FileOf(data_.Path(), shard));
            if (AccountStore(db).Find(accountId))
                return shard;
        }
        return 0;
    }

    bool Started() const { return server_ != nullptr; }
    const std::string& Error() const { return error_; }
    GameServer& Server() { return *server_; }
    httplib::Client& Http() { return *client_; }

    DateTime Now() const { return DateTime::FromTicks(ticks_->load()); }
    void Advance(DateTime::Duration by) { ticks_->fetch_add(by.count()); }

    httplib::Result Post(std::string_view className, const std::string& body, const std::string& token = {}) {
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("Authorization", "Bearer " + token);
        }
        std::string path = "/";
        path += className;
        return client_->Post(path, headers, body, "application/octet-stream");
    }

    // The decoded reply, whatever its class; null (with a test failure) when none came back.
    std::unique_ptr<ReplyPacket> SendAny(const RequestPacket& request, const std::string& token = {}) {
        const Bytes frame = PacketSerializer::Serialize(request);
        const auto result = Post(request.Name(), std::string(frame.begin(), frame.end()), token);
        if (!result || result->status != 200) {
            ADD_FAILURE() << request.Name() << ": no reply (HTTP " << (result ? result->status : 0) << ")";
            return nullptr;
        }
        auto decoded = PacketDeserializer::DeserializeReplyText(result->body);
        if (!decoded.Ok()) {
            ADD_FAILURE() << request.Name() << ": reply does not decode: " << decoded.error;
            return nullptr;
        }
        return std::move(decoded.value);
    }

    // The reply as the class it must have; null (with a test failure) for any other class.
    template <class Reply>
    std::unique_ptr<Reply> Send(const RequestPacket& request, const std::string& token = {}) {
        std::unique_ptr<ReplyPacket> reply = SendAny(request, token);
        if (reply && dynamic_cast<Reply*>(reply.get()) == nullptr) {
            ADD_FAILURE() << request.Name() << " answered with " << reply->ClassName();
            return nullptr;
        }
        return std::unique_ptr<Reply>(static_cast<Reply*>(reply.release()));
    }

    std::unique_ptr<ReplyPackets::LoginResult> Login(const std::string& hashId,
                                                     const std::string& uniqueId = {},
                                                     LoginType type = LoginType::Normal) {
        RequestPackets::Login login;
        login.KeyAdd = true;
        login.HashId = hashId;
        login.UniqueId = uniqueId;
        login.LoginType = type;
        return Send<ReplyPackets::LoginResult>(login);
    }

    // A signed-in new account's token.
    std::string TokenOf(const std::string& hashId) {
        const auto reply = Login(hashId);
        return reply && reply->PlayerSpec ? reply->PlayerSpec->GameApiJwtToken : std::string();
    }

private:
    void Start() {
        GameServer::StartResult started =
            GameServer::Start(options_, [ticks = ticks_] { return DateTime::FromTicks(ticks->load()); });
        error_ = started.error;
        server_ = std::move(started.server);
        if (server_) {
            client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
        }
    }

    ScratchFolder data_{"server_test"};
    ServerOptions options_;
    std::shared_ptr<std::atomic<std::int64_t>> ticks_;
    std::unique_ptr<GameServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::string error_;
};

}  // namespace tqv::server::test
