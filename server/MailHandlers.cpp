/*
 * Answers the mailbox requests on top of MailStore, with every lookup tied to the requesting
 * account. Both changing handlers check everything first and write last, so a refused request
 * leaves the mails as they were. Claiming turns a mail's contents into reward items, grants them,
 * and then stores the mail as claimed and read. That stored claim flag is what turns away a second
 * claim.
 */
#include "MailHandlers.h"

#include <algorithm>

#include "HandlerReplies.h"
#include "MailStore.h"
#include "MetaRewards.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/PlayerMailReadResult.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "packets/ReplyPackets/PlayerMailRewardResult.h"
#include "packets/RequestPackets/PlayerMailRead.h"
#include "packets/RequestPackets/PlayerMailRefresh.h"
#include "packets/RequestPackets/PlayerMailReward.h"

namespace tqv::server {
namespace {

// More ids than a mailbox would ever show at once are refused rather than walked.
constexpr std::size_t kMaxReadIds = 500;

ReplyPackets::PlayerMailRefreshResult HandlePlayerMailRefresh(RequestContext& context,
                                                              const RequestPackets::PlayerMailRefresh&) {
    ReplyPackets::PlayerMailRefreshResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerMailDataRecords = MailStore(context.Db()).All(context.AccountId());
    return reply;
}

// Works in two passes: the first finds and marks copies of the mails, the second stores them. One
// unknown id therefore refuses the whole request before any mail is written.
ReplyPackets::PlayerMailReadResult HandlePlayerMailRead(RequestContext& context,
                                                        const RequestPackets::PlayerMailRead& request) {
    using Reply = ReplyPackets::PlayerMailReadResult;
    const std::vector<std::int64_t>& ids = request.MailIds;
    // The limit applies to the ids as sent, before repeated ones are dropped.
    if (ids.empty() || ids.size() > kMaxReadIds) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    MailStore mails(context.Db());
    std::vector<PlayerMailDataRecord> read;
    for (const std::int64_t id : ids) {
        // A repeated id is skipped, so 5, 5, 8 stores and returns two mails.
        if (std::ranges::any_of(read, [id](const PlayerMailDataRecord& mail) { return mail.Id == id; })) {
            continue;
        }
        std::optional<PlayerMailDataRecord> mail = mails.Find(context.AccountId(), id);
        if (!mail) {
            return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
        }
        mail->Read = true;
        read.push_back(*mail);
    }
    for (const PlayerMailDataRecord& mail : read) {
        mails.Put(context.AccountId(), mail);
    }
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerMailDataRecords = std::move(read);
    return reply;
}

ReplyPackets::PlayerMailRewardResult HandlePlayerMailReward(RequestContext& context,
                                                            const RequestPackets::PlayerMailReward& request) {
    using Reply = ReplyPackets::PlayerMailRewardResult;
    MailStore mails(context.Db());
    std::optional<PlayerMailDataRecord> mail = mails.Find(context.AccountId(), request.MailId);
    if (!mail) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    if (mail->IsReward) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    }
    // The expiry moment itself already counts as expired.
    if (mail->ExpiredAt <= context.Now()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedExpired);
    }
    std::vector<RewardGrantItem> items;
    // Both the content and its reward list may be absent; either case leaves the items empty and
    // is refused below.
    if (mail->MailContent && mail->MailContent->Rewards) {
        for (const RewardInformation& reward : *mail->MailContent->Rewards) {
            items.push_back({reward.DataType, reward.DataId, reward.Amount});
        }
    }
    // A mail without rewards is refused here and keeps its flags, so it can be marked read only
    // through the read request.
    if (items.empty()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.RewardDataRecords = RewardGrant::Grant(context, items);
    // Runs after the grant, because the unlocks depend on the progress the rewards may just have
    // added.
    MetaRewards::GrantUnlocks(context);
    // Claiming also marks the mail read, so no separate read request is needed.
    mail->IsReward = true;
    mail->Read = true;
    mails.Put(context.AccountId(), *mail);
    reply.PlayerMailDataRecord = *mail;
    return reply;
}

}  // namespace

void MailHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerMailRefresh, HandlerTable::Access::ReadFirst);
    table.Add(&HandlePlayerMailRead);
    table.Add(&HandlePlayerMailReward);
}

}  // namespace tqv::server
