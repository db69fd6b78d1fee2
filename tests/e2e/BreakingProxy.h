#pragma once
// A loopback HTTP proxy in front of the game server that plays a server dying mid-run: every request
// is forwarded (one per connection), until one whose path is the break path arrives; then onBreak
// runs (the test kills the server) and the connection is dropped without an answer.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace e2e {

class BreakingProxy {
public:
    BreakingProxy(int upstreamPort, std::string breakPath, std::function<void()> onBreak);
    ~BreakingProxy();
    BreakingProxy(const BreakingProxy&) = delete;
    BreakingProxy& operator=(const BreakingProxy&) = delete;

    int Port() const { return port_; }
    bool Broke() const { return broke_; }

private:
    void Serve();
    void Handle(int connection);

    int upstreamPort_;
    std::string breakPath_;
    std::function<void()> onBreak_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> broke_{false};
    std::thread thread_;
};

}  // namespace e2e
