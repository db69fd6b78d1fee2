/*
 * Runs an httplib server on its own thread and repeats each GET or POST to the upstream port with
 * a new client. The constructor registers the handlers, binds, and starts the thread in that
 * order; the destructor stops the server and then joins.
 */
#include "DelayingProxy.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

// Not the headers of the hop itself, nor those httplib adds to tell the peer's address; the
// content type goes with the body.
bool PassesThrough(std::string name) {
    // Header names are case-insensitive, so "Content-Length" has to match "content-length".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* hop : {"host", "content-length", "content-type", "accept-encoding", "connection",
                            "remote_addr", "remote_port", "local_addr", "local_port"})
        if (name == hop)
            return false;
    return true;
}

}  // namespace

DelayingProxy::DelayingProxy(int upstreamPort, std::chrono::milliseconds delay)
    : upstreamPort_(upstreamPort), delay_(delay) {
    const auto forward = [this](const httplib::Request& request, httplib::Response& response) {
        Forward(request, response);
    };
    server_.Get(".*", forward);
    server_.Post(".*", forward);
    // The system picks a free port, and binding before the thread starts makes it known to the
    // constructor, which can then throw on failure.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("proxy cannot listen");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Returning only once the server runs means the destructor's stop has a running server to end
    // before the join.
    while (!server_.is_running())
        std::this_thread::yield();
}

DelayingProxy::~DelayingProxy() {
    server_.stop();
    thread_.join();
}

void DelayingProxy::Forward(const httplib::Request& request, httplib::Response& response) const {
    std::this_thread::sleep_for(delay_);
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers)
        if (PassesThrough(name))
            headers.emplace(name, value);
    httplib::Client upstream("127.0.0.1", upstreamPort_);
    upstream.set_read_timeout(60, 0);
    const std::string contentType = request.get_header_value("Content-Type");
    auto reply = request.method == "GET"
                     ? upstream.Get(request.target.c_str(), headers)
                     : upstream.Post(request.target.c_str(), headers, request.body, contentType.c_str());
    // No reply at all, such as a refused connection, reaches the client as a 502 answer.
    if (!reply) {
        response.status = 502;
        return;
    }
    response.status = reply->status;
    // Status, body and content type are all that goes back; other reply headers are dropped.
    response.set_content(reply->body, reply->get_header_value("Content-Type").c_str());
}

}  // namespace e2e
