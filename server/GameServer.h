#pragma once
// The whole local server: content tree, account database, router and HTTP, serving on a
// thread of its own from Start until Stop.
#include <memory>
#include <string>
#include <thread>

#include "AccountShards.h"
#include "ContentTree.h"
#include "HttpServer.h"
#include "RequestRouter.h"
#include "ServerClock.h"
#include "ServerOptions.h"

namespace tqv::server {

class GameServer {
public:
    struct StartResult {
        std::unique_ptr<GameServer> server;  // null when the server could not start
        std::string error;
    };

    // Reads the tables, opens the database and listens. Nothing is thrown.
    static StartResult Start(const ServerOptions& options, ServerClock clock = SystemServerClock());

    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int Port() const { return port_; }
    const ContentTree& Content() const { return *content_; }
    // Stops serving and waits for the serving thread.
    void Stop();

private:
    GameServer() = default;

    ServerOptions options_;
    std::unique_ptr<ContentTree> content_;
    std::unique_ptr<AccountShards> shards_;
    std::unique_ptr<RequestRouter> router_;
    std::unique_ptr<HttpServer> http_;
    std::thread serving_;
    int port_ = 0;
};

}  // namespace tqv::server
