#include "HttpServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <span>

#include "ServerLog.h"

namespace tqv::server {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Request frames are small; this only stops a client from making the server hold huge bodies.
constexpr std::size_t kMaxRequestBytes = 4 * 1024 * 1024;
// Connections a burst of players may open before the server accepts them.
constexpr int kListenBacklog = 1024;
// A kept-alive connection holds its worker until it closes, so a burst of players needs a worker
// each; the library's default (one per core) leaves the rest waiting for a connection to end.
constexpr std::size_t kWorkerThreads = 128;

}  // namespace

// The packaged library listens with a backlog of 5, so a burst of new connections overflows the
// queue and each dropped one is retried by its client a second later. Listening again on the
// bound socket only widens the queue.
class WideQueueServer : public httplib::Server {
public:
    bool WidenListenQueue() { return ::listen(svr_sock_, kListenBacklog) == 0; }
};

HttpServer::HttpServer(RequestRouter& router, const ContentTree& content)
    : router_(router), content_(content), server_(std::make_unique<WideQueueServer>()) {
    server_->set_payload_max_length(kMaxRequestBytes);
    // The library makes its workers only once it listens, one thread after another, while the
    // first clients already wait; these are ready before Bind.
    workers_ = std::make_unique<httplib::ThreadPool>(kWorkerThreads);
    server_->new_task_queue = [this]() -> httplib::TaskQueue* {
        return workers_ ? workers_.release() : new httplib::ThreadPool(kWorkerThreads);
    };
    // A reply goes out as headers then body; without this the body waits for the client's delayed
    // ACK of the headers on a reused connection. Accepted sockets inherit it from the listener.
    server_->set_tcp_nodelay(true);
    server_->Post(R"(/([A-Za-z0-9_]+))",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      const auto* bytes = reinterpret_cast<const std::uint8_t*>(request.body.data());
                      const RouterAnswer answer =
                          router_.Handle(request.matches[1].str(), std::span(bytes, request.body.size()),
                                         request.get_header_value("Authorization"));
                      response.status = answer.status;
                      response.set_content(answer.body, answer.contentType.c_str());
                  });
    // Only names of the version's and the digests' alphabets get this far, so a path never leaves
    // the tree and never breaks a log line.
    server_->Get(R"(/Data/([A-Za-z0-9._-]+)/([0-9a-f]+))", [this](const httplib::Request& request,
                                                                  httplib::Response& response) {
        const RouterAnswer answer = ServeContent(request.matches[1].str(), request.matches[2].str());
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    });
}

HttpServer::~HttpServer() {
    // Workers never handed over are stopped here; the server stops those it was given.
    if (workers_)
        workers_->shutdown();
}

RouterAnswer HttpServer::ServeContent(const std::string& version, const std::string& fileName) const {
    const std::string* file = content_.Find(version, fileName);
    ServerLog::Write("GET /Data/" + version + "/" + fileName + (file ? " 200" : " 404"));
    if (file == nullptr) {
        return {404, "text/plain", "not found\n"};
    }
    return {200, "application/octet-stream", *file};
}

int HttpServer::Bind(int port) {
    const int bound =
        port == 0 ? server_->bind_to_any_port(kHost) : (server_->bind_to_port(kHost, port) ? port : -1);
    if (bound > 0 && !server_->WidenListenQueue()) {
        return -1;
    }
    return bound;
}

bool HttpServer::Listen() {
    return server_->listen_after_bind();
}

bool HttpServer::IsRunning() const {
    return server_->is_running();
}

void HttpServer::Stop() {
    server_->stop();
}

}  // namespace tqv::server
