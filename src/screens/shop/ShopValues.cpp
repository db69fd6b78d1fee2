/*
 * Reads balances and currency rows for the shop's slots and popups, builds the purchase analytics
 * event and turns spans and times into text. Nothing is cached: each lookup goes back to the
 * account or the tables, so results follow their current state. When the account or the tables are
 * not there, lookups fall back to 0, null or an empty string, which lets screens draw without
 * checks of their own. Both span formatters share one clamp.
 */
#include "screens/shop/ShopValues.h"

#include <any>
#include <chrono>
#include <typeindex>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/CurrencyData.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/Log.h"

namespace tqv::shop {
namespace {

using std::chrono::floor;

DateTime::Duration NotBelowZero(DateTime::Duration span) {
    return span < DateTime::Duration::zero() ? DateTime::Duration::zero() : span;
}

}  // namespace

std::int64_t OwnedAmount(CurrencyType currencyType) {
    if (!MyPlayer::IsReady())
        return 0;
    const PlayerCurrency* held = MyPlayer::Instance().Currency()->GetByCurrencyType(currencyType);
    return held ? held->Amount() : 0;
}

// A missing DataManager ends in the same null and the same log line as a missing row.
const CurrencyData* CurrencyRow(CurrencyType currencyType) {
    const DataManager* tables = DataManager::Instance();
    const CurrencyData* row = tables ? tables->Currency().GetByCurrencyType(currencyType) : nullptr;
    if (!row)
        Log::Error("shop: no currency row for", EnumName(currencyType));
    return row;
}

std::string CurrencyIcon(CurrencyType currencyType) {
    const CurrencyData* row = CurrencyRow(currencyType);
    return row ? row->IconImage : std::string();
}

AnalyticsParameter TextParameter(const std::string& name, const std::string& value) {
    // The typeid and the type held by the any must stay the same, since a std::any only gives its
    // value back as the exact type put in.
    return AnalyticsParameter(typeid(std::string), name, std::any(value));
}

AnalyticsParameter IntParameter(const std::string& name, int value) {
    return AnalyticsParameter(typeid(int), name, std::any(value));
}

// The level goes out as text and the balances as 64-bit integers. Before the account is ready all
// three read as 0.
void AddPlayerParameters(std::vector<AnalyticsParameter>& parameters) {
    const int level = MyPlayer::IsReady() ? MyPlayer::Instance().Spec()->Level() : 0;
    parameters.push_back(TextParameter(AnalyticsParamKey::PlayerLevel, std::to_string(level)));
    parameters.emplace_back(typeid(std::int64_t), AnalyticsParamKey::PlayerGold,
                            std::any(OwnedAmount(CurrencyType::Gold)));
    parameters.emplace_back(typeid(std::int64_t), AnalyticsParamKey::PlayerDia,
                            std::any(OwnedAmount(CurrencyType::Diamond)));
}

void LogBuyProduct(const std::string& shopType, int productId, int isFree, int showAds) {
    std::vector<AnalyticsParameter> parameters{
        TextParameter(AnalyticsParamKey::ShopType, shopType),
        TextParameter(AnalyticsParamKey::ProductId, std::to_string(productId)),
        IntParameter(AnalyticsParamKey::BuyProductIsFree, isFree),
        IntParameter(AnalyticsParamKey::BuyProductByAds, showAds)};
    // Balances are read at this moment. The slots log before they send the request, so the event
    // carries what the player held before paying.
    AddPlayerParameters(parameters);
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::BuyProduct, parameters);
}

std::string FormatDaysHoursMinutes(DateTime::Duration span) {
    const auto left = NotBelowZero(span);
    // Each unit is floored and taken off before the next: 26 h 3 min 4 s gives 1 day, then 2
    // hours, then 3 minutes, so "1d 2h 3m". Seconds are dropped.
    const auto days = floor<std::chrono::days>(left);
    const auto hours = floor<std::chrono::hours>(left - days);
    const auto minutes = floor<std::chrono::minutes>(left - days - hours);
    return std::to_string(days.count()) + "d " + std::to_string(hours.count()) + "h " +
           std::to_string(minutes.count()) + "m";
}

std::string FormatHoursMinutesSeconds(DateTime::Duration span) {
    const auto left = NotBelowZero(span);
    // Whole days are removed first, so 26 h 3 min 4 s reads "02:03:04" and exactly 24 h reads
    // "00:00:00".
    const auto withinDay = left - floor<std::chrono::days>(left);
    return base::FormatTimeOfDay(floor<std::chrono::seconds>(withinDay), true);
}

std::string FormatDateTime(DateTime time) {
    // Flooring, unlike truncation, keeps the time of day from going negative for dates before
    // 1970.
    const auto day = std::chrono::floor<std::chrono::days>(time.ToSystemTime());
    return base::FormatDate(std::chrono::year_month_day(day)) + " " +
           base::FormatTimeOfDay(floor<std::chrono::seconds>(time.ToSystemTime() - day), true);
}

}  // namespace tqv::shop
