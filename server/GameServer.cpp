/*
 * Brings the server up in dependency order: content tree, account shards, router, HTTP server,
 * then a serving thread. The later parts are built from references to the earlier ones, so the
 * order of these steps matters. A step that fails returns a null server with a text naming the
 * cause, and the half-built object is destroyed on the way out. Shutdown runs the other way,
 * stopping HTTP first so that the join can finish.
 */
#include "GameServer.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <system_error>

namespace tqv::server {

GameServer::StartResult GameServer::Start(const ServerOptions& options, ServerClock clock) {
    std::unique_ptr<GameServer> server(new GameServer());
    server->options_ = options;

    ContentTree::BuildResult content = ContentTree::Build(options.contentDir / "tables", options.xorKey);
    if (!content.tree) {
        return {nullptr, content.error};
    }
    server->content_ = std::move(content.tree);

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        return {nullptr, "cannot create " + options.dataDir.string() + ": " + error.message()};
    }
    try {
        server->shards_ = std::make_unique<AccountShards>(options.dataDir);
        server->router_ = std::make_unique<RequestRouter>(*server->content_, *server->shards_,
                                                          server->options_, std::move(clock));
        server->router_->WarmUp();
    } catch (const std::exception& failure) {
        return {nullptr, failure.what()};
    }

    server->http_ = std::make_unique<HttpServer>(*server->router_, *server->content_);
    server->port_ = server->http_->Bind(options.port);
    if (server->port_ <= 0) {
        return {nullptr, "cannot listen on 127.0.0.1:" + std::to_string(options.port)};
    }
    // Shared ownership, because the thread sets the flag when Listen returns, normally long after
    // Start's own frame is gone.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    server->serving_ = std::thread([http = server->http_.get(), ended] {
        http->Listen();
        *ended = true;
    });
    // Stop only takes effect once serving has begun, so Start returns only then.
    while (!server->http_->IsRunning() && !*ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (*ended) {
        // Joining here leaves the thread unjoinable, so the destructor's Stop returns at once.
        server->serving_.join();
        return {nullptr, "serving on 127.0.0.1:" + std::to_string(server->port_) + " did not start"};
    }
    return {std::move(server), {}};
}

GameServer::~GameServer() {
    Stop();
}

void GameServer::Stop() {
    // Not joinable means never started or already stopped, which makes a repeated Stop do nothing.
    if (!serving_.joinable()) {
        return;
    }
    http_->Stop();
    serving_.join();
}

}  // namespace tqv::server
