#pragma once
// The game server as the start-up tests need it: an HTTP client that answers on the calling worker
// with a reply set per request class, and records the request classes it was asked for. One
// instance serves the whole test program, since a worker may still be inside it when a test ends;
// a test installs it as the HTTP client with a ScopedHttpClient.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPacket.h"
#include "platform/Http.h"

namespace tqv::test {

class FakeGameServer : public platform::HttpClient {
public:
    static const std::shared_ptr<FakeGameServer>& Shared() {
        static const auto server = std::make_shared<FakeGameServer>();
        return server;
    }

    // Every later request of that class is answered with the reply.
    template <typename Reply>
    void Answer(const std::string& requestName, Reply reply) {
        std::lock_guard lock(mutex_);
        answers_[requestName] = PacketSerializer::SerializeReplyText(reply);
    }

    // Forgets answers and requests; unanswered requests get HTTP 404.
    void Clear() {
        std::lock_guard lock(mutex_);
        answers_.clear();
        requests_.clear();
        bodies_.clear();
    }

    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int Count(const std::string& requestName) const {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const std::string& name : requests_)
            count += name == requestName;
        return count;
    }
    // The decoded request of the last call of that class; none when there was none.
    std::unique_ptr<RequestPacket> LastRequest(const std::string& requestName) const {
        std::lock_guard lock(mutex_);
        for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
            if (*it != requestName)
                continue;
            const std::string& body = bodies_[static_cast<size_t>(requests_.rend() - it - 1)];
            auto decoded = PacketDeserializer::DeserializeRequest(
                std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
            return decoded.Ok() ? std::move(decoded.value) : nullptr;
        }
        return nullptr;
    }

    std::shared_ptr<platform::HttpCall> Send(platform::HttpRequest request,
                                             std::function<void(platform::HttpResponse)> onDone) override {
        platform::HttpResponse response = SendBlocking(request);
        onDone(std::move(response));
        return std::make_shared<platform::HttpCall>();
    }

    platform::HttpResponse SendBlocking(const platform::HttpRequest& request) override {
        const std::string name = request.url.substr(request.url.find_last_of('/') + 1);
        std::lock_guard lock(mutex_);
        requests_.push_back(name);
        bodies_.push_back(request.body);
        platform::HttpResponse response;
        const auto answer = answers_.find(name);
        if (request.method != "POST" || answer == answers_.end()) {
            response.status = 404;
            return response;
        }
        response.status = 200;
        response.body = answer->second;
        return response;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::vector<std::string> bodies_;
};

}  // namespace tqv::test
