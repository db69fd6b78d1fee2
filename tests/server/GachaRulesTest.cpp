/*
 * Draws from the gacha pools of a test server by diamonds, by key and for free, and checks the
 * price paid, the results granted, the draw counters and the refusals. A test first sets the
 * balances of its account, sends a draw built by ForPool, then compares the reply with the account
 * state read back from the server. Prices, ceilings and the free-draw term come from the server's
 * pool table. The draw counters belong to one account and one pool, so what a test expects depends
 * on the draws it made before.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "TestAccount.h"
#include "TestServer.h"
#include "data/DataManager.h"
#include "packets/ReplyPackets/GachaByKeyResult.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/GachaResult.h"
#include "packets/RequestPackets/Gacha.h"
#include "packets/RequestPackets/GachaByKey.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/GachaTen.h"

namespace tqv::server::test {
namespace {

// Row ids of the server's GachaPool table. The tests read prices from the rows but take for
// granted how these pools behave: the silver and gold ones accept a key, the ten pool has neither
// key nor free draws, and the tutorial pool is drawn at most once.
constexpr int kSilverPool = 4;
constexpr int kGoldPool = 5;
constexpr int kTenPool = 6;
constexpr int kTutorialPool = 7;

// Works for any request type with a GachaPoolDataId field; the other fields keep their defaults.
template <class Request>
Request ForPool(int poolId) {
    Request request;
    request.GachaPoolDataId = poolId;
    return request;
}

class GachaRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    // The id must exist in the table, because the lookup result is dereferenced at once.
    const GachaPoolData& Pool(int id) {
        return *server.Server().Content().Tables().GachaPool().GetByDataId(id);
    }

    // Every result is a held gear, buddy or currency of the account.
    void ExpectHeld(const std::vector<ValuableDropResultDataRecord>& results, const AccountState& state) {
        for (const ValuableDropResultDataRecord& result : results) {
            // Gears and buddies must match by record id and data id. A currency is matched by
            // record id alone, since its balance also depends on what was held before.
            switch (result.DataType) {
                case DataType::Gear:
                    // A gear is a record of its own, so one result stands for one gear.
                    EXPECT_EQ(result.RewardCount, 1);
                    EXPECT_TRUE(std::ranges::any_of(*state.gears,
                                                    [&](const PlayerGearDataRecord& gear) {
                                                        return gear.Id == result.Id &&
                                                               gear.DataId == result.DataId;
                                                    }))
                        << "gear " << result.Id;
                    break;
                case DataType::Buddy:
                    EXPECT_TRUE(std::ranges::any_of(*state.buddies, [&](const PlayerBuddyDataRecord& buddy) {
                        return buddy.Id == result.Id && buddy.DataId == result.DataId;
                    }));
                    break;
                case DataType::Currency:
                    EXPECT_TRUE(std::ranges::any_of(
                        *state.currencies,
                        [&](const PlayerCurrencyDataRecord& currency) { return currency.Id == result.Id; }));
                    break;
                default:
                    // Any other type fails the test rather than passing unnoticed.
                    ADD_FAILURE() << "a result the client cannot apply: " << EnumName(result.DataType);
            }
        }
    }

    // Must stay above account: members are built in declaration order and account is built from
    // the server. Both exist before SetUp checks that the server started.
    TestServer server{{.dev = true}};
    TestAccount account{server, "drawer"};
};

TEST_F(GachaRules, PaidDrawsChargeThePoolPriceAndGrantWhatTheyDraw) {
    struct Case {
        const char* name;
        int pool;
        bool ten;
        std::int64_t price;
    };
    for (const Case& c : {Case{"one gold-key pool draw", kGoldPool, false, Pool(kGoldPool).DiamondCost},
                          Case{"ten-box", kTenPool, true, Pool(kTenPool).DiamondCostTen},
                          Case{"ten silver draws", kSilverPool, true, Pool(kSilverPool).DiamondCostTen}}) {
        SCOPED_TRACE(c.name);
        // The 7 extra diamonds show the exact charge: a wrong price would leave another amount
        // than 7, and a draw that emptied the balance would be seen too.
        account.Set(CurrencyType::Diamond, c.price + 7);
        const auto reply =
            c.ten ? account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::GachaTen>(c.pool))
                  : account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::Gacha>(c.pool));
        ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
        const int draws = c.ten ? 10 : 1;
        ASSERT_TRUE(reply->Results);
        // No extra result is expected, as none of these pools reaches a ceiling within its first
        // draws.
        EXPECT_EQ(reply->Results->size(), static_cast<std::size_t>(draws));
        ASSERT_TRUE(reply->PlayerCurrencyDataRecord);
        EXPECT_EQ(reply->PlayerCurrencyDataRecord->CurrencyType, CurrencyType::Diamond);
        EXPECT_EQ(reply->PlayerCurrencyDataRecord->Amount, 7);
        const PlayerGachaInformationDataRecord& record = *reply->PlayerGachaInformationDataRecord;
        EXPECT_EQ(record.GachaPoolDataId, c.pool);
        // The three cases use three different pools, so each count starts from zero and equals the
        // draws of this one reply.
        EXPECT_EQ(record.Count, draws);
        // Each ceiling counter names the draw at which its reward falls.
        EXPECT_EQ(record.CeilingCounts, Pool(c.pool).CeilingCounts);

        const AccountState state = account.State();
        ExpectHeld(*reply->Results, state);
        // The whole record must be stored as it was sent, not just its count.
        EXPECT_TRUE(std::ranges::find(*state.gachas, record) != state.gachas->end());
        EXPECT_EQ(account.Balance(CurrencyType::Diamond), 7);
    }
}

TEST_F(GachaRules, AKeyDrawPaysOneKeyOfThePool) {
    account.Set(CurrencyType::GachaKeyGold, 2);
    // Set hands back the balance, kept here to show at the end that a key draw leaves diamonds
    // alone.
    const std::int64_t diamonds = account.Set(CurrencyType::Diamond, 5000);
    const auto reply =
        account.Send<ReplyPackets::GachaByKeyResult>(ForPool<RequestPackets::GachaByKey>(kGoldPool));
    ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(reply->PlayerCurrencyDataRecord->CurrencyType, CurrencyType::GachaKeyGold);
    EXPECT_EQ(reply->PlayerCurrencyDataRecord->Amount, 1);
    ASSERT_EQ(reply->Results->size(), 1u);
    EXPECT_EQ(reply->PlayerGachaInformationDataRecord->Count, 1);
    ExpectHeld(*reply->Results, account.State());
    EXPECT_EQ(account.Balance(CurrencyType::Diamond), diamonds);
}

TEST_F(GachaRules, RefusedDrawsChangeNothing) {
    // The tutorial pool is drawn once, before the silver-key pool is.
    ASSERT_EQ(
        account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::Gacha>(kTutorialPool))->ReplyCode,
        ReplyCode::Success);
    // The balances are set after the tutorial draw, so that its cost and rewards cannot shift
    // them. One diamond below the price tests the edge of the check.
    account.Set(CurrencyType::Diamond, Pool(kGoldPool).DiamondCost - 1);
    account.Set(CurrencyType::GachaKeySilver, 0);
    // Gold keys are at hand, yet the paid draw from the gold pool below is refused: a plain draw
    // does not fall back on keys.
    account.Set(CurrencyType::GachaKeyGold, 5);
    const AccountState before = account.State();

    struct Case {
        const char* name;
        ReplyCode code;
        ReplyCode expected;
    };
    // The requests are sent while this array is being filled, from top to bottom. The snapshot
    // therefore has to be taken above it, and the loop below merely compares reply codes already
    // received.
    const Case cases[] = {
        {"unknown pool",
         account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::Gacha>(99))->ReplyCode,
         ReplyCode::FailedNoData},
        {"diamonds short by one",
         account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::Gacha>(kGoldPool))->ReplyCode,
         ReplyCode::FailedNotEnoughCurrency},
        {"ten draws short",
         account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::GachaTen>(kTenPool))->ReplyCode,
         ReplyCode::FailedNotEnoughCurrency},
        {"no silver key",
         account.Send<ReplyPackets::GachaByKeyResult>(ForPool<RequestPackets::GachaByKey>(kSilverPool))
             ->ReplyCode,
         ReplyCode::FailedNotEnoughCurrency},
        {"a pool without a key",
         account.Send<ReplyPackets::GachaByKeyResult>(ForPool<RequestPackets::GachaByKey>(kTenPool))
             ->ReplyCode,
         ReplyCode::FailedInvalidCurrencyType},
        {"a pool without free draws",
         account.Send<ReplyPackets::GachaFreeResult>(ForPool<RequestPackets::GachaFree>(kTenPool))->ReplyCode,
         ReplyCode::FailedInvalid},
        {"the tutorial pool again",
         account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::Gacha>(kTutorialPool))->ReplyCode,
         ReplyCode::FailedInvalid},
        {"the tutorial pool ten times",
         account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::GachaTen>(kTutorialPool))->ReplyCode,
         ReplyCode::FailedInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, c.expected);
    }
    // One comparison after the eight refusals is enough, since a change made by any of them would
    // still show here.
    EXPECT_EQ(account.State(), before);
}

TEST_F(GachaRules, TheTutorialPoolIsClosedOnceTheSilverPoolWasDrawn) {
    // This account has not drawn the tutorial pool, so the refusal below comes from the silver
    // draw alone.
    account.Set(CurrencyType::GachaKeySilver, 1);
    ASSERT_EQ(account.Send<ReplyPackets::GachaByKeyResult>(ForPool<RequestPackets::GachaByKey>(kSilverPool))
                  ->ReplyCode,
              ReplyCode::Success);
    EXPECT_EQ(
        account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::Gacha>(kTutorialPool))->ReplyCode,
        ReplyCode::FailedInvalid);
}

TEST_F(GachaRules, AFreeDrawComesBackStrictlyAfterThePoolTerm) {
    const std::int64_t diamonds = account.Balance(CurrencyType::Diamond);
    const auto first =
        account.Send<ReplyPackets::GachaFreeResult>(ForPool<RequestPackets::GachaFree>(kSilverPool));
    ASSERT_EQ(first->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(first->Results->size(), 1u);
    EXPECT_EQ(first->PlayerGachaInformationDataRecord->LastFreeAt, server.Now());
    EXPECT_EQ(first->PlayerGachaInformationDataRecord->Count, 1);
    const AccountState drawn = account.State();
    ExpectHeld(*first->Results, drawn);

    const auto term = std::chrono::days(Pool(kSilverPool).FreeOpenTermDays);
    ASSERT_GT(term.count(), 0);
    // Exactly one term after LastFreeAt the draw is still refused; the smallest clock step more,
    // added further down, opens it.
    server.Advance(term);
    account.Relogin();
    EXPECT_EQ(account.Send<ReplyPackets::GachaFreeResult>(ForPool<RequestPackets::GachaFree>(kSilverPool))
                  ->ReplyCode,
              ReplyCode::FailedCoolTime);
    // The refused draw must not touch the record, or the waiting time would start over.
    EXPECT_EQ(account.State().gachas, drawn.gachas);
    server.Advance(DateTime::Duration(1));
    const auto again =
        account.Send<ReplyPackets::GachaFreeResult>(ForPool<RequestPackets::GachaFree>(kSilverPool));
    ASSERT_EQ(again->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(again->PlayerGachaInformationDataRecord->Count, 2);
    EXPECT_EQ(again->PlayerGachaInformationDataRecord->LastFreeAt, server.Now());
    EXPECT_EQ(account.Balance(CurrencyType::Diamond), diamonds);
}

TEST_F(GachaRules, EachCeilingGivesItsRewardWhenReachedAndStartsOver) {
    // The gold-key pool's ceilings fall at 20 and 50 draws: 20, 40 and 50 in fifty draws.
    const GachaPoolData& pool = Pool(kGoldPool);
    // The numbers below hold for these two ceilings alone, so the test stops here if the table
    // changes.
    ASSERT_EQ(pool.CeilingCounts, (std::vector<std::int64_t>{20, 50}));
    // Pays for exactly five times ten draws. The final balance of 0 then shows that ceiling
    // rewards cost nothing extra.
    account.Set(CurrencyType::Diamond, pool.DiamondCostTen * 5);
    std::vector<int> ceilingResults;
    std::vector<ValuableDropResultDataRecord> all;
    PlayerGachaInformationDataRecord record;
    for (int ten = 1; ten <= 5; ++ten) {
        const auto reply =
            account.Send<ReplyPackets::GachaResult>(ForPool<RequestPackets::GachaTen>(kGoldPool));
        ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
        record = *reply->PlayerGachaInformationDataRecord;
        ceilingResults.push_back(static_cast<int>(std::ranges::count_if(
            *reply->Results, [](const ValuableDropResultDataRecord& result) { return result.IsCeiling; })));
        // Ceiling rewards come on top of the ten drawn results and do not replace any: the second
        // reply has 10 + 2 = 12.
        EXPECT_EQ(reply->Results->size(), 10u + ceilingResults.back());
        all.insert(all.end(), reply->Results->begin(), reply->Results->end());
    }
    // The first ceiling's group opens two boxes, the second's one.
    EXPECT_EQ(ceilingResults, (std::vector<int>{0, 2, 0, 2, 1}));
    EXPECT_EQ(record.Count, 50);
    // Each counter has moved on to the next multiple of its ceiling after draw 50: 20, 40, then 60
    // for the first, and 50, then 100 for the second.
    EXPECT_EQ(record.CeilingCounts, (std::vector<std::int64_t>{60, 100}));
    EXPECT_EQ(account.Balance(CurrencyType::Diamond), 0);
    const AccountState state = account.State();
    // The results of the five replies are checked together at the end, so a later draw must not
    // have lost an earlier reward.
    ExpectHeld(all, state);
    EXPECT_TRUE(std::ranges::find(*state.gachas, record) != state.gachas->end());
}

}  // namespace
}  // namespace tqv::server::test
