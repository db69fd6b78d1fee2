// The gear chore of autoplay through the real gear page, popup and reply handler, with a stand-in
// page bar: it equips the better spare weapon, levels up the worn one the purse pays for, and goes
// back to main; without the page bar it has nothing to do.
#include "GearScreenFixture.h"
#include "packets/ReplyPackets/PlayerGearEquipResult.h"
#include "packets/RequestPackets/PlayerGearEquip.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "screens/gear/GearChore.h"
#include "screens/gear/UISinglePlayGearPage.h"
#include "support/StandInPageBar.h"

namespace tqv::test {
namespace {

class GearChoreTest : public GearScreenFixture {
protected:
    // The page bar's gear and main buttons, as the lobby builds them.
    static void MakePageBar() {
        StandInPageBar::Make({{"btnGear", [] { UIManager::Instance().OpenUI<UISinglePlayGearPage>(); }},
                              {"btnMain", [] { UIManager::Instance().CloseUI<UISinglePlayGearPage>(); }}});
    }
    // Steps the chore until it is done, answering each equip it sends; the steps taken.
    int RunChore() {
        GearChore::Begin();
        std::size_t answered = 0;
        for (int steps = 1; steps <= 200; ++steps) {
            const ChoreStatus status = GearChore::Step();
            const std::size_t posted = PostQueued();
            for (; answered < posted; ++answered)
                if (auto equip = Posted<RequestPackets::PlayerGearEquip>(answered))
                    AnswerEquip(answered, equip->GearId);
            if (status == ChoreStatus::Done)
                return steps;
        }
        ADD_FAILURE() << "the chore never ended";
        return 0;
    }
    void AnswerEquip(std::size_t index, std::int64_t gearId) {
        ReplyPackets::PlayerGearEquipResult reply;
        reply.ReplyCode = ReplyCode::Success;
        reply.PlayerGearEquipDataRecord.emplace();
        reply.PlayerGearEquipDataRecord->Id = 1;
        reply.PlayerGearEquipDataRecord->EquipInformations = {{GearPartType::WP, gearId}};
        Answer(index, reply, [gearId] {
            const auto equips = Player().Gear()->Equips();
            return equips.contains(GearPartType::WP) && equips.at(GearPartType::WP)->Id() == gearId;
        });
    }
};

TEST_F(GearChoreTest, ItEquipsTheBetterGearLevelsTheWeaponAndGoesBackToMain) {
    MakePageBar();
    Own(1, GradeId(kLas, GearGradeType::Common), 1);
    Own(2, GradeId(kLas, GearGradeType::Rare), 1);
    Wear({{GearPartType::WP, 1}});
    Hold(CurrencyType::Gold, 1000);
    Hold(CurrencyType::ScrollWP, 3);
    EXPECT_GT(RunChore(), 0);

    ASSERT_EQ(PostQueued(), 2u);
    ASSERT_TRUE(Posted<RequestPackets::PlayerGearEquip>(0));
    EXPECT_EQ(Posted<RequestPackets::PlayerGearEquip>(0)->GearId, 2);
    ASSERT_TRUE(Posted<RequestPackets::PlayerGearLevelUp>(1));
    EXPECT_EQ(Posted<RequestPackets::PlayerGearLevelUp>(1)->GearId, 2);
    EXPECT_FALSE(Visible("UISinglePlayGearPopup"));
    EXPECT_FALSE(Visible("UISinglePlayGearPage"));
}

TEST_F(GearChoreTest, WithNothingToDoItOnlyVisitsThePage) {
    MakePageBar();
    Own(1, GradeId(kLas, GearGradeType::Rare), 1);
    Own(2, GradeId(kLas, GearGradeType::Common), 1);
    Wear({{GearPartType::WP, 1}});
    EXPECT_GT(RunChore(), 0);
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_FALSE(Visible("UISinglePlayGearPage"));
}

TEST_F(GearChoreTest, WithoutThePageBarItIsDoneAtOnce) {
    EXPECT_EQ(RunChore(), 1);
    EXPECT_EQ(PostQueued(), 0u);
}

}  // namespace
}  // namespace tqv::test
