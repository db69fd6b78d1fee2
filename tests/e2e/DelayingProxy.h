#pragma once
// A loopback HTTP proxy in front of the game server that plays a slow network: every request is
// held for the delay, then forwarded, and the server's answer passed back.
#include <httplib.h>

#include <chrono>
#include <thread>

namespace e2e {

class DelayingProxy {
public:
    DelayingProxy(int upstreamPort, std::chrono::milliseconds delay);
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    int Port() const { return port_; }

private:
    void Forward(const httplib::Request& request, httplib::Response& response) const;

    int upstreamPort_;
    std::chrono::milliseconds delay_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace e2e
