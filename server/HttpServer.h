#pragma once
// The HTTP side, on 127.0.0.1 only: POST /<RequestClass> to the router, GET /Data/<version>/<file>
// from the content tree. Anything else is 404.
#include <memory>

#include "ContentTree.h"
#include "RequestRouter.h"

namespace httplib {
class ThreadPool;
}

namespace tqv::server {

class WideQueueServer;

class HttpServer {
public:
    HttpServer(RequestRouter& router, const ContentTree& content);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1:port, 0 picking a free port; the bound port, or -1 when it cannot bind.
    int Bind(int port);
    // Serves until Stop; false when serving could not start.
    bool Listen();
    bool IsRunning() const;
    void Stop();

private:
    RouterAnswer ServeContent(const std::string& version, const std::string& fileName) const;

    RequestRouter& router_;
    const ContentTree& content_;
    std::unique_ptr<WideQueueServer> server_;
    // Started with the server and handed to it when it begins listening.
    std::unique_ptr<httplib::ThreadPool> workers_;
};

}  // namespace tqv::server
