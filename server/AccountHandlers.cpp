/*
 * Handles finished tutorials, name changes and level-up rewards for the calling account. Each
 * handler validates or filters first, then writes through the stores or the account record. Names
 * pass through ValidName, which trims the text and has CharacterCount decode it before the length
 * is compared. Level-up rewards are tracked by one stored flag per level, which is what keeps a
 * second request from paying the same level again.
 */
#include "AccountHandlers.h"

#include "DropDraw.h"
#include "HandlerReplies.h"
#include "MetaRewards.h"
#include "PlayerFlagStore.h"
#include "RecordStore.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/NameChangeResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelUpRewardResult.h"
#include "packets/ReplyPackets/PlayerTutorialResult.h"
#include "packets/RequestPackets/NameChange.h"
#include "packets/RequestPackets/PlayerAccountLevelUpReward.h"
#include "packets/RequestPackets/PlayerTutorial.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"

namespace tqv::server {
namespace {

// Matches six ASCII characters only and does not depend on the locale. The bytes of a longer UTF-8
// character are all 0x80 or above, so trimming with it cannot cut one in half.
bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Code points of UTF-8 text; none when it is not UTF-8 or holds a control character.
std::optional<std::size_t> CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        // The lead byte's high bits give the sequence length, and its low bits begin the code
        // point. For the bytes C3 A9 the length is 2 and the code starts at 3; the next byte adds
        // 0x29, giving 0xE9. A continuation byte in lead position matches no case and is refused.
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // Keeps the loop below from reading past the end when the text stops in the middle of a
        // character.
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, this is the smallest code point that needs so many bytes. It refuses
        // overlong forms: C0 80 decodes to 0 in two bytes, below 0x80. The test also refuses
        // surrogates, values above 0x10FFFF and the control ranges 0x00 to 0x1F and 0x7F to 0x9F.
        constexpr char32_t kMinOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kMinOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            return std::nullopt;
        }
        i += length;
        ++count;
    }
    return count;
}

ReplyPackets::PlayerTutorialResult HandlePlayerTutorial(RequestContext& context,
                                                        const RequestPackets::PlayerTutorial& request) {
    using Reply = ReplyPackets::PlayerTutorialResult;
    if (request.TutorialType == TutorialType::None || !IsEnumMember(request.TutorialType)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalidType);
    }
    // A tutorial finished again keeps its flag; the reply carries it either way.
    const PlayerFlagDataRecord flag =
        PlayerFlagStore(context.Db())
            .Grant(context, PlayerFlagType::Tutorial, std::string(EnumName(request.TutorialType)));
    // The reply type is given only its code here; the flag goes out through the request's
    // progress.
    context.Progress().Add(flag);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    return reply;
}

ReplyPackets::NameChangeResult HandleNameChange(RequestContext& context,
                                                const RequestPackets::NameChange& request) {
    using Reply = ReplyPackets::NameChangeResult;
    const std::optional<std::string> name = AccountHandlers::ValidName(request.PlayerName);
    if (!name) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    AccountRecord account = context.LoadAccount();
    account.name = *name;
    context.SaveAccount(account);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // This is the trimmed name, which can differ from the one sent.
    reply.Name = account.name;
    return reply;
}

// Every level reached whose reward has not been taken: its reward group granted and a flag kept.
ReplyPackets::PlayerAccountLevelUpRewardResult HandlePlayerAccountLevelUpReward(
    RequestContext& context, const RequestPackets::PlayerAccountLevelUpReward&) {
    const AccountRecord account = context.LoadAccount();
    RecordStore<PlayerRewardFlagDataRecord> flags(context.Db());
    const std::vector<PlayerRewardFlagDataRecord> held = flags.All(account.id);
    std::vector<RewardGrantItem> items;
    for (const AccountLevelData& level : context.Tables().AccountLevel().All()) {
        // Levels without a reward group are passed over and get no flag, so a group added to such
        // a level later can still be claimed.
        if (level.Level > account.level || level.RewardGroupId == 0) {
            continue;
        }
        // The flag keeps the level number as text, and both the type and this text must match. At
        // level 5 with flags for 2 and 3, levels 4 and 5 are granted, and level 1 too if it has a
        // group.
        const std::string value = std::to_string(level.Level);
        const bool taken = std::ranges::any_of(held, [&](const PlayerRewardFlagDataRecord& flag) {
            return flag.RewardFlagType == RewardFlagType::AccountLevelUpReward && flag.Value == value;
        });
        if (taken) {
            continue;
        }
        for (const RewardGrantItem& item : DropDraw::GroupItems(context.Tables(), level.RewardGroupId)) {
            items.push_back(item);
        }
        PlayerRewardFlagDataRecord flag{.DataId = level.Id,
                                        .IsReward = true,
                                        .RewardFlagType = RewardFlagType::AccountLevelUpReward,
                                        .Value = value};
        flags.Insert(account.id, flag);
    }
    ReplyPackets::PlayerAccountLevelUpRewardResult reply;
    reply.ReplyCode = ReplyCode::Success;
    // Items of all the levels are granted in one call after the loop, so the reply holds a single
    // list.
    reply.RewardDataRecords = RewardGrant::Grant(context, items);
    MetaRewards::GrantUnlocks(context);
    return reply;
}

}  // namespace

std::optional<std::string> AccountHandlers::ValidName(std::string_view name) {
    while (!name.empty() && IsSpace(static_cast<unsigned char>(name.front()))) {
        name.remove_prefix(1);
    }
    while (!name.empty() && IsSpace(static_cast<unsigned char>(name.back()))) {
        name.remove_suffix(1);
    }
    // Counting comes after trimming, so outer spaces do not use up the limit. It compares
    // characters, not bytes: 16 Korean syllables take 48 bytes and pass. An empty name counts as 0
    // characters, hence its own test.
    const std::optional<std::size_t> count = CharacterCount(name);
    if (name.empty() || !count || *count > kMaxNameLength) {
        return std::nullopt;
    }
    return std::string(name);
}

void AccountHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerTutorial);
    table.Add(&HandleNameChange);
    table.Add(&HandlePlayerAccountLevelUpReward);
}

}  // namespace tqv::server
