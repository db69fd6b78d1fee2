/*
 * Serves the purchases and the free claims of the daily shop and of the patrol gold shop. A
 * handler loads the table row and the account's record of the day as it needs them, and refuses
 * with a code alone when an index, a limit or the table data does not fit. Taking the price is the
 * last step that can refuse, so an offer that fails a check costs nothing. After it come the
 * grant, the quest counts and the write of the day's record, and the reply carries the reward with
 * the changed record or balance.
 */
#include "ShopHandlers.h"

#include <chrono>
#include <limits>

#include "CurrencyStore.h"
#include "DailyRecords.h"
#include "DropDraw.h"
#include "HandlerReplies.h"
#include "PatrolStore.h"
#include "QuestCounter.h"
#include "RecordStore.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/PlayerDailyShopBuyResult.h"
#include "packets/ReplyPackets/PlayerDailyShopFreeDiaResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopBuyResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopFreeResult.h"
#include "packets/RequestPackets/PlayerDailyShopBuy.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopBuy.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopFree.h"
#include "shared/SharedUtilities.h"

namespace tqv::server {
namespace {

// Gold has a refusal code of its own; all other currencies share the general one.
ReplyCode ShortOf(CurrencyType type) {
    return type == CurrencyType::Gold ? ReplyCode::FailedNotEnoughGold : ReplyCode::FailedNotEnoughCurrency;
}

// Pays the price; none, with nothing paid, when the balance is short.
std::optional<PlayerCurrencyDataRecord> Pay(RequestContext& context, CurrencyType type, std::int64_t price) {
    // Spend both checks and takes the amount, so an empty result is the only sign of a short
    // balance and callers need no check of their own beforehand.
    std::optional<PlayerCurrencyDataRecord> paid =
        CurrencyStore(context.Db()).Spend(context.AccountId(), type, price);
    // The quest counts diamonds, not purchases: a price of 30 adds 30. A short balance, another
    // currency or a price of 0 adds nothing.
    if (paid && type == CurrencyType::Diamond && price > 0)
        QuestCounter::Count(context, QuestType::UseDiamond, price);
    return paid;
}

// Buys one offer of the day's line-up, named by its position in the list. The stored line-up tells
// which table row the position stands for, so price and product come from the tables and not from
// the request.
ReplyPackets::PlayerDailyShopBuyResult HandlePlayerDailyShopBuy(
    RequestContext& context, const RequestPackets::PlayerDailyShopBuy& request) {
    using Reply = ReplyPackets::PlayerDailyShopBuyResult;
    const AccountRecord account = context.LoadAccount();
    PlayerDailyShopDataRecord shop = DailyRecords::DailyShop(context, account);
    // A reference into the record, not a copy: the bought mark set further down has to land in the
    // shop that is stored and sent back.
    std::vector<DailyShopProduct>& products = *shop.DailyShopProducts;
    // The index comes from the client. With six products, 0 to 5 pass; the sign is tested before
    // the cast, as a negative number would turn into a huge unsigned one.
    if (request.Index < 0 || static_cast<std::size_t>(request.Index) >= products.size())
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    DailyShopProduct& product = products[static_cast<std::size_t>(request.Index)];
    // Tested before the payment, so asking twice for the same offer charges once.
    if (product.IsBuy)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxCount);
    // The line-up is stored and may name a row that the tables do not have. A negative price is
    // refused like a missing row, while a price of 0 is let through.
    const DailyShopData* row = context.Tables().DailyShop().GetByDataId(product.DailyShopDataId);
    if (row == nullptr || row->CostValue < 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    if (!Pay(context, row->CostCurrencyType, row->CostValue))
        return HandlerReplies::Refused<Reply>(ShortOf(row->CostCurrencyType));

    // The row's single product passes through the draw before it is granted, and the grant may
    // therefore yield several records, which is why the reply holds a list.
    DropDraw::Random random;
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.RewardDataRecords = RewardGrant::Grant(
        context,
        DropDraw::Resolve(context.Tables(), {{row->DataType, row->DataId, row->Amount}}, random.Below()));
    // Marks the offer through the reference, so it must come before the record is written and
    // before it is moved into the reply.
    product.IsBuy = true;
    DailyRecords::PutDailyShop(context, shop);
    QuestCounter::Count(context, QuestType::DailyStoreBuy, 1);
    // Read after the grant: an offer paid and given in one currency shows once, in the balance.
    reply.PlayerCurrencyDataRecords.emplace().push_back(
        CurrencyStore(context.Db()).Get(context.AccountId(), row->CostCurrencyType));
    // Moved last: from here on, shop and the references into it are no longer to be used.
    reply.PlayerDailyShopDataRecord = std::move(shop);
    return reply;
}

// The day's free diamonds go free, then for an advertisement, then for an advertisement once the
// cool-down since the last claim has passed.
ReplyPackets::PlayerDailyShopFreeDiaResult HandlePlayerDailyShopFreeDia(
    RequestContext& context, const RequestPackets::PlayerDailyShopFreeDia&) {
    using Reply = ReplyPackets::PlayerDailyShopFreeDiaResult;
    const SettingDataManager& settings = context.Tables().Setting();
    const AccountRecord account = context.LoadAccount();
    PlayerDailyShopDataRecord shop = DailyRecords::DailyShop(context, account);
    // The stage follows from the number of claims already made today, so the count is the only
    // thing that has to be stored for it.
    const DailyShopFreeDiaType state = SharedUtilities::GetDailyShopFreeDiaTypeByCount(shop.FreeDiaCount);
    // Two limits apply and the lower one wins: the end of the stages and the maximum in the
    // settings.
    if (state == DailyShopFreeDiaType::Max || shop.FreeDiaCount >= settings.DailyShopFreeDiaMaxCount())
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxCount);
    const auto coolDown = std::chrono::minutes(settings.DailyShopFreeDiaCoolTimeMinutes());
    // Only the last stage waits. With a cool-down of 10 minutes and a claim at 12:00, a request at
    // 12:09 is refused and one at exactly 12:10 passes.
    if (state == DailyShopFreeDiaType::CoolAdvertise && context.Now() - shop.LastFreeDiaAt < coolDown)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedCoolTime);
    // Rewards name a currency by its table id, not by its type, so the row is looked up before
    // anything is changed.
    const CurrencyData* diamond = context.Tables().Currency().GetByCurrencyType(CurrencyType::Diamond);
    if (diamond == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);

    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.RewardDataRecords =
        RewardGrant::Grant(context, {{DataType::Currency, diamond->Id, settings.DailyShopFreeDiaAmount()}});
    // The higher count moves the next claim on to its stage. The time is kept for every claim,
    // also for those that did not wait, because the first cool-down runs from the claim before it.
    shop.FreeDiaCount += 1;
    shop.LastFreeDiaAt = context.Now();
    DailyRecords::PutDailyShop(context, shop);
    reply.PlayerDailyShopDataRecord = std::move(shop);
    return reply;
}

// The gold of the offer: its hours of the account's patrol chapter; none without a chapter.
std::optional<std::int64_t> PatrolGoldOf(RequestContext& context, const AccountRecord& account,
                                         const GameShopData& row) {
    const ChapterData* chapter =
        context.Tables().Chapter().GetByChapter(PatrolStore::Current(context, account).Chapter);
    // Refusing zero and negative factors here also keeps the division below from dividing by zero.
    if (chapter == nullptr || row.ProductAmount <= 0 || chapter->PatrolGoldPerHour <= 0)
        return std::nullopt;
    // Tests for overflow by dividing, since the product itself could not be computed safely.
    // Amounts too large are capped at the highest 64-bit value; in the usual case 3 hours at 1200
    // an hour give 3600.
    if (row.ProductAmount > std::numeric_limits<std::int64_t>::max() / chapter->PatrolGoldPerHour)
        return std::numeric_limits<std::int64_t>::max();
    return row.ProductAmount * chapter->PatrolGoldPerHour;
}

// Accepts null, so a lookup result can be passed straight in. Shop type and product type must both
// match, which keeps other offers of the same table out of these handlers.
bool IsPatrolGoldOffer(const GameShopData* row) {
    return row != nullptr && row->GameShopType == GameShopType::PatrolGold &&
           row->ProductDataType == DataType::PatrolGold;
}

// Pays the gold out as an ordinary currency reward and counts the quest by the amount of gold, for
// bought and free hours alike. The replies have room for one record, so the first one granted is
// returned, or an empty one when there is none.
RewardDataRecord GrantGold(RequestContext& context, std::int64_t gold) {
    const CurrencyData* currency = context.Tables().Currency().GetByCurrencyType(CurrencyType::Gold);
    std::vector<RewardDataRecord> granted =
        RewardGrant::Grant(context, {{DataType::Currency, currency ? currency->Id : 0, gold}});
    QuestCounter::Count(context, QuestType::PatrolGoldGet, gold);
    return granted.empty() ? RewardDataRecord{} : granted.front();
}

// The row id is chosen by the client and can name any row of the game shop, so the kind of offer
// is checked before its price is used.
ReplyPackets::PlayerPatrolGoldShopBuyResult HandlePlayerPatrolGoldShopBuy(
    RequestContext& context, const RequestPackets::PlayerPatrolGoldShopBuy& request) {
    using Reply = ReplyPackets::PlayerPatrolGoldShopBuyResult;
    const GameShopData* row = context.Tables().GameShop().GetByDataId(request.GameShopDataId);
    if (row == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    // The free offer is had only through its own request, once a day.
    if (!IsPatrolGoldOffer(row) || row->Id == context.Tables().Setting().PatrolGoldShopFreeDataId() ||
        row->CostCurrencyType == CurrencyType::None || row->CostCurrencyValue < 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    const AccountRecord account = context.LoadAccount();
    // Worked out before the payment, so that an account without a patrol chapter is turned away
    // with its balance untouched.
    const std::optional<std::int64_t> gold = PatrolGoldOf(context, account, *row);
    if (!gold)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    if (!Pay(context, row->CostCurrencyType, row->CostCurrencyValue))
        return HandlerReplies::Refused<Reply>(ShortOf(row->CostCurrencyType));

    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.RewardDataRecord = GrantGold(context, *gold);
    // Read last, so that a price in gold shows its net effect: 1000 gold, less a price of 200,
    // plus 600 granted, is sent as 1400.
    reply.PlayerCurrencyDataRecord =
        CurrencyStore(context.Db()).Get(context.AccountId(), row->CostCurrencyType);
    return reply;
}

ReplyPackets::PlayerPatrolGoldShopFreeResult HandlePlayerPatrolGoldShopFree(
    RequestContext& context, const RequestPackets::PlayerPatrolGoldShopFree&) {
    using Reply = ReplyPackets::PlayerPatrolGoldShopFreeResult;
    // The offer comes from the settings and not from the request, so a missing or unfitting row is
    // answered as missing data rather than as an invalid request.
    const GameShopData* row =
        context.Tables().GameShop().GetByDataId(context.Tables().Setting().PatrolGoldShopFreeDataId());
    if (!IsPatrolGoldOffer(row))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    const AccountRecord account = context.LoadAccount();
    PlayerDailyInfoDataRecord info = DailyRecords::DailyInfo(context, account);
    // The day's count decides whether a claim is left; it is raised only after the grant below, so
    // a refused request does not use up the claim.
    if (SharedUtilities::GetPatrolGoldShopFreeType(info.PatrolGoldShopFreeCount) ==
        PatrolGoldShopFreeType::Max)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxCount);
    const std::optional<std::int64_t> gold = PatrolGoldOf(context, account, *row);
    if (!gold)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);

    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.RewardDataRecord = GrantGold(context, *gold);
    info.PatrolGoldShopFreeCount += 1;
    DailyRecords::PutDailyInfo(context, info);
    reply.PlayerDailyInfoDataRecord = info;
    return reply;
}

}  // namespace

// Add is given no request type by name; the handler's signature is what ties it to its request.
void ShopHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerDailyShopBuy);
    table.Add(&HandlePlayerDailyShopFreeDia);
    table.Add(&HandlePlayerPatrolGoldShopBuy);
    table.Add(&HandlePlayerPatrolGoldShopFree);
}

}  // namespace tqv::server
