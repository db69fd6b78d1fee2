#pragma once
// The shop's screens over the shipped tables and their real templates: the client fixture with the
// account, the network manager and the real reply handler, plus helpers that give the account its
// balances, gacha records, daily shop and patrol, and read what the player sees.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "framework/AdsManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "support/ScreenFixture.h"

namespace tqv::test {

class ShopScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(Templates()));
        PlayerSpec spec;
        spec.PlayerId = 77;
        spec.Level = 9;
        Player().Spec()->HandleLoginResult(spec);
    }

    static std::vector<std::string> Templates() {
        return {"UIParent",
                "UIWarning",
                "UIToast",
                "UISinglePlayShopPage",
                "UIDailyProductSlot",
                "UIGoldProductSlot",
                "UISinglePlayGachaResultPopup",
                "UISinglePlayEnergyPopup",
                "UIBuyCurrencyConfirmPopup",
                "UIDailyRefreshShopPopup",
                "UITotalBuyDayRewardSlot",
                "UIDailyRefreshShopSlot",
                "SinglePlayCurrencySlot",
                "SinglePlayGearSlot",
                "SinglePlayGachaResultSlot",
                "SinglePlayCurrencyTooltip",
                "UIValuableDropTooltip",
                "UIBoxRewardTooltip"};
    }

    static DateTime Now() { return Network().ServerTime(); }

    static void Hold(CurrencyType type, std::int64_t amount) {
        PlayerCurrencyDataRecord record;
        record.CurrencyType = type;
        record.Amount = amount;
        record.PlayerId = 77;
        Player().Currency()->AddOrUpdate(record);
    }
    // A gacha record of the pool: its pulls, its next ceiling and its last free pull.
    static void HoldGacha(int poolId, std::int64_t count, std::vector<std::int64_t> ceilings,
                          DateTime lastFreeAt) {
        PlayerGachaInformationDataRecord record;
        record.GachaPoolDataId = poolId;
        record.Count = count;
        record.CeilingCounts = std::move(ceilings);
        record.LastFreeAt = lastFreeAt;
        record.Id = poolId;
        Player().Gacha()->AddOrUpdate(record);
    }
    // The day's shop with its products (daily shop ids) and the free diamonds taken.
    static void HoldDailyShop(const std::vector<DailyShopProduct>& products, int freeDiaCount,
                              DateTime lastFreeDiaAt) {
        PlayerDailyShopDataRecord record;
        record.Id = 1;
        record.DailyShopProducts = products;
        record.FreeDiaCount = freeDiaCount;
        record.LastFreeDiaAt = lastFreeDiaAt;
        record.UntilAt = At(23, 59, 0);
        Player().DailyShop()->AddOrUpdate(record);
    }
    static void HoldPatrol(int chapter) {
        PlayerPatrolDataRecord record;
        record.Id = 1;
        record.Chapter = chapter;
        record.LastRewardAt = Now();
        record.LastCheckAt = Now();
        Player().Patrol()->AddOrUpdate(record);
    }
    static void HoldDailyInfo(int patrolGoldFreeCount) {
        PlayerDailyInfoDataRecord record;
        record.Id = 1;
        record.PatrolGoldShopFreeCount = patrolGoldFreeCount;
        Player().DailyInfo()->AddOrUpdate(record);
    }

    // The rewarded advert service ready to show one.
    static void LoadAdvert() {
        AdsManager::Instance().InitAds();
        ASSERT_TRUE(
            platform::Engine::RunUntil([] { return AdsManager::Instance().IsRewardedAdReady(); }, 10));
    }

    static std::string Sprite(const std::string& path) {
        platform::GameObject* object = platform::UiDriver::Find(path);
        auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
        return image ? image->spriteName : std::string();
    }
    // The triggers set on the controller at the path, in order.
    static std::vector<std::string> Triggers(const std::string& path) {
        platform::GameObject* object = platform::UiDriver::Find(path);
        auto* animator = object ? object->GetComponent<platform::Animator>() : nullptr;
        return animator ? animator->TriggerHistory() : std::vector<std::string>{};
    }
    // The toast's text while it shows; empty otherwise.
    static std::string Toast() { return Visible("UIToast") ? TextAt("UIToast/textDesc") : std::string(); }

    // "Name GachaPoolId=5 GachaIsTen=0 ..." of the last event of that name; empty when none.
    static std::string Event(const std::string& name) {
        const auto* event = Analytics().Last(name);
        if (!event)
            return {};
        std::string text = name;
        for (const auto& [parameter, value] : event->parameters)
            text += " " + parameter + "=" + value;
        return text;
    }
};

}  // namespace tqv::test
