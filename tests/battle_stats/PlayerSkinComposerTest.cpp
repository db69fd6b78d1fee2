/*
 * Checks how a character's skin is put together from a base, a costume and gear pieces. The first
 * test composes skins held in memory and compares the slot maps; the others apply names to a
 * figure in the scene, without and then with the shipped skeleton data. Layers are laid over each
 * other slot by slot, so a later layer replaces only the slots it names and the order decides the
 * result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BattleStatsFixture.h"
#include "battle/PlayerSkinComposer.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"

namespace tqv::test {
namespace {

using Attachments = std::map<std::string, std::string>;

platform::Skin MakeSkin(const std::string& name, const Attachments& attachments) {
    platform::Skin skin(name);
    for (const auto& [slot, attachment] : attachments)
        skin.SetAttachment(slot, attachment);
    return skin;
}

// The stored order is part of the test data: the hat comes before the costume and the helm after
// the hat, so the cases can tell stored order from list order.
class PlayerSkinComposerTest : public BattleStatsFixture {
protected:
    // The skins of a skeleton's data in stored order: the base body, a costume and three pieces.
    PlayerSkinComposerTest()
        : skins_{
              MakeSkin("#full_skins/082", {{"body", "body_082"}, {"head", "head_082"}, {"weapon", "fist"}}),
              MakeSkin("gear/Hat", {{"head", "hat"}, {"hair", "none"}}),
              MakeSkin("#buddy_skins/07",
                       {{"body", "body_b07"}, {"head", "head_b07"}, {"weapon", "staff_b07"}}),
              MakeSkin("gear/Las", {{"weapon", "las"}}), MakeSkin("gear/Helm", {{"head", "helm"}})} {}

    // The base is passed as a pointer to the first stored skin, so the full body has to stay at
    // the front of skins_.
    Attachments Compose(const std::vector<std::string>& names) const {
        return PlayerSkinComposer::ComposeSkin(&skins_[0], skins_, names).Attachments();
    }

    std::vector<platform::Skin> skins_;
};

// For the names Helm and Hat, the hat is stored first and sets head and hair; the helm then
// replaces head, and hair stays "none". With Hat and the costume, the costume goes on first
// although it is stored later, so the hat keeps the head.
TEST_F(PlayerSkinComposerTest, SlotsTakeBaseThenCostumeThenPieces) {
    const struct {
        const char* name;
        std::vector<std::string> names;
        Attachments slots;
    } cases[] = {
        {"no names: the base skin", {}, {{"body", "body_082"}, {"head", "head_082"}, {"weapon", "fist"}}},
        {"costume then weapon",
         {"#buddy_skins/07", "gear/Las"},
         {{"body", "body_b07"}, {"head", "head_b07"}, {"weapon", "las"}}},
        {"a piece stored before the costume still wins",
         {"gear/Hat", "#buddy_skins/07"},
         {{"body", "body_b07"}, {"hair", "none"}, {"head", "hat"}, {"weapon", "staff_b07"}}},
        {"pieces go in stored order, not list order",
         {"gear/Helm", "gear/Hat"},
         {{"body", "body_082"}, {"hair", "none"}, {"head", "helm"}, {"weapon", "fist"}}},
        {"a name twice is laid once",
         {"gear/Las", "gear/Las"},
         {{"body", "body_082"}, {"head", "head_082"}, {"weapon", "las"}}},
        {"unknown names are ignored",
         {"gear/Missing", "#full_skins/999"},
         {{"body", "body_082"}, {"head", "head_082"}, {"weapon", "fist"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compose(c.names), c.slots) << c.name;
}

// No skeleton group is loaded here, so there is nothing to compose from. The calls also cover a
// skeleton on a child object, an empty name list and a null figure, and must leave the component
// untouched.
TEST_F(PlayerSkinComposerTest, WithoutTheSkeletonDataTheComponentStaysWithoutData) {
    platform::GameObject* figure = platform::GameObject::Create("Figure");
    auto* skeleton = platform::GameObject::Create("Skeleton", &figure->transform())
                         ->AddComponent<platform::SkeletonAnimation>();
    PlayerSkinComposer::ApplySkinOnSinglePlay(figure, {"gear/Las"});
    PlayerSkinComposer::ApplySkinOnSinglePlayScreen(figure, {});
    PlayerSkinComposer::ApplySkinOnSinglePlay(nullptr, {});
    EXPECT_EQ(skeleton->Data(), nullptr);
    EXPECT_EQ(skeleton->CurrentSkin(), nullptr);
}

TEST_F(PlayerSkinComposerTest, ShippedCharacterWearsTheBuddySkinAndTheWeapon) {
    ASSERT_TRUE(platform::AssetLoader::Open(std::string(TQV_SOURCE_DIR) + "/content/assets"));
    LoadGroup("Skeleton");
    platform::GameObject* figure = platform::GameObject::Create("Figure");
    auto* skeleton = figure->AddComponent<platform::SkeletonAnimation>();

    PlayerSkinComposer::ApplySkinOnSinglePlay(figure, {"buddy/ember", "gear/Las"});
    ASSERT_NE(skeleton->Data(), nullptr);
    const Attachments& slots = skeleton->SlotAttachments();
    EXPECT_EQ(slots.at("weapon"), "gear/Las");
    EXPECT_EQ(slots.at("hair"), "buddy/ember/hair");
    // The buddy skin changes the hair but leaves the body slot to the base.
    EXPECT_EQ(slots.at("body"), "full_skins/082/body");

    // An empty list starts again from the base: the hair returns to the base's own and the weapon
    // slot disappears, so nothing of the earlier skin may carry over.
    PlayerSkinComposer::ApplySkinOnSinglePlayScreen(figure, {});
    EXPECT_EQ(skeleton->SlotAttachments().at("hair"), "full_skins/082/hair");
    EXPECT_EQ(skeleton->SlotAttachments().count("weapon"), 0u);
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
}

}  // namespace
}  // namespace tqv::test
