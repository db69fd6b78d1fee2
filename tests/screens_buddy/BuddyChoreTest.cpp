// Autoplay's buddy chore against a stand-in gear page that lists the buddies as the real one does:
// it unlocks the buddy the diamonds pay for, equips it into the free slot, closes what it opened and
// goes back to the main page; without the page bar it has nothing to do.
#include "BuddyScreenFixture.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/IBuddySlot.h"
#include "framework/TemplateWidgets.h"
#include "packets/ReplyPackets/PlayerBuddyEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnlockResult.h"
#include "packets/RequestPackets/PlayerBuddyEquip.h"
#include "packets/RequestPackets/PlayerBuddyUnlock.h"
#include "screens/buddy/BuddyChore.h"
#include "screens/common/TemplateCopy.h"
#include "support/StandInPageBar.h"

namespace tqv::test {
namespace {

class BuddyChoreRun : public BuddyScreenFixture {
protected:
    // The page bar's gear button opens a page with the buddy tab and one slot per buddy of the
    // table; the main button hides the page again.
    void MakeGearPage() {
        StandInPageBar::Make({{"btnGear", [this] { page_->SetActive(true); }}, {"btnMain", [this] {
                                                                                    page_->SetActive(false);
                                                                                    ++backToMain_;
                                                                                }}});
        page_ = platform::GameObject::Create("UISinglePlayGearPage");
        page_->SetActive(false);
        StandInPageBar::AddButton(*page_, "btnBuddyTab", [] {});
        const auto rows = DataManager::Instance()->Buddy().All();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* slot = InstantiateTemplate<IBuddySlot>("UIBuddySlot", &page_->transform());
            ASSERT_NE(slot, nullptr);
            dynamic_cast<platform::Component*>(slot)->gameObject().SetName("UIBuddySlot_" +
                                                                           std::to_string(i));
            slot->Build(rows[i],
                        [](const BuddyData& data) { ScreenLinks::Open<IBuddyPopup>()->Build(data); });
        }
    }

    // Steps the chore until it is done, answering its requests with these replies in turn.
    int RunChore(const std::vector<std::shared_ptr<ReplyPacket>>& replies) {
        BuddyChore::Begin();
        std::size_t answered = 0;
        int frames = 0;
        while (BuddyChore::Step() == ChoreStatus::Working && ++frames < 2000) {
            Frame();
            DrainWorkers();
            if (http_->Count() > answered && answered < replies.size()) {
                http_->Answer(answered, PacketSerializer::SerializeReplyText(*replies[answered]));
                ++answered;
            }
            if (!Network().SenderA().IsIdle())
                for (int i = 0; i < 50 && !Network().SenderA().IsIdle(); ++i)
                    Frame();
        }
        return frames;
    }

    platform::GameObject* page_ = nullptr;
    int backToMain_ = 0;
};

TEST_F(BuddyChoreRun, UnlocksWhatTheDiamondsPayForEquipsItAndGoesBackToMain) {
    Hold(CurrencyType::Diamond, 150);
    Equip({0});
    MakeGearPage();
    auto unlock = std::make_shared<ReplyPackets::PlayerBuddyUnlockResult>();
    unlock->ReplyCode = ReplyCode::Success;
    unlock->PlayerBuddyDataRecord = PlayerBuddyDataRecord{1, 1, 1001, 1, 77};
    unlock->PlayerCurrencyDataRecords =
        std::vector<PlayerCurrencyDataRecord>{{50, CurrencyType::Diamond, 102, 77}};
    auto equip = std::make_shared<ReplyPackets::PlayerBuddyEquipResult>();
    equip->ReplyCode = ReplyCode::Success;
    equip->PlayerGearEquipDataRecord = PlayerGearEquipDataRecord{{1001}, {}, 0, 77, 0};

    EXPECT_LT(RunChore({unlock, equip}), 2000);
    ASSERT_EQ(http_->Count(), 2u);
    const auto unlocked = Posted<RequestPackets::PlayerBuddyUnlock>(0);
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(unlocked->BuddyDataId, 1);
    const auto equipped = Posted<RequestPackets::PlayerBuddyEquip>(1);
    ASSERT_TRUE(equipped);
    EXPECT_EQ(equipped->BuddyId, 1001);
    EXPECT_EQ(equipped->SlotIdx, 0);
    EXPECT_FALSE(Visible("UIBuddyPopup"));
    EXPECT_FALSE(Visible("UIBuddyGetPopup"));
    EXPECT_FALSE(Visible("UISinglePlayGearPage"));
    EXPECT_EQ(backToMain_, 1);
}

TEST_F(BuddyChoreRun, WithNothingAffordableItOnlyVisitsThePage) {
    Hold(CurrencyType::Diamond, 10);
    Equip({0});
    MakeGearPage();
    RunChore({});
    EXPECT_EQ(http_->Count(), 0u);
    EXPECT_EQ(backToMain_, 1);
}

TEST_F(BuddyChoreRun, WithoutThePageBarThereIsNothingToDo) {
    BuddyChore::Begin();
    EXPECT_EQ(BuddyChore::Step(), ChoreStatus::Done);
}

}  // namespace
}  // namespace tqv::test
