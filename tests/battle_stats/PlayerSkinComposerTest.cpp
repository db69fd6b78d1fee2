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

class PlayerSkinComposerTest : public BattleStatsFixture {
protected:
    // The skins of the character's skeleton data: the base body, a buddy's costume and two pieces.
    PlayerSkinComposerTest()
        : skins_{
              {"#full_skins/082",
               MakeSkin("#full_skins/082", {{"body", "body_082"}, {"head", "head_082"}, {"weapon", "fist"}})},
              {"#buddy_skins/07",
               MakeSkin("#buddy_skins/07",
                        {{"body", "body_b07"}, {"head", "head_b07"}, {"weapon", "staff_b07"}})},
              {"gear/Las", MakeSkin("gear/Las", {{"weapon", "las"}})},
              {"gear/Hat", MakeSkin("gear/Hat", {{"head", "hat"}, {"hair", "none"}})}} {}

    Attachments Compose(const std::vector<std::string>& names) const {
        return PlayerSkinComposer::ComposeSkin(&skins_.at(PlayerSkinComposer::SinglePlayDefaultSkinName),
                                               names,
                                               [this](const std::string& name) -> const platform::Skin* {
                                                   const auto found = skins_.find(name);
                                                   return found == skins_.end() ? nullptr : &found->second;
                                               })
            .Attachments();
    }

    std::map<std::string, platform::Skin> skins_;
};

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
        {"a piece named before the costume still wins",
         {"gear/Hat", "#buddy_skins/07"},
         {{"body", "body_b07"}, {"hair", "none"}, {"head", "hat"}, {"weapon", "staff_b07"}}},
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

}  // namespace
}  // namespace tqv::test
