#pragma once
// Bookkeeping over the two channels of the network manager: remembers each request sent through
// it until its reply is reported back by id, tells whether a request of a class is outstanding and
// whether any awaited request is still unanswered. A refused request is recorded with id 0, which
// no reply carries, so an awaited refused request stays awaited until Clear.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "network/ApiNetworkManager.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv {

class ApiNetworkAssistManager {
public:
    struct Entity {
        std::int64_t Id = 0;
        std::shared_ptr<const RequestPacket> Packet;
    };

    explicit ApiNetworkAssistManager(ApiNetworkManager& network) : network_(network) {}

    // False, sending nothing, while a request of class T is outstanding; else SendContinue.
    template <typename T>
    requires std::derived_from<T, RequestPacket>
    bool Send(std::shared_ptr<T> packet) {
        if (HasOutstanding<T>())
            return false;
        SendContinue(std::move(packet));
        return true;
    }

    // The same test, then the packet goes on SenderB.
    template <typename T>
    requires std::derived_from<T, RequestPacket>
    bool Send2(std::shared_ptr<T> packet) {
        if (HasOutstanding<T>())
            return false;
        const std::int64_t id = network_.SenderB().Send(*packet);
        Record(id, std::move(packet), false);
        return true;
    }

    template <typename T>
    requires std::derived_from<T, RequestPacket>
    void SendContinue(std::shared_ptr<T> packet) {
        const std::int64_t id = network_.SenderA().Send(*packet);
        Record(id, std::move(packet), false);
    }

    template <typename T>
    requires std::derived_from<T, RequestPacket>
    bool SendAndWait(std::shared_ptr<T> packet) {
        const std::int64_t id = network_.SenderA().Send(*packet);
        Record(id, std::move(packet), true);
        return true;
    }

    template <typename T>
    requires std::derived_from<T, RequestPacket>
    bool SendAndWait2(std::shared_ptr<T> packet) {
        const std::int64_t id = network_.SenderB().Send(*packet);
        Record(id, std::move(packet), true);
        return true;
    }

    // Whether an outstanding entity holds this very packet object.
    template <typename T>
    requires std::derived_from<T, RequestPacket>
    bool Contains(const std::shared_ptr<T>& packet) const {
        return std::any_of(entities_.begin(), entities_.end(),
                           [&](const Entity& entity) { return entity.Packet == packet; });
    }

    // Forgets the first outstanding entity with the id; false when there is none. The reply is not
    // looked at.
    bool Receive(std::int64_t id, const ReplyPacket& reply);
    bool ResponseWaiting() const { return !waitings_.empty(); }
    void Clear();

private:
    template <typename T>
    bool HasOutstanding() const {
        return std::any_of(entities_.begin(), entities_.end(), [](const Entity& entity) {
            return dynamic_cast<const T*>(entity.Packet.get()) != nullptr;
        });
    }

    void Record(std::int64_t id, std::shared_ptr<const RequestPacket> packet, bool awaited);

    ApiNetworkManager& network_;
    std::vector<Entity> entities_;
    std::vector<Entity> waitings_;
};

}  // namespace tqv
