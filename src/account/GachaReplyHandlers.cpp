/*
 * Stores the outcome of a draw in the account and then shows it. Paid draws share one template,
 * which sets the paid currency's balance before the drawn rewards are applied; the free draw has
 * no such balance. Both ways end in ShowDraws, which opens the result popup and refreshes the shop
 * and the dots.
 */
#include "account/GachaReplyHandlers.h"

#include <optional>
#include <vector>

#include "account/AccountReplies.h"
#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayGachaResultPopup.h"
#include "account/links/ISinglePlayShopPage.h"
#include "packets/ReplyPackets/GachaByKeyResult.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/GachaResult.h"

namespace tqv {
namespace {

using Draws = std::optional<std::vector<ValuableDropResultDataRecord>>;

// The result popup is opened even for a reply without results and then gets an empty list.
void ShowDraws(const Draws& results) {
    if (auto* popup = ScreenLinks::Open<ISinglePlayGachaResultPopup>())
        popup->Build(results.value_or(std::vector<ValuableDropResultDataRecord>{}));
    if (auto* shop = ScreenLinks::IfOpen<ISinglePlayShopPage>())
        shop->RefreshGacha();
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
}

// The currency table id of the paid currency, whose record already holds the balance after the
// draw.
template <class PaidDraw>
std::vector<int> PaidCurrencyDataIds(const PaidDraw& result) {
    // Without a paid record the list is empty, so no drawn currency is left out.
    if (!result.PlayerCurrencyDataRecord)
        return {};
    return AccountReplies::CurrencyDataIds(std::vector{*result.PlayerCurrencyDataRecord});
}

// A drawn currency that was also paid is not added again: the paid record holds its balance.
template <class PaidDraw>
void HandlePaidDraw(const PaidDraw& result) {
    MyPlayer& player = MyPlayer::Instance();
    if (result.PlayerCurrencyDataRecord)
        player.Currency()->AddOrUpdate(*result.PlayerCurrencyDataRecord);
    if (result.PlayerGachaInformationDataRecord)
        player.Gacha()->AddOrUpdate(*result.PlayerGachaInformationDataRecord);
    // Suppose 1000 are held, the draw costs 300 and yields 50 of the same currency. The paid
    // record already says 750, and adding the drawn 50 again would give 800.
    player.RewardFlag()->HandleValuableDropDataRecords(result.Results, PaidCurrencyDataIds(result));
    ShowDraws(result.Results);
}

void HandleGachaFreeResult(const ReplyPackets::GachaFreeResult& result) {
    MyPlayer& player = MyPlayer::Instance();
    if (result.PlayerGachaInformationDataRecord)
        player.Gacha()->AddOrUpdate(*result.PlayerGachaInformationDataRecord);
    // Nothing was paid, so no currency is excluded and each drawn one is added.
    player.RewardFlag()->HandleValuableDropDataRecords(result.Results);
    ShowDraws(result.Results);
}

}  // namespace

void GachaReplyHandlers::Register(ReplyHandlerTable& table) {
    table.Add<ReplyPackets::GachaResult>(&HandlePaidDraw<ReplyPackets::GachaResult>);
    table.Add<ReplyPackets::GachaByKeyResult>(&HandlePaidDraw<ReplyPackets::GachaByKeyResult>);
    table.Add<ReplyPackets::GachaFreeResult>(&HandleGachaFreeResult);
}

}  // namespace tqv
