#pragma once
// Request handlers by request class name. A handler takes its own request class and returns its
// own reply class; Add checks at start that the reply is the one that answers the request.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "RequestContext.h"
#include "packets/PacketClassName.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv::server {

class HandlerTable {
public:
    using Handler = std::function<std::unique_ptr<ReplyPacket>(RequestContext&, const RequestPacket&)>;

    // Throws std::logic_error when Reply does not answer Request: a wiring mistake, found at start.
    template <class Request, class Reply>
    void Add(Reply (*handle)(RequestContext&, const Request&)) {
        const std::string_view name = PacketClassName<Request>();
        CheckPairing(name, typeid(Reply));
        // The router gives a handler only a request of the class it was found by.
        handlers_[std::string(name)] = [handle](RequestContext& context, const RequestPacket& request) {
            return std::unique_ptr<ReplyPacket>(
                std::make_unique<Reply>(handle(context, static_cast<const Request&>(request))));
        };
    }

    // Null when no handler serves the request yet.
    const Handler* Find(std::string_view requestName) const;

private:
    static void CheckPairing(std::string_view requestName, std::type_index reply);

    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace tqv::server
