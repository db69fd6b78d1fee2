#pragma once
// Replies that many request handlers build the same way.
#include "AccountRecord.h"
#include "packets/ReplyCode.h"

namespace tqv::server {

class HandlerReplies {
public:
    // A reply with nothing in it but the code.
    template <class Reply>
    static Reply WithCode(ReplyCode code) {
        Reply reply;
        reply.ReplyCode = code;
        return reply;
    }

    // A reply with nothing in it but the refusal's code.
    template <class Reply>
    static Reply Refused(ReplyCode code) {
        return WithCode<Reply>(code);
    }

    // A successful reply carrying the account's energy as now stored.
    template <class Reply>
    static Reply WithEnergy(const AccountRecord& account) {
        Reply reply;
        reply.ReplyCode = ReplyCode::Success;
        reply.Energy = account.energy;
        reply.LastEnergyUpdatedAt = account.energyUpdatedAt;
        return reply;
    }
};

}  // namespace tqv::server
