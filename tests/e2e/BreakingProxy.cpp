#include "BreakingProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

struct RequestHead {
    std::string method;
    std::string path;
    httplib::Headers headers;
    size_t contentLength = 0;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

RequestHead ParseHead(const std::string& head) {
    std::istringstream lines(head);
    RequestHead request;
    std::string line;
    std::getline(lines, line);
    std::istringstream first(line);
    first >> request.method >> request.path;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (Lower(name) == "content-length")
            request.contentLength = std::stoul(value);
        else if (Lower(name) != "host" && Lower(name) != "accept-encoding" && Lower(name) != "connection")
            request.headers.emplace(name, value);
    }
    return request;
}

bool ReadRequest(int connection, RequestHead& head, std::string& body) {
    std::string data;
    char chunk[8192];
    size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        data.append(chunk, static_cast<size_t>(got));
    }
    head = ParseHead(data.substr(0, headEnd));
    body = data.substr(headEnd + 4);
    while (body.size() < head.contentLength) {
        const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        body.append(chunk, static_cast<size_t>(got));
    }
    return true;
}

void SendAll(int connection, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += static_cast<size_t>(wrote);
    }
}

}  // namespace

BreakingProxy::BreakingProxy(int upstreamPort, std::string breakPath, std::function<void()> onBreak)
    : upstreamPort_(upstreamPort), breakPath_(std::move(breakPath)), onBreak_(std::move(onBreak)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0)
        throw std::runtime_error("proxy cannot listen");
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

BreakingProxy::~BreakingProxy() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

void BreakingProxy::Serve() {
    while (!stopping_) {
        pollfd descriptor{listener_, POLLIN, 0};
        if (poll(&descriptor, 1, 100) <= 0)
            continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        Handle(connection);
        close(connection);
    }
}

void BreakingProxy::Handle(int connection) {
    RequestHead head;
    std::string body;
    if (!ReadRequest(connection, head, body))
        return;
    if (broke_ || head.path == breakPath_) {
        if (!broke_.exchange(true))
            onBreak_();
        return;
    }
    httplib::Client upstream("127.0.0.1", upstreamPort_);
    upstream.set_read_timeout(60, 0);
    const std::string contentType = head.headers.count("Content-Type")
                                        ? head.headers.find("Content-Type")->second
                                        : "application/octet-stream";
    auto reply = head.method == "GET"
                     ? upstream.Get(head.path.c_str(), head.headers)
                     : upstream.Post(head.path.c_str(), head.headers, body, contentType.c_str());
    if (!reply)
        return;
    std::ostringstream out;
    out << "HTTP/1.1 " << reply->status
        << " Proxied\r\nContent-Type: text/plain\r\nContent-Length: " << reply->body.size()
        << "\r\nConnection: close\r\n\r\n"
        << reply->body;
    SendAll(connection, out.str());
}

}  // namespace e2e
