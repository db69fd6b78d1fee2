#pragma once
// The buddy screens and the run's popups over the shipped tables and their real templates: the
// client fixture with the account, the network manager and the real reply handler, the localised
// texts, the buddies' skeleton data, the scene's PlayManager with a character, and a recording
// stand-in for what the screens ask of the battle core and of the lobby.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/links/ISinglePlayLobby.h"
#include "packets/records/PlayerBuddyDataRecord.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearEquipDataRecord.h"
#include "platform/Ui.h"
#include "screens_run/RunScreenFixture.h"
#include "startup/LocalizeTableSource.h"
#include "support/RecordingLobby.h"

namespace tqv::test {

// The run's calls as RecordingRunControl records them, and the box and exit calls too.
class BuddyRunControl : public RecordingRunControl {
public:
    void OnClickExitBtn() override { calls.push_back("OnClickExitBtn"); }
    void EndGetBox(const std::vector<const SkillData*>& skills) override {
        std::string call = "EndGetBox";
        for (const SkillData* skill : skills) {
            call += " ";
            call += std::to_string(skill ? skill->Id : 0);
        }
        calls.push_back(call);
    }
};

class BuddyScreenFixture : public RunScreenFixture {
protected:
    void SetUp() override {
        // The shipped skeleton data of the first two buddies; the others have none here.
        WriteSkeletonGroup({"buddy_ember", "buddy_breeze"});
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(BuddyTemplates()));
        LoadGroup("Skeleton");
        LocalizeTableSource::Install();
        lobby_ = std::make_shared<RecordingLobby>();
        ScreenLinks::Binding<ISinglePlayLobby> binding;
        binding.get = [lobby = lobby_]() -> ISinglePlayLobby* { return lobby.get(); };
        ScreenLinks::Bind<ISinglePlayLobby>(std::move(binding));
        buddyControl_ = std::make_shared<BuddyRunControl>();
        StartRun(buddyControl_);
    }

    static std::vector<std::string> BuddyTemplates() {
        std::vector<std::string> names = {"UIToast",
                                          "UIDecisionPopup",
                                          "UIBuddySlot",
                                          "UIBuddyEquipSlot",
                                          "UIBuddyPopup",
                                          "UISkinSlot",
                                          "UISkinPopup",
                                          "UIBuddyInfoPopup",
                                          "UIBuddyGetPopup",
                                          "UISlotMachineSlot",
                                          "UISlotMachinePopup",
                                          "SinglePlaySlotMachineResultSlot",
                                          "UISinglePlaySlotMachineResultPopup",
                                          "UISinglePlayPausePopup",
                                          "UISinglePlayStatPopup",
                                          "SinglePlayUnitSelectSlot",
                                          "UISinglePlayUnitSelect",
                                          "UIItemIndicator",
                                          "UISinglePlayCheatPopup"};
        for (const std::string& name : RunScreenFixture::Templates())
            names.push_back(name);
        return names;
    }

    // Account state.
    static void Hold(CurrencyType type, std::int64_t amount) {
        Player().Currency()->AddOrUpdate(
            PlayerCurrencyDataRecord{amount, type, 100 + static_cast<int>(type), 77});
    }
    // An owned buddy of that table id, record id 1000 + table id.
    static void OwnBuddy(int dataId, int level, int breakthroughStep = 1) {
        Player().Buddy()->AddOrUpdate(
            PlayerBuddyDataRecord{breakthroughStep, dataId, 1000 + dataId, level, 77});
    }
    // Opened buddy slots holding these record ids (0: empty) and the worn skin's record id.
    static void Equip(const std::vector<std::int64_t>& slots, std::int64_t skinBuddyId = 0) {
        PlayerGearEquipDataRecord equip;
        equip.EquipBuddyIds = slots;
        equip.SkinBuddyId = skinBuddyId;
        equip.PlayerId = 77;
        Player().Gear()->UpdateGearEquip(equip);
    }
    static const BuddyData& BuddyRow(int id) {
        const BuddyData* row = DataManager::Instance()->Buddy().GetByDataId(id);
        EXPECT_NE(row, nullptr) << "buddy " << id;
        return *row;
    }

    std::shared_ptr<BuddyRunControl> buddyControl_;
    std::shared_ptr<RecordingLobby> lobby_;
};

}  // namespace tqv::test
