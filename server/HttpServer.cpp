#include "HttpServer.h"

#include <httplib.h>

#include <span>

#include "ServerLog.h"

namespace tqv::server {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Request frames are small; this only stops a client from making the server hold huge bodies.
constexpr std::size_t kMaxRequestBytes = 4 * 1024 * 1024;

}  // namespace

HttpServer::HttpServer(RequestRouter& router, const ContentTree& content)
    : router_(router), content_(content), server_(std::make_unique<httplib::Server>()) {
    server_->set_payload_max_length(kMaxRequestBytes);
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

HttpServer::~HttpServer() = default;

RouterAnswer HttpServer::ServeContent(const std::string& version, const std::string& fileName) const {
    const std::string* file = content_.Find(version, fileName);
    ServerLog::Write("GET /Data/" + version + "/" + fileName + (file ? " 200" : " 404"));
    if (file == nullptr) {
        return {404, "text/plain", "not found\n"};
    }
    return {200, "application/octet-stream", *file};
}

int HttpServer::Bind(int port) {
    if (port == 0) {
        return server_->bind_to_any_port(kHost);
    }
    return server_->bind_to_port(kHost, port) ? port : -1;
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
