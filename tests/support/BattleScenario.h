#pragma once
// A whole battle run on the shipped tables, asset groups and every game piece's content, headless:
// the client fixture with a logged-in account (buddies equipped), the battle scene, recording
// in-run screens bound through ScreenLinks, and a driver that picks the offered skills and closes
// the box screens so an automatic player keeps playing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/AI1.h"
#include "battle/Buddy.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle_run/RunFixture.h"
#include "framework/GameSettings.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "screens/GameContent.h"

namespace tqv::test {

class BattleScenario : public AccountFixture {
public:
    static constexpr int kBuddySlots = 4;
    static constexpr int kFireballSkillId = 1;

    void SetUp() override {
        ResetAll();
        const std::filesystem::path shipped = std::filesystem::path(TQV_SOURCE_DIR) / "content/assets";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
            if (!entry.is_regular_file())
                continue;
            const std::string relative = std::filesystem::relative(entry.path(), shipped).generic_string();
            // The client fixture writes its own built-in and template groups; the run's screens
            // are recording doubles.
            if (relative == "groups/BuiltIn.json" || relative.rfind("groups/Template", 0) == 0)
                continue;
            WriteFile(relative, ReadShipped("content/assets/" + relative));
        }
        WriteFile("groups/BuiltIn_Camera.json", R"({"label": "BuiltIn", "assets": [
            {"name": "CameraViewSetting_SinglePlay", "type": "CameraViewSettingSO", "file": "settings/CameraViewSetting_SinglePlay.json"}]})");
        SetUpClient(kBaseUrl, {"UIParent", "UIWarning", "UIDecisionPopup"}, &RegisterGameContent);
        StartAccount();
        LogInRunAccount();
        if (HasFatalFailure())
            return;
        EquipBuddies();
        screens_.BindAll();
        platform::SceneManager::Register("TQVMainScene", [](platform::Scene&) {});
        GameSettings::AutoPlay = true;
        LoadGroup("Skeleton");
    }

    void TearDown() override {
        GameSettings::AutoPlay = false;
        ScreenLinks::Reset();
        AccountFixture::TearDown();
    }

    void TestBody() override {}

    // Loads the battle scene of that mode and chapter with the engine's random source seeded, and
    // steps until the run plays; the player cannot die. None when the run never plays.
    PlayManager* Start(const std::string& mode, int chapter, std::uint64_t seed) {
        platform::Random::Engine().Seed(seed);
        RunFixture::SelectRun(mode, chapter);
        AssetManager::Instance().LoadScene("SingleModeScene");
        const bool playing = platform::Engine::RunUntil(
            [] {
                PlayManager* manager = PlayManager::Live();
                return manager && manager->state == PlayManager::STATE::Play && manager->myPlayer;
            },
            600);
        if (!playing)
            return nullptr;
        PlayManager* manager = PlayManager::Live();
        manager->myPlayer->SetUndeadMode(true);
        // The account wears no gear, so the character starts with the fireball as its base attack.
        if (!manager->myPlayer->basePlayerSkill)
            manager->myPlayer->basePlayerSkill = manager->myPlayer->CreatePlayerSkill(kFireballSkillId);
        return manager;
    }

    // One frame of dt, then what a player would press: the first offered skill, the box closed.
    void Step(float dt) {
        platform::Engine::Step(dt);
        PlayManager* manager = PlayManager::Live();
        if (!manager || !manager->myPlayer)
            return;
        if (manager->state == PlayManager::STATE::SelectSkill && screens_.buttons.open) {
            if (!screens_.offered.empty() && screens_.offered.front())
                manager->myPlayer->OnSelectedSkills(*screens_.offered.front());
            screens_.offered.clear();
            manager->SelectSkill();
        }
        screens_.slotMachine.open = false;
        screens_.slotResult.open = false;
    }

    // Scene objects of every loaded scene by name, with how many of them are inactive (pooled
    // objects are parked inactive).
    struct Census {
        std::map<std::string, std::pair<int, int>> byName;
        int total = 0;
        int inactive = 0;
    };
    static Census TakeCensus() {
        Census census;
        for (platform::Scene* scene : platform::SceneManager::LoadedScenes())
            for (platform::GameObject* root : scene->RootObjects())
                Count(root->transform(), census);
        return census;
    }

    FakeRunScreens screens_;

private:
    static void Count(const platform::Transform& at, Census& census) {
        const platform::GameObject& object = at.gameObject();
        auto& entry = census.byName[object.Name()];
        ++entry.first;
        ++census.total;
        if (!object.ActiveSelf()) {
            ++entry.second;
            ++census.inactive;
        }
        for (int i = 0; i < at.ChildCount(); ++i)
            Count(*at.GetChild(i), census);
    }

    static void EquipBuddies() {
        tqv::MyPlayer& account = MyPlayer::Instance();
        PlayerGearEquipDataRecord equip;
        equip.Id = 1;
        equip.PlayerId = 77;
        for (int slot = 1; slot <= kBuddySlots; ++slot) {
            PlayerBuddyDataRecord buddy;
            buddy.Id = 900 + slot;
            buddy.DataId = slot;
            buddy.Level = 1;
            buddy.PlayerId = 77;
            account.Buddy()->AddOrUpdate(buddy);
            equip.EquipBuddyIds.push_back(buddy.Id);
        }
        account.Gear()->UpdateGearEquip(equip);
    }
};

}  // namespace tqv::test
