// The gear page's worn buddies through a stand-in "UIBuddyEquipSlot" template: each worn buddy is
// built on its place, only the buddies just equipped play their highlight, and worn buddies beyond
// the places of the layout are skipped.
#include "GearScreenFixture.h"
#include "account/links/IBuddyEquipSlot.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/gear/UISinglePlayGearPage.h"

namespace tqv::test {
namespace {

// Component and interface in one, so a test can find the slot under its anchor by type and read
// back what the page handed to Build.
struct StandInBuddyEquipSlot : platform::Component, IBuddyEquipSlot {
    void Build(const tqv::BuddyData& buddy, std::function<void(const tqv::BuddyData&)> callback) override {
        // Kept as a copy, so the pointer GetBuddyData returns points into this slot and not at the
        // caller's argument.
        buddyData = buddy;
        clickCallback = std::move(callback);
    }
    void PlayAnimation() override { ++played; }
    // Null until Build has run.
    const tqv::BuddyData* GetBuddyData() const override { return buddyData ? &*buddyData : nullptr; }

    std::optional<tqv::BuddyData> buddyData;
    std::function<void(const tqv::BuddyData&)> clickCallback;
    int played = 0;
};

class GearPageBuddyPlaces : public GearScreenFixture {
protected:
    void SetUp() override {
        SetUpGear({"UIBuddyEquipSlot"}, [] {
            RegisterTemplates();
            platform::Templates::Register("UIBuddyEquipSlot", [](platform::GameObject& root) {
                root.AddComponent<platform::RectTransform>();
                root.AddComponent<StandInBuddyEquipSlot>();
            });
        });
    }
    // An owned buddy's id is its table id plus 30: {31, 0, 33} wears table buddies 1 and 3 and
    // leaves the middle place empty. The order of the ids is the order of the places.
    static void WearBuddies(const std::vector<std::int64_t>& ids) {
        for (const std::int64_t id : ids) {
            PlayerBuddyDataRecord buddy;
            buddy.Id = id;
            buddy.DataId = static_cast<std::int32_t>(id - 30);
            buddy.Level = 1;
            Player().Buddy()->AddOrUpdate(buddy);
        }
        PlayerGearEquipDataRecord equip;
        equip.EquipBuddyIds = ids;
        Player().Gear()->UpdateGearEquip(equip);
    }
    // Null for a missing anchor as well as for an anchor with no slot on it.
    static StandInBuddyEquipSlot* Place(int index) {
        platform::GameObject* anchor =
            platform::UiDriver::Find("UISinglePlayGearPage/buddySlots_" + std::to_string(index));
        return anchor ? anchor->GetComponentInChildren<StandInBuddyEquipSlot>() : nullptr;
    }
};

TEST_F(GearPageBuddyPlaces, EachWornBuddyIsBuiltOnItsPlaceAndOnlyTheNewOnesPlay) {
    WearBuddies({31, 0, 33});
    UISinglePlayGearPage* page = UIManager::Instance().OpenUI<UISinglePlayGearPage>();
    ASSERT_NE(Place(0), nullptr);
    // The slot holds the table buddy, so owned id 31 reads back as 1.
    EXPECT_EQ(Place(0)->GetBuddyData()->Id, 1);
    EXPECT_EQ(Place(1), nullptr);
    ASSERT_NE(Place(2), nullptr);
    EXPECT_EQ(Place(2)->GetBuddyData()->Id, 3);

    // 33 is worn on place 2 and plays; 99 is worn nowhere and has to be passed over; 31 is worn
    // but not named, so its count stays 0.
    page->PlayAnimBuddySlot({33, 99});
    EXPECT_EQ(Place(0)->played, 0);
    EXPECT_EQ(Place(2)->played, 1);

    // A refresh gives the places back and builds them again.
    page->Refresh();
    ASSERT_NE(Place(2), nullptr);
    EXPECT_EQ(Place(2)->GetBuddyData()->Id, 3);
    // Place() returns a single slot and would hide a second one stacked on the anchor; the child
    // count shows that the old slot is gone.
    EXPECT_EQ(page->buddySlots[2]->Children().size(), 1u);
}

TEST_F(GearPageBuddyPlaces, WornBuddiesBeyondThePlacesAreSkipped) {
    WearBuddies({31, 32, 33, 34});
    // GetUI hands out the page without opening it, so its lists can be cut before Open builds the
    // places.
    UISinglePlayGearPage* page = UIManager::Instance().GetUI<UISinglePlayGearPage>();
    page->buddySlots.resize(2);
    // The three lists get different lengths, 2, 1 and 0, so the length of one can't serve as the
    // bound for another.
    page->buddySlotUnlocks.resize(1);
    page->buddySlotUnlockLvTexts.clear();
    page->Open();
    ASSERT_NE(Place(0), nullptr);
    ASSERT_NE(Place(1), nullptr);
    EXPECT_EQ(Place(2), nullptr);
    // 34 is worn fourth and has no place; the call only has to return.
    page->PlayAnimBuddySlot({34});
}

}  // namespace
}  // namespace tqv::test
