/*
 * Stands in for the platform HTTP client in tests. The callback form and the blocking form both
 * answer from one in-memory table, so a test fills the table, runs the code under test, then reads
 * the recorded requests. The scope type hands the fake to HttpClient::Set and keeps a pointer to
 * it for the test.
 */
#pragma once
// Answers blocking GETs from a table of addresses and records every address asked for.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace tqv::test {

class FakeHttpClient : public platform::HttpClient {
public:
    std::shared_ptr<platform::HttpCall> Send(platform::HttpRequest request,
                                             std::function<void(platform::HttpResponse)> onDone) override {
        // The callback has already run when the call object is returned, so a caller can't use
        // that object inside it.
        onDone(SendBlocking(request));
        return std::make_shared<platform::HttpCall>();
    }
    platform::HttpResponse SendBlocking(const platform::HttpRequest& request) override {
        requested.push_back(request.method + " " + request.url);
        platform::HttpResponse response;
        const auto found = bodies.find(request.url);
        response.status = found == bodies.end() ? 404 : 200;
        if (found != bodies.end()) {
            response.body = found->second;
        }
        return response;
    }

    std::map<std::string, std::string> bodies;
    std::vector<std::string> requested;
};

// Installs a fake client for the test's lifetime.
class FakeHttpScope {
public:
    FakeHttpScope() : client(std::make_shared<FakeHttpClient>()) { platform::HttpClient::Set(client); }
    // Sets null instead of the client that was there before, so scopes can't be nested.
    ~FakeHttpScope() { platform::HttpClient::Set(nullptr); }
    FakeHttpScope(const FakeHttpScope&) = delete;
    FakeHttpScope& operator=(const FakeHttpScope&) = delete;

    std::shared_ptr<FakeHttpClient> client;
};

}  // namespace tqv::test
