#include "ReplyPairing.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "packets/PacketRegistry.h"

namespace tqv::server {
namespace {

// Requests whose reply the catalogue leaves open: ten draws are answered like one draw, a
// level-up to the possible maximum like a level-up, and an experience cheat with the account's
// experience and level like the level cheat.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBorrowedReplies = {{
    {"GachaTen", "GachaResult"},
    {"PlayerGearLevelUpPossible", "PlayerGearLevelUpResult"},
    {"CheatAccountSetExp", "CheatAccountSetLevelResult"},
}};

PacketFamily ReplyFamilyOf(PacketFamily request) {
    return request == PacketFamily::CheatRequest ? PacketFamily::CheatReply : PacketFamily::Reply;
}

}  // namespace

const PacketTypeInfo* ReplyPairing::ReplyOf(const PacketTypeInfo& request) {
    if (!request.IsRequest()) {
        return nullptr;
    }
    std::string replyName = std::string(request.name) + "Result";
    for (const auto& [requestName, borrowed] : kBorrowedReplies) {
        if (request.name == requestName) {
            replyName = borrowed;
        }
    }
    const PacketTypeInfo* reply = PacketRegistry::FindByName(replyName);
    if (reply == nullptr || reply->family != ReplyFamilyOf(request.family)) {
        return nullptr;
    }
    return reply;
}

}  // namespace tqv::server
