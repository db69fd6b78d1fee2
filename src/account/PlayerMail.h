#pragma once
// One mail of the account: its content, the read mark and whether its rewards are still to take.
#include <cstdint>

#include "account/RecordEntity.h"
#include "packets/records/PlayerMailDataRecord.h"

namespace tqv {

class PlayerMail : public RecordEntity<PlayerMailDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    DateTime CreateAt() const { return GetRecord().CreateAt; }
    DateTime ExpiredAt() const { return GetRecord().ExpiredAt; }
    bool Read() const { return GetRecord().Read; }
    // None when the server sent the mail without content.
    const tqv::MailContent* MailContent() const {
        return GetRecord().MailContent ? &*GetRecord().MailContent : nullptr;
    }
    // The content carries at least one reward and the rewards are not taken yet.
    bool IsRewardable() const {
        const tqv::MailContent* content = MailContent();
        return content && content->Rewards && !content->Rewards->empty() && !GetRecord().IsReward;
    }
};

}  // namespace tqv
