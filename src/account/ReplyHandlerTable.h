#pragma once
// Reply handlers by reply class name, added by the family that owns them (the sign-in, each account
// component, later the screens), the way the server's HandlerTable pairs requests. A handler takes
// its own reply class: the table checks the class first (" IS NOT " error line on a mismatch) and,
// unless the handler is added for every code, runs it only on Success. Common record sets are the
// records any reply may carry (flags, quests); their appliers run for every successful reply in
// the order they were added. ReplyPacketHandler::Invoke decides when each part runs.
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "packets/PacketClassName.h"
#include "packets/ReplyPacket.h"
#include "platform/EngineLog.h"

namespace tqv {

class ReplyHandlerTable {
public:
    using Handler = std::function<void(const ReplyPacket&)>;

    // Runs the handler with the reply as Reply when its code is Success.
    template <class Reply, class Handle>
    requires std::derived_from<Reply, ReplyPacket> && std::invocable<Handle&, const Reply&>
    void Add(Handle handle) {
        Insert(PacketClassName<Reply>(), [handle = std::move(handle)](const ReplyPacket& packet) mutable {
            const Reply* reply = As<Reply>(packet);
            if (reply && reply->ReplyCode == ReplyCode::Success)
                handle(*reply);
        });
    }

    // Runs the handler with the reply as Reply whatever its code.
    template <class Reply, class Handle>
    requires std::derived_from<Reply, ReplyPacket> && std::invocable<Handle&, const Reply&>
    void AddForEveryCode(Handle handle) {
        Insert(PacketClassName<Reply>(), [handle = std::move(handle)](const ReplyPacket& packet) mutable {
            if (const Reply* reply = As<Reply>(packet))
                handle(*reply);
        });
    }

    void AddCommonRecords(Handler apply) { commonRecords_.push_back(std::move(apply)); }

    // Null when no handler serves the class.
    const Handler* Find(std::string_view className) const;
    const std::vector<Handler>& CommonRecords() const { return commonRecords_; }

    // The reply as Reply, or none after the " IS NOT " error line.
    template <class Reply>
    static const Reply* As(const ReplyPacket& packet) {
        const auto* reply = dynamic_cast<const Reply*>(&packet);
        if (!reply)
            platform::EngineLog::Error(std::string(packet.ClassName()) + " IS NOT " +
                                       std::string(PacketClassName<Reply>()));
        return reply;
    }

private:
    // A class added twice keeps its first handler, after an error line: a wiring mistake.
    void Insert(std::string_view className, Handler handler);

    std::map<std::string, Handler, std::less<>> handlers_;
    std::vector<Handler> commonRecords_;
};

}  // namespace tqv
