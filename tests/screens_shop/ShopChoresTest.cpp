// The shop's autoplay chores against canned replies, with a stand-in page bar whose shop and main
// buttons open and close the shop page: the gacha chore draws each free gacha and leaves its
// result; the daily-shop chore takes the free diamonds while they are offered.
#include <functional>
#include <string>
#include <vector>

#include "ShopScreenFixture.h"
#include "framework/TemplateWidgets.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/PlayerDailyShopFreeDiaResult.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "platform/Templates.h"
#include "screens/common/TemplateCopy.h"
#include "screens/shop/DailyShopChore.h"
#include "screens/shop/GachaChore.h"
#include "screens/shop/UISinglePlayShopPage.h"

namespace tqv::test {
namespace {

// The page bar's two buttons the chores press.
class StandInPageBar : public UIBase {
public:
    void OnClickButtonShop() { UIManager::Instance().OpenUI<UISinglePlayShopPage>(); }
    void CloseAllPage() {
        if (UIManager::Instance().IsOpen<UISinglePlayShopPage>())
            UIManager::Instance().CloseUI<UISinglePlayShopPage>();
    }
    void OnCreated() override {}
    void OnDestroyed() override {}
};

class ShopChores : public ShopScreenFixture {
protected:
    void SetUp() override {
        ResetAll();
        std::vector<std::string> templates = Templates();
        templates.push_back("UISinglePlayLobbyButtons");
        SetUpClient(kBaseUrl, templates, [] {
            RegisterTemplates();
            platform::Templates::Register("UISinglePlayLobbyButtons", [](platform::GameObject& root) {
                auto& bar =
                    widgets::AddScreen<StandInPageBar>(root, {1280, 120}, UIhierarchy::High, false, false);
                widgets::AddButton(root, "btnShop", bar, &StandInPageBar::OnClickButtonShop);
                widgets::AddButton(root, "btnMain", bar, &StandInPageBar::CloseAllPage);
            });
        });
        StartAccount();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        LoadAdvert();
        bar_ = InstantiateTemplate<StandInPageBar>(
            "UISinglePlayLobbyButtons", UIManager::Instance().GetParent(UIType::Scene, UIhierarchy::High));
        ASSERT_NE(bar_, nullptr);
        bar_->gameObject().SetActive(true);
    }

    // Steps the chore as autoplay does, once a frame while nothing is on the wire; each request
    // posted is answered by reply(index) before the next step. The number of steps until Done.
    int Run(const AutoPlayChore& chore,
            const std::function<std::shared_ptr<ReplyPacket>(std::size_t)>& reply) {
        chore.begin();
        std::size_t answered = 0;
        for (int steps = 1; steps < 2000; ++steps) {
            if (Network().SenderA().IsIdle() && chore.step() == ChoreStatus::Done)
                return steps;
            Frame();
            DrainWorkers();
            while (answered < http_->Count()) {
                const std::size_t index = answered++;
                Answer(index, *reply(index), [] { return Network().SenderA().IsIdle(); });
            }
        }
        ADD_FAILURE() << chore.name << " never ended";
        return -1;
    }

    StandInPageBar* bar_ = nullptr;
};

TEST_F(ShopChores, TheGachaChoreDrawsEachFreeGachaAndGoesBackToMain) {
    std::vector<int> pools;
    Run(GachaChore::Make(), [&](std::size_t index) {
        const auto free = Posted<RequestPackets::GachaFree>(index);
        auto reply = std::make_shared<ReplyPackets::GachaFreeResult>();
        reply->ReplyCode = ReplyCode::Success;
        if (free) {
            pools.push_back(free->GachaPoolDataId);
            PlayerGachaInformationDataRecord record;
            record.GachaPoolDataId = free->GachaPoolDataId;
            record.Count = 1;
            record.CeilingCounts = {30};
            record.LastFreeAt = Now();
            reply->PlayerGachaInformationDataRecord = record;
            reply->Results =
                std::vector<ValuableDropResultDataRecord>{{2, DataType::Currency, 1, false, 77, 5}};
        }
        return reply;
    });
    EXPECT_EQ(pools, (std::vector<int>{5, 4}));
    EXPECT_FALSE(Visible("UISinglePlayGachaResultPopup"));
    EXPECT_FALSE(Visible("UISinglePlayShopPage"));
}

TEST_F(ShopChores, TheGachaChoreDrawsNothingWhenNoFreeGachaIsDue) {
    HoldGacha(5, 1, {20}, Now());
    HoldGacha(4, 1, {30}, Now());
    Run(GachaChore::Make(), [](std::size_t) { return std::make_shared<ReplyPackets::GachaFreeResult>(); });
    EXPECT_EQ(http_->Count(), 0u);
    EXPECT_FALSE(Visible("UISinglePlayShopPage"));
}

TEST_F(ShopChores, TheDailyShopChoreTakesTheFreeDiamondsWhileTheyAreOffered) {
    HoldDailyShop({}, 0, Now() - std::chrono::hours(2));
    int claims = 0;
    Run(DailyShopChore::Make(), [&](std::size_t index) {
        auto reply = std::make_shared<ReplyPackets::PlayerDailyShopFreeDiaResult>();
        reply->ReplyCode = ReplyCode::Success;
        if (Posted<RequestPackets::PlayerDailyShopFreeDia>(index)) {
            PlayerDailyShopDataRecord shop;
            shop.Id = 1;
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
    bar_->gameObject().SetActive(false);
    EXPECT_EQ(Run(GachaChore::Make(),
                  [](std::size_t) { return std::make_shared<ReplyPackets::GachaFreeResult>(); }),
              1);
    EXPECT_EQ(Run(DailyShopChore::Make(),
                  [](std::size_t) { return std::make_shared<ReplyPackets::GachaFreeResult>(); }),
              1);
}

}  // namespace
}  // namespace tqv::test
