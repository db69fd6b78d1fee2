/*
 * Looks up handlers by request name and, as Add registers each one, rejects a reply class that
 * does not answer the request.
 */
#include "HandlerTable.h"

#include <stdexcept>

#include "ReplyPairing.h"
#include "packets/PacketRegistry.h"

namespace tqv::server {

const HandlerTable::Handler* HandlerTable::Find(std::string_view requestName) const {
    const auto found = handlers_.find(std::string(requestName));
    return found == handlers_.end() ? nullptr : &found->second;
}

void HandlerTable::CheckPairing(std::string_view requestName, std::type_index reply) {
    const PacketTypeInfo* request = PacketRegistry::FindByName(requestName);
    const PacketTypeInfo* expected = request ? ReplyPairing::ReplyOf(*request) : nullptr;
    // An unknown request name, or a request with no paired reply, leaves expected null and fails
    // just like a mismatch.
    if (expected == nullptr || expected->type != reply) {
        throw std::logic_error("the handler of " + std::string(requestName) +
                               " answers with the wrong reply class");
    }
}

}  // namespace tqv::server
