/*
 * Checks the shipped skeletons against the shipped tables, so that a skin, buddy or mob named in a
 * table has the skeleton data it needs. Names are read from the table XML as plain text, while
 * skeletons come through AssetManager, whose Skeleton group the fixture loads before each test.
 * The last test plays one mob through to its death event.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "framework/AssetManager.h"
#include "platform/Animator.h"
#include "platform/AssetLoader.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/Skeleton.h"
#include "platform/TextAsset.h"
#include "support/EngineFixture.h"

namespace tqv {
namespace {

// The distinct values of one field of a shipped table.
std::set<std::string> TableValues(const std::string& table, const std::string& field) {
    // A file that cannot be opened gives an empty set and no error, so callers check the size of
    // what they get.
    std::ifstream in(platform::Paths::ContentRoot() / "tables" / (table + ".xml"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string document = text.str();
    std::set<std::string> values;
    // Matches the element in its plain form, with no attributes and no nested tags.
    const std::regex element("<" + field + ">([^<]*)</" + field + ">");
    for (std::sregex_iterator it(document.begin(), document.end(), element), end; it != end; ++it)
        values.insert((*it)[1]);
    return values;
}

class SkeletonContentTest : public test::EngineFixture {
protected:
    SkeletonContentTest() : EngineFixture("skeleton") {}
    void SetUp() override {
        ResetAll();
        // The assets are opened before the group is loaded, and the group must be loaded before
        // Data can find a skeleton. A failure here keeps the test body from running.
        ASSERT_TRUE(platform::AssetLoader::Open((platform::Paths::ContentRoot() / "assets").string()));
        LoadGroup("Skeleton");
    }
    void TearDown() override { ResetAll(); }

    static std::shared_ptr<const platform::SkeletonData> Data(const std::string& skeletonName) {
        auto* asset = AssetManager::Instance().GetAsset<platform::TextAsset>("Skeleton",
                                                                             skeletonName + "_SkeletonData");
        return asset ? platform::SkeletonData::FromAsset(*asset) : nullptr;
    }

    // Idle, run and walk, an attack with its event, hit and die; the attack reached by "isAtk".
    static void ExpectUnitAnimations(const platform::SkeletonData& data) {
        for (const char* name : {"idle", "run", "walk", "attack", "hit", "die"})
            EXPECT_TRUE(data.FindAnimation(name)) << data.Name() << " " << name;
        const auto* attack = data.FindAnimation("attack");
        // Guards the uses of the pointer below. ASSERT leaves just this helper, so the calling
        // test goes on with its other checks.
        ASSERT_TRUE(attack);
        ASSERT_EQ(attack->events.size(), 1u) << data.Name();
        EXPECT_EQ(attack->events[0].name, "PlayEffect");
        EXPECT_EQ(data.AnimatorData().triggers.at("isAtk"), "attack");
        EXPECT_EQ(data.AnimatorData().triggers.at("isDie"), "die");
    }
};

TEST_F(SkeletonContentTest, PlayerSkeletonHasTheDefaultSkinsAndEverySkinTheTablesName) {
    auto data = Data("human_m");
    ASSERT_TRUE(data);
    ExpectUnitAnimations(*data);
    ASSERT_TRUE(data->FindAnimation("attack2"));
    EXPECT_EQ(data->AnimatorData().triggers.at("isAtk2"), "attack2");
    for (const char* trigger : {"isRevival", "isIdle"})
        EXPECT_TRUE(data->AnimatorData().triggers.count(trigger)) << trigger;
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(data->FindAnimation("etc_" + std::to_string(i)));

    std::set<std::string> skins = {"#full_skins/082"};
    // Gathers the skins of gear, buddies and players into one set, so a skin named by several
    // tables is checked once.
    for (const auto& set : {TableValues("GearGradeData", "SkinPath"), TableValues("BuddyData", "SkinName"),
                            TableValues("PlayerData", "SkinName")})
        skins.insert(set.begin(), set.end());
    // Keeps the loop below from passing with next to nothing to check when a table yields no
    // names.
    EXPECT_GT(skins.size(), 30u);
    for (const std::string& skin : skins) {
        const platform::Skin* found = data->FindSkin(skin);
        ASSERT_TRUE(found) << skin;
        // A skin can exist by name and still have nothing attached to it.
        EXPECT_FALSE(found->Attachments().empty()) << skin;
    }

    // A composed look: the base skin, then a weapon on top.
    platform::Skin look("newSkin");
    look.CopySkin(*data->FindSkin("#full_skins/082"));
    // Added after the copy, so the weapon slot shows gear/Namalie while a slot such as top keeps
    // the base skin's attachment.
    look.AddSkin(*data->FindSkin("gear/Namalie"));
    auto* skeleton =
        platform::GameObject::Create("Skeleton_human_m_001")->AddComponent<platform::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    skeleton->SetSkin(look);
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->SlotAttachments().at("weapon"), "gear/Namalie");
    EXPECT_EQ(skeleton->SlotAttachments().at("top"), "full_skins/082/top");
}

TEST_F(SkeletonContentTest, EveryBuddyAndMobHasItsSkeleton) {
    // The loops below would pass without checking anything if these sets were empty, so the sizes
    // are asserted first.
    ASSERT_EQ(TableValues("BuddyData", "SkelName").size(), 6u);
    ASSERT_GT(TableValues("MobData", "TemplateKey").size(), 10u);
    for (const std::string& name : TableValues("BuddyData", "SkelName")) {
        SCOPED_TRACE(name);
        auto data = Data(name);
        ASSERT_TRUE(data);
        ExpectUnitAnimations(*data);
    }
    for (const std::string& key : TableValues("MobData", "TemplateKey")) {
        SCOPED_TRACE(key);
        auto data = Data(key);
        ASSERT_TRUE(data);
        ExpectUnitAnimations(*data);
        // The death animation sends the mob back to its pool at its end.
        ASSERT_EQ(data->FindAnimation("die")->events.size(), 1u);
        EXPECT_EQ(data->FindAnimation("die")->events[0].name, "Destroy");
    }
}

TEST_F(SkeletonContentTest, ShippedMobSkeletonDrivesAnAnimatorToItsDestroyEvent) {
    auto data = Data("Mob_Slime");
    ASSERT_TRUE(data);
    auto* animator = platform::GameObject::Create("Mob_Slime")->AddComponent<platform::Animator>();
    animator->UseSkeleton(*data);
    std::vector<std::string> events;
    animator->onEvent = [&events](const std::string& e) { events.push_back(e); };
    // Moving first shows that the death trigger is also taken from the run state, not just from
    // idle.
    animator->SetBool("isMove", true);
    EXPECT_EQ(animator->CurrentState(), "run");
    animator->SetTrigger("isDie");
    // Waits for the first event; the limit of 120 makes the test fail, instead of waiting on, if
    // the skeleton fires none.
    EXPECT_TRUE(platform::Engine::RunUntil([&events] { return !events.empty(); }, 120));
    EXPECT_EQ(events, std::vector<std::string>{"Destroy"});
}

}  // namespace
}  // namespace tqv
