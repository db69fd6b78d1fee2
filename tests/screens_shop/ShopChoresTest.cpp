// The shop's autoplay chores against canned replies, with a stand-in page bar whose shop and main
// buttons open and close the shop page: the gacha chore draws each free gacha and leaves its
// result; the daily-shop chore takes the free diamonds while they are offered.
#include <functional>
#include <string>
#include <vector>

#include "ShopScreenFixture.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/PlayerDailyShopFreeDiaResult.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "screens/shop/DailyShopChore.h"
#include "screens/shop/GachaChore.h"
#include "screens/shop/UISinglePlayShopPage.h"
#include "support/StandInPageBar.h"

namespace tqv::test {
namespace {

// Plays the autoplay chores against the real shop page, with the server's side scripted by each
// test. Run is the loop: it steps the chore, lets a frame and the workers pass, and hands each new
// request to the test's reply function until the chore reports Done. The successful replies carry
// fresh account records, so a draw or claim just made is no longer on offer as before. SetUp
// builds the page bar the chores use to change pages, so it must come before any step.
class ShopChores : public ShopScreenFixture {
protected:
    void SetUp() override {
        // Replaces the shop fixture's set-up instead of extending it: the player spec with id 77
        // and level 9 is not loaded here.
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(Templates()));
        LoadAdvert();
        bar_ =
            &StandInPageBar::Make({{"btnShop", [] { UIManager::Instance().OpenUI<UISinglePlayShopPage>(); }},
                                   {"btnMain", [] {
                                        // Main closes the shop only when it is open, so a press
                                        // without the page does nothing.
                                        if (UIManager::Instance().IsOpen<UISinglePlayShopPage>())
                                            UIManager::Instance().CloseUI<UISinglePlayShopPage>();
                                    }}});
    }

    // Steps the chore as autoplay does, once a frame while nothing is on the wire; each request
    // posted is answered by reply(index) before the next step. The number of steps until Done.
    int Run(const AutoPlayChore& chore,
            const std::function<std::shared_ptr<ReplyPacket>(std::size_t)>& reply) {
        chore.begin();
        std::size_t answered = 0;
        // Passes spent waiting for the network count too. After 1999 passes the chore is reported
        // as never ending and the result is -1; Done on the very first step gives 1.
        for (int steps = 1; steps < 2000; ++steps) {
            if (Network().SenderA().IsIdle() && chore.step() == ChoreStatus::Done)
                return steps;
            Frame();
            // Workers are drained before the requests are counted, so what they post in this pass
            // is answered in this pass.
            DrainWorkers();
            while (answered < http_->Count()) {
                // The index moves on before the reply is made, so each request is answered once,
                // even when several arrive in one pass.
                const std::size_t index = answered++;
                Answer(index, *reply(index), [] { return Network().SenderA().IsIdle(); });
            }
        }
        ADD_FAILURE() << chore.name << " never ended";
        return -1;
    }

    platform::GameObject* bar_ = nullptr;
};

TEST_F(ShopChores, TheGachaChoreDrawsEachFreeGachaAndGoesBackToMain) {
    std::vector<int> pools;
    Run(GachaChore::Make(), [&](std::size_t index) {
        const auto free = Posted<RequestPackets::GachaFree>(index);
        auto reply = std::make_shared<ReplyPackets::GachaFreeResult>();
        reply->ReplyCode = ReplyCode::Success;
        // For a request of another type the reply stays a bare success and no pool is noted, so
        // the comparison at the end would show the gap.
        if (free) {
            pools.push_back(free->GachaPoolDataId);
            PlayerGachaInformationDataRecord record;
            record.GachaPoolDataId = free->GachaPoolDataId;
            record.Count = 1;
            record.CeilingCounts = {30};
            // Marks the pool as drawn just now. This takes its free pull away, so the chore moves
            // on instead of drawing the same pool again.
            record.LastFreeAt = Now();
            reply->PlayerGachaInformationDataRecord = record;
            reply->Results =
                std::vector<ValuableDropResultDataRecord>{{2, DataType::Currency, 1, false, 77, 5}};
        }
        return reply;
    });
    // The order counts: pool 5 first, then pool 4, each once.
    EXPECT_EQ(pools, (std::vector<int>{5, 4}));
    EXPECT_FALSE(Visible("UISinglePlayGachaResultPopup"));
    EXPECT_FALSE(Visible("UISinglePlayShopPage"));
}

TEST_F(ShopChores, TheGachaChoreDrawsNothingWhenNoFreeGachaIsDue) {
    // Both free pulls were taken just now, so neither is due and the reply function is not needed.
    HoldGacha(5, 1, {20}, Now());
    HoldGacha(4, 1, {30}, Now());
    Run(GachaChore::Make(), [](std::size_t) { return std::make_shared<ReplyPackets::GachaFreeResult>(); });
    EXPECT_EQ(http_->Count(), 0u);
    EXPECT_FALSE(Visible("UISinglePlayShopPage"));
}

TEST_F(ShopChores, TheDailyShopChoreTakesTheFreeDiamondsWhileTheyAreOffered) {
    // No claim made today and the last one two hours back, so the first claim is open at once.
    HoldDailyShop({}, 0, Now() - std::chrono::hours(2));
    int claims = 0;
    Run(DailyShopChore::Make(), [&](std::size_t index) {
        auto reply = std::make_shared<ReplyPackets::PlayerDailyShopFreeDiaResult>();
        reply->ReplyCode = ReplyCode::Success;
        if (Posted<RequestPackets::PlayerDailyShopFreeDia>(index)) {
            PlayerDailyShopDataRecord shop;
            shop.Id = 1;
            // The account's count follows the claims: the first reply says 1, the second 2.
            shop.FreeDiaCount = ++claims;
            shop.LastFreeDiaAt = Now();
            shop.UntilAt = At(23, 59, 0);
            reply->PlayerDailyShopDataRecord = shop;
        }
        return reply;
    });
    EXPECT_EQ(claims, 2) << "free, then by advert; the cool-down ends the day's claims";
    EXPECT_FALSE(Visible("UISinglePlayShopPage"));
}

TEST_F(ShopChores, ChoresEndAtOnceWithoutAPageBar) {
    bar_->SetActive(false);
    // A result of 1 means Done came before any frame ran or request was answered, so the reply
    // functions are never called and their reply type has no effect.
    EXPECT_EQ(Run(GachaChore::Make(),
                  [](std::size_t) { return std::make_shared<ReplyPackets::GachaFreeResult>(); }),
              1);
    EXPECT_EQ(Run(DailyShopChore::Make(),
                  [](std::size_t) { return std::make_shared<ReplyPackets::GachaFreeResult>(); }),
              1);
}

}  // namespace
}  // namespace tqv::test
