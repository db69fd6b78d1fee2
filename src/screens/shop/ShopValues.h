#pragma once
// What the shop screens read of the account and the tables, and the text forms of their times.
#include <cstdint>
#include <string>
#include <vector>

#include "data/CurrencyType.h"
#include "framework/AnalyticsParameter.h"
#include "packets/DateTime.h"

namespace tqv {
struct CurrencyData;
}  // namespace tqv

namespace tqv::shop {

// The balance of that currency; 0 when the account does not hold it.
std::int64_t OwnedAmount(CurrencyType currencyType);
// The currency row of that type; none (logged) when the table lacks it.
const CurrencyData* CurrencyRow(CurrencyType currencyType);
// The icon of the currency of that type; empty when the table lacks it.
std::string CurrencyIcon(CurrencyType currencyType);

AnalyticsParameter TextParameter(const std::string& name, const std::string& value);
AnalyticsParameter IntParameter(const std::string& name, int value);
// The account's "PlayerLevel" (text), "PlayerGold" and "PlayerDia" that end every lobby event.
void AddPlayerParameters(std::vector<AnalyticsParameter>& parameters);
// "BuyProduct" of a product of that shop ("Daily", "Gold").
void LogBuyProduct(const std::string& shopType, int productId, int isFree, int showAds);

// "{0}d {1}h {2}m" of the whole days, hours and minutes of the span; a span below 0 reads as 0.
std::string FormatDaysHoursMinutes(DateTime::Duration span);
// "hh:mm:ss" of the span, the hours within a day; a span below 0 reads as 0.
std::string FormatHoursMinutesSeconds(DateTime::Duration span);
// "2024-05-01 13:05:00" in UTC.
std::string FormatDateTime(DateTime time);

}  // namespace tqv::shop
