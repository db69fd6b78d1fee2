/*
 * Keeps the list of outstanding requests and, beside it, the list of awaited ones; an awaited
 * request stands in both until its reply arrives.
 */
#include "network/ApiNetworkAssistManager.h"

namespace tqv {

bool ApiNetworkAssistManager::Receive(std::int64_t id, const ReplyPacket&) {
    const auto found = std::find_if(entities_.begin(), entities_.end(),
                                    [id](const Entity& entity) { return entity.Id == id; });
    if (found == entities_.end())
        return false;
    // Copied out before the erase destroys the entity; the packet is needed to find its twin in
    // the waiting list.
    const auto packet = found->Packet;
    entities_.erase(found);
    // The packet is compared too, because refused requests share id 0.
    const auto waiting = std::find_if(waitings_.begin(), waitings_.end(), [&](const Entity& entity) {
        return entity.Id == id && entity.Packet == packet;
    });
    if (waiting != waitings_.end())
        waitings_.erase(waiting);
    return true;
}

void ApiNetworkAssistManager::Clear() {
    entities_.clear();
    waitings_.clear();
}

void ApiNetworkAssistManager::Record(std::int64_t id, std::shared_ptr<const RequestPacket> packet,
                                     bool awaited) {
    Entity entity{id, std::move(packet)};
    if (awaited)
        waitings_.push_back(entity);
    entities_.push_back(std::move(entity));
}

}  // namespace tqv
