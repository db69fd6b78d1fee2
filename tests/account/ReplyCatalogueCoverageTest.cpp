#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "account/ReplyPacketHandler.h"
#include "packets/PacketRegistry.h"

namespace tqv::test {
namespace {

// Meta-game replies handled by nothing on purpose yet: their handlers come with the screens that
// send their requests, and until then the caller's callback is all that reads them.
constexpr std::string_view kMetaGameReplies[] = {
    "GachaByKeyResult",
    "GachaFreeResult",
    "GachaResult",
    "PeriodPointQuestModuleRewardResult",
    "PeriodPointQuestPointRewardResult",
    "PlayerAccountLevelRewardFreeResult",
    "PlayerAccountLevelRewardNormalResult",
    "PlayerAccountLevelRewardPremiumResult",
    "PlayerAchievementCompleteResult",
    "PlayerAttendancePointRewardResult",
    "PlayerAttendanceRewardResult",
    "PlayerBuddyBreakthroughResult",
    "PlayerBuddyEquipResult",
    "PlayerBuddyLevelUpAvailableResult",
    "PlayerBuddyLevelUpResult",
    "PlayerBuddySkinEquipResult",
    "PlayerBuddySkinUnequipResult",
    "PlayerBuddySwapResult",
    "PlayerBuddyUnequipResult",
    "PlayerBuddyUnlockResult",
    "PlayerChapterFirstRewardResult",
    "PlayerDailyQuestCompleteResult",
    "PlayerDailyQuestPointRewardResult",
    "PlayerDailyShopBuyResult",
    "PlayerDailyShopFreeDiaResult",
    "PlayerEvolveResult",
    "PlayerGearEquipRefreshResult",
    "PlayerGearEquipResult",
    "PlayerGearGradeDownResult",
    "PlayerGearGradeUpAvailableResult",
    "PlayerGearGradeUpResult",
    "PlayerGearLevelDownResult",
    "PlayerGearLevelUpResult",
    "PlayerGearUnequipResult",
    "PlayerMailReadResult",
    "PlayerMailRefreshResult",
    "PlayerMailRewardResult",
    "PlayerPatrolCheckResult",
    "PlayerPatrolGetResult",
    "PlayerPatrolGoldShopBuyResult",
    "PlayerPatrolGoldShopFreeResult",
    "PlayerPatrolImmediatelyByAdResult",
    "PlayerPatrolImmediatelyResult",
    "PlayerPeriodPointQuestOpenResult",
    "PlayerPeriodProductDailyRewardResult",
    "PlayerWeeklyQuestCompleteResult",
    "PlayerWeeklyQuestPointRewardResult",
};

std::multiset<std::string_view> HandledByNothingYet() {
    std::multiset<std::string_view> names(std::begin(kMetaGameReplies), std::end(kMetaGameReplies));
    return names;
}

TEST(ReplyCatalogueCoverageTest, EveryReplyClassHasAHandlerOrIsListedAsHandledByNothingYet) {
    const ReplyHandlerTable handlers = ReplyPacketHandler::AccountHandlers();
    const std::multiset<std::string_view> unhandled = HandledByNothingYet();
    int replies = 0;
    for (const PacketTypeInfo& packet : PacketRegistry::All()) {
        if (!packet.IsReply())
            continue;
        ++replies;
        const bool handled = handlers.Find(packet.name) != nullptr;
        const bool listed = unhandled.contains(packet.name);
        EXPECT_TRUE(handled || listed) << packet.name << " has no handler and is not listed";
        EXPECT_FALSE(handled && listed) << packet.name << " has a handler: take it off the list";
    }
    EXPECT_GT(replies, 0);
}

TEST(ReplyCatalogueCoverageTest, TheListNamesEachCatalogueReplyOnce) {
    const std::multiset<std::string_view> unhandled = HandledByNothingYet();
    for (const std::string_view name : unhandled) {
        const PacketTypeInfo* packet = PacketRegistry::FindByName(name);
        EXPECT_TRUE(packet && packet->IsReply()) << name << " is no reply class of the catalogue";
        EXPECT_EQ(unhandled.count(name), 1u) << name;
    }
}

}  // namespace
}  // namespace tqv::test
