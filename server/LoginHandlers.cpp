#include "LoginHandlers.h"

#include <optional>

#include "AccountDay.h"
#include "AccountStore.h"
#include "ContentUnlocks.h"
#include "DailyRecords.h"
#include "HandlerReplies.h"
#include "LoginReply.h"
#include "NewAccount.h"
#include "PatrolStore.h"
#include "QuestStore.h"
#include "TokenService.h"
#include "packets/ReplyPackets/AgreeTermsResult.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "packets/RequestPackets/AgreeTerms.h"
#include "packets/RequestPackets/DataVersion.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/Token.h"

namespace tqv::server {
namespace {

ReplyPackets::DataVersionResult HandleDataVersion(RequestContext& context,
                                                  const RequestPackets::DataVersion&) {
    ReplyPackets::DataVersionResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.Version = context.Content().Version();
    if (context.Options().inlineTables) {
        for (const TableBytes& table : context.Content().InlineTables()) {
            reply.DataBytes.emplace_back(table.name, Bytes(table.bytes.begin(), table.bytes.end()));
        }
    }
    return reply;
}

// An account a login looked up, and the shard that keeps it.
struct Located {
    std::optional<AccountRecord> account;
    int shard = 0;
};

// The request's own shard is read through its connection, so that an account made earlier in
// the same write batch is found; the others as the search before the login found them.
template <class FindOwn>
Located Locate(const RequestContext& context, const FindOwn& own,
               std::optional<AccountShards::Found> AccountShards::SignInSearch::*searched) {
    if (std::optional<AccountRecord> account = own(AccountStore(context.Db())))
        return {std::move(account), context.Shard()};
    if (context.SignIns() != nullptr) {
        const std::optional<AccountShards::Found>& found = context.SignIns()->*searched;
        if (found && found->shard != context.Shard())
            return {found->account, found->shard};
    }
    return {std::nullopt, context.Shard()};
}

// The account a normal login signs into. The sign-in's user id decides; the device's saved
// account serves when the sign-in has none yet, and is bound to the sign-in when it has no
// sign-in of its own. None: a new account is made.
std::optional<AccountRecord> NormalLoginAccount(std::optional<AccountRecord> bySignIn,
                                                std::optional<AccountRecord> byDevice,
                                                const std::string& hashId) {
    if (bySignIn) {
        return bySignIn;
    }
    if (!byDevice) {
        return std::nullopt;
    }
    if (hashId.empty()) {
        return byDevice;
    }
    if (byDevice->hashId.empty()) {
        byDevice->hashId = hashId;
        return byDevice;
    }
    // The device's account belongs to another sign-in; this sign-in starts its own account.
    return std::nullopt;
}

// A successful reply carrying a newly issued token.
template <class Reply>
Reply WithToken(const TokenService::IssuedToken& token) {
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.JwtToken = token.token;
    reply.ExpireTime = token.expiresAt;
    return reply;
}

ReplyPackets::LoginResult HandleLogin(RequestContext& context, const RequestPackets::Login& request) {
    const Located signIn = Locate(
        context, [&](AccountStore own) { return own.FindByHashId(request.HashId); },
        &AccountShards::SignInSearch::bySignIn);
    const Located device = Locate(
        context, [&](AccountStore own) { return own.FindByUniqueId(request.UniqueId); },
        &AccountShards::SignInSearch::byDevice);
    const std::optional<AccountRecord>& bySignIn = signIn.account;
    const std::optional<AccountRecord>& byDevice = device.account;

    std::optional<AccountRecord> account;
    bool created = false;
    switch (request.LoginType) {
        case LoginType::UniqueId:
            account = byDevice;
            break;
        case LoginType::MemberId:
            account = bySignIn;
            break;
        default:
            if (bySignIn && byDevice && bySignIn->id != byDevice->id) {
                return HandlerReplies::Refused<ReplyPackets::LoginResult>(ReplyCode::FailedTwoAccount);
            }
            account = NormalLoginAccount(bySignIn, byDevice, request.HashId);
            if (!account) {
                account = NewAccount::Create(context.Db(), context.Tables(), context.Shards().TakeAccountId(),
                                             request.HashId, context.Now());
                created = true;
            }
            break;
    }
    if (!account) {
        return HandlerReplies::Refused<ReplyPackets::LoginResult>(ReplyCode::FailedNoAccount);
    }
    // Nothing is written yet: the login starts over on the writer of the account's shard.
    const int home = bySignIn && bySignIn->id == account->id ? signIn.shard : device.shard;
    if (!created && home != context.Shard())
        throw OtherShard(home);
    AccountStore accounts(context.Db());
    // A new account is stored as made; one found may have been bound to the sign-in.
    if (AccountDay::Roll(*account, context.Now()) || !created)
        accounts.Save(*account);
    if (!created)
        context.Shards().NoteSignInBound(account->hashId, context.Shard());
    context.SetAccountId(account->id);
    ContentUnlocks::Grant(context, *account);
    QuestStore::StartDay(context);
    // Made on first use or on a new day: made here, under the write lock, so that reading the
    // reply only reads.
    DailyRecords::DailyInfo(context, *account);
    DailyRecords::DailyShop(context, *account);
    const TokenService::IssuedToken token =
        TokenService::Issue(context.Db(), account->id, context.Now(), context.Shard());
    // The account's holdings are read for the reply once the sign-in is committed.
    context.ThenRead([account = *account, token](RequestContext& read, ReplyPacket& reply) {
        static_cast<ReplyPackets::LoginResult&>(reply) = LoginReply::Build(read, account, token);
    });
    ReplyPackets::LoginResult reply;
    reply.ReplyCode = ReplyCode::Success;
    return reply;
}

ReplyPackets::AgreeTermsResult HandleAgreeTerms(RequestContext& context, const RequestPackets::AgreeTerms&) {
    AccountRecord account = context.LoadAccount();
    account.agreedTerms = true;
    context.SaveAccount(account);
    return WithToken<ReplyPackets::AgreeTermsResult>(
        TokenService::Issue(context.Db(), account.id, context.Now(), context.Shard()));
}

ReplyPackets::TokenResult HandleToken(RequestContext& context, const RequestPackets::Token&) {
    return WithToken<ReplyPackets::TokenResult>(
        TokenService::Issue(context.Db(), context.AccountId(), context.Now(), context.Shard()));
}

ReplyPackets::PingResult HandlePing(RequestContext& context, const RequestPackets::Ping&) {
    AccountRecord account = context.LoadStoredAccount();
    if (AccountDay::Roll(account, context.Now())) {
        context.SaveAccount(account);
    }
    // A new day's quests reach the client with the ping.
    QuestStore::StartDay(context);
    ReplyPackets::PingResult reply;
    reply.ReplyCode = ReplyCode::Success;
    PingPlayerSpec& spec = reply.PingPlayerSpec.emplace();
    spec.EnergyAdPurchaseCount = account.energyAdCount;
    spec.EnergyDiaPurchaseCount = account.energyDiaCount;
    spec.LastPingAt = context.Now();
    spec.LoginDays = account.loginDays;
    reply.PlayerDailyInfoDataRecord = DailyRecords::DailyInfo(context, account);
    bool shopRenewed = false;
    PlayerDailyShopDataRecord shop = DailyRecords::DailyShop(context, account, &shopRenewed);
    if (shopRenewed)
        reply.PlayerDailyShopDataRecord = std::move(shop);
    reply.PlayerPatrolDataRecord = PatrolStore::Current(context, account);
    return reply;
}

}  // namespace

void LoginHandlers::Register(HandlerTable& table) {
    table.Add(&HandleDataVersion, HandlerTable::Access::ReadFirst);
    table.Add(&HandleLogin);
    table.Add(&HandleAgreeTerms);
    table.Add(&HandleToken);
    table.Add(&HandlePing, HandlerTable::Access::ReadFirst);
}

}  // namespace tqv::server
