// tqv-server: the local game and content server. Prints "tqv-server listening on
// 127.0.0.1:<port>" once it serves, and stops cleanly on SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "GameServer.h"
#include "ServerLog.h"
#include "ServerOptions.h"

int main(int argc, char** argv) {
    using namespace tqv::server;
    const ServerOptions::ParseResult parsed =
        ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        const bool help = parsed.error.empty();
        if (!help) {
            std::fprintf(stderr, "tqv-server: %s\n", parsed.error.c_str());
        }
        std::fputs(ServerOptions::Usage().c_str(), help ? stdout : stderr);
        return help ? 0 : 2;
    }

    // Blocked before any thread starts, so every thread inherits the mask and the signals wait
    // for sigwait below instead of interrupting a request.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    GameServer::StartResult started = GameServer::Start(*parsed.options);
    if (!started.server) {
        ServerLog::Write("tqv-server: " + started.error);
        return 1;
    }
    std::printf("tqv-server listening on 127.0.0.1:%d\n", started.server->Port());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    ServerLog::Write(std::string("tqv-server: stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
    started.server->Stop();
    return 0;
}
