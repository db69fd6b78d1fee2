#pragma once
// The reply class that each request on the wire waits for, by request id: the request's name
// followed by "Result" when the catalogue has such a reply class. Learnt from the network
// manager's OnSending; forgotten when the reply comes (Take), or when the request times out or
// fails. A request without a reply class of its own awaits no particular class.
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "packets/RequestPacket.h"

namespace tqv {

class ApiNetworkManager;

class AwaitedReplies {
public:
    explicit AwaitedReplies(ApiNetworkManager& network);
    ~AwaitedReplies();
    AwaitedReplies(const AwaitedReplies&) = delete;
    AwaitedReplies& operator=(const AwaitedReplies&) = delete;

    // The class the request of that id awaits, taken off the list; none when it awaits none.
    std::optional<std::string_view> Take(std::int64_t requestId);

private:
    struct Awaited {
        // Compared only, to find the entry of a request that timed out or failed.
        const RequestPacket* request;
        std::string_view replyClass;
    };

    void OnSending(std::int64_t requestId, const RequestPacket& request);
    void Forget(const RequestPacket& request);

    ApiNetworkManager& network_;
    std::map<std::int64_t, Awaited> awaited_;
    int sendingListener_ = 0;
    int timeoutListener_ = 0;
    int errorListener_ = 0;
};

}  // namespace tqv
