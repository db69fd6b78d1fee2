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
    // How a request's transaction starts. ReadFirst suits requests that usually only read: they
    // run in a read transaction, and again under the write lock only when they turn out to write.
    enum class Access { Write, ReadFirst };

    struct Handler {
        std::function<std::unique_ptr<ReplyPacket>(RequestContext&, const RequestPacket&)> run;
        Access access = Access::Write;
    };

    // Throws std::logic_error when Reply does not answer Request: a wiring mistake, found at start.
    template <class Request, class Reply>
    void Add(Reply (*handle)(RequestContext&, const Request&), Access access = Access::Write) {
        const std::string_view name = PacketClassName<Request>();
        CheckPairing(name, typeid(Reply));
        // The router gives a handler only a request of the class it was found by.
        auto run = [handle](RequestContext& context, const RequestPacket& request) {
            return std::unique_ptr<ReplyPacket>(
                std::make_unique<Reply>(handle(context, static_cast<const Request&>(request))));
        };
        handlers_[std::string(name)] = Handler{std::move(run), access};
    }

    // Null when no handler serves the request yet.
    const Handler* Find(std::string_view requestName) const;

private:
    static void CheckPairing(std::string_view requestName, std::type_index reply);

    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace tqv::server
