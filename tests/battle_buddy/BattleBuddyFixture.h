/*
 * SetUp prepares tables, templates and asset groups in a scratch folder, after which a test calls
 * MakeRun, adds mobs with AddMob and advances time with Frames or Seconds. The doubles only count
 * or record their calls, so tests can check when a skill is triggered without running its effect.
 * The run and player pointers stay null until MakeRun has been called.
 */
#pragma once
// A clean engine with the shipped tables and the buddy's shipped asset groups, plus recording
// doubles of the buddy skills (under the skill rows' template keys) and of a mob skill, and a
// run made of plain scene objects: a play manager, the player's unit and mobs.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/BuddyContent.h"
#include "battle/BuddySkill.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayMobSkill.h"
#include "battle/SinglePlayer.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "platform/AssetLoader.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace tqv::test {

class RecordingBuddySkill : public BuddySkill {
public:
    void Active() override { ++actives; }
    void Proc() override { ++procs; }
    void ResetSkill() override { ++resets; }
    int actives = 0;
    int procs = 0;
    int resets = 0;
};

// Keeps the mobs in the order of the calls, repeats included, so a test can check both whom a
// cancel reached and how often. The pointers are not owned.
class RecordingMobSkill : public SinglePlayMobSkill {
public:
    void Cancle(Mob* mob) override { cancelled.push_back(mob); }
    std::vector<Mob*> cancelled;
};

class BattleBuddyFixture : public EngineFixture {
protected:
    static constexpr float kDt = 0.02f;
    static constexpr const char* kTestSkillTemplate = "TestMobSkill";

    BattleBuddyFixture() : EngineFixture("battle_buddy") {}

    void SetUp() override {
        ResetAll();
        // The tables come first because the loop below reads the buddy skill rows to learn which
        // template keys need a double.
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        RegisterBuddyContent();
        std::vector<std::string> doubles;
        for (const BuddySkillData& row : DataManager::Instance()->BuddySkill().All()) {
            // The double is attached to the root of whatever object is built from the row's key,
            // so the tests work with the keys of the shipped table instead of a copied list.
            platform::Templates::Register(row.TemplateKey, [](platform::GameObject& root) {
                root.AddComponent<RecordingBuddySkill>();
            });
            doubles.push_back(row.TemplateKey);
        }
        platform::Templates::Register(
            kTestSkillTemplate, [](platform::GameObject& root) { root.AddComponent<RecordingMobSkill>(); });
        doubles.push_back(kTestSkillTemplate);
        CopyShippedGroup("IngameRes_Buddy.json");
        CopyShippedGroup("Skeleton_Buddy.json");
        // The group files must all be in the scratch folder before the loader opens it. This one
        // lists the doubles under the label IngameRes, so the LoadGroup call for that label covers
        // them.
        WriteTemplateGroup("IngameRes_TestDoubles.json", "IngameRes", doubles);
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("IngameRes");
        LoadGroup("Skeleton");
    }

    void TearDown() override {
        // The engine is reset while the tables are still loaded, so nothing in the scene outlives
        // the data it refers to.
        ResetAll();
        DataManager::Reset();
    }

    static void Frames(int count) { platform::Engine::Run(count, kDt); }
    // Adding a half rounds to the nearest frame. 0.02 is not exact in binary, so plain truncation
    // could lose a frame: one second should give 50, not 49.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    // The lookup result is dereferenced unchecked, so the id must exist in the shipped table. The
    // same holds for SkillRow.
    static const BuddyData& BuddyRow(int id) { return *DataManager::Instance()->Buddy().GetByDataId(id); }
    static const BuddySkillData& SkillRow(int id) {
        return *DataManager::Instance()->BuddySkill().GetByDataId(id);
    }

    // A play manager, the player's unit at the origin and an empty mob list; their own frame
    // steps are off, so the buddies and skills under test are all that moves.
    void MakeRun() {
        auto* runObject = platform::GameObject::Create("PlayManager");
        run = runObject->AddComponent<PlayManager>();
        run->SetEnabled(false);
        auto* playerObject = platform::GameObject::Create("Player");
        player = playerObject->AddComponent<SinglePlayer>();
        player->SetEnabled(false);
        // The manager and the player refer to each other, so both links are set before a test can
        // use either.
        player->playManager = run;
        run->myPlayer = player;
    }

    // Needs MakeRun first, since the mob is linked to the run and appended to its list. A dead mob
    // goes into the list as well, which lets tests check that it is passed over.
    Mob* AddMob(const platform::Vector3& position, bool dead = false) {
        auto* mobObject = platform::GameObject::Create("SinglePlayMob");
        mobObject->transform().SetPosition(position);
        Mob* mob = mobObject->AddComponent<Mob>();
        mob->SetEnabled(false);
        mob->isDie = dead;
        mob->singlePlayManager = run;
        run->singlePlayMobs.push_back(mob);
        return mob;
    }

    PlayManager* run = nullptr;
    SinglePlayer* player = nullptr;

private:
    void CopyShippedGroup(const std::string& file) const {
        WriteFile("groups/" + file,
                  ReadFile(std::filesystem::path(TQV_SOURCE_DIR) / "content/assets/groups" / file));
    }
    // Builds the JSON by plain joining without escaping, so names and label must not contain
    // quotes or backslashes. The separator is written only once an entry exists, which keeps an
    // empty list valid.
    void WriteTemplateGroup(const std::string& file, const std::string& label,
                            const std::vector<std::string>& names) const {
        std::string assets;
        for (const std::string& name : names)
            assets += (assets.empty() ? "" : ", ") + std::string(R"({"name": ")") + name +
                      R"(", "type": "Template"})";
        WriteFile("groups/" + file, R"({"label": ")" + label + R"(", "assets": [)" + assets + "]}");
    }
};

}  // namespace tqv::test
