#pragma once
// Every packet class exchanged with the game server, by family, and every record they carry.
#include "packets/CheatReplyPackets/CheatAccountLevelProductResetResult.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResult.h"
#include "packets/CheatReplyPackets/CheatAccountSetEnergyResult.h"
#include "packets/CheatReplyPackets/CheatAccountSetLevelResult.h"
#include "packets/CheatReplyPackets/CheatChapterClearResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAllZeroResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopFreeDiaTimeResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopRenewResult.h"
#include "packets/CheatReplyPackets/CheatEvolveAtDataResult.h"
#include "packets/CheatReplyPackets/CheatEvolveClearResult.h"
#include "packets/CheatReplyPackets/CheatGearAddResult.h"
#include "packets/CheatReplyPackets/CheatGearDeleteResult.h"
#include "packets/CheatReplyPackets/CheatImmediatelyPatrolResetResult.h"
#include "packets/CheatReplyPackets/CheatLoginDaysResult.h"
#include "packets/CheatReplyPackets/CheatMailResult.h"
#include "packets/CheatReplyPackets/CheatMailRewardResult.h"
#include "packets/CheatReplyPackets/CheatNoticeMailResult.h"
#include "packets/CheatReplyPackets/CheatPatrolTimeResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestDayAddResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestModuleResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestPointResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductExpiredDayResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductRewardDayResult.h"
#include "packets/CheatReplyPackets/CheatQuestTypeValueResult.h"
#include "packets/CheatRequestPackets/CheatAccountLevelProduct.h"
#include "packets/CheatRequestPackets/CheatAccountLevelProductReset.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "packets/CheatRequestPackets/CheatAccountSetExp.h"
#include "packets/CheatRequestPackets/CheatAccountSetLevel.h"
#include "packets/CheatRequestPackets/CheatChapterClear.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"
#include "packets/CheatRequestPackets/CheatCurrencyAllZero.h"
#include "packets/CheatRequestPackets/CheatDailyShopFreeDiaTime.h"
#include "packets/CheatRequestPackets/CheatDailyShopRenew.h"
#include "packets/CheatRequestPackets/CheatEvolveAtData.h"
#include "packets/CheatRequestPackets/CheatEvolveClear.h"
#include "packets/CheatRequestPackets/CheatGearAdd.h"
#include "packets/CheatRequestPackets/CheatGearDelete.h"
#include "packets/CheatRequestPackets/CheatImmediatelyPatrolReset.h"
#include "packets/CheatRequestPackets/CheatLoginDays.h"
#include "packets/CheatRequestPackets/CheatMail.h"
#include "packets/CheatRequestPackets/CheatMailReward.h"
#include "packets/CheatRequestPackets/CheatNoticeMail.h"
#include "packets/CheatRequestPackets/CheatPatrolTime.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestDayAdd.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestModule.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestPoint.h"
#include "packets/CheatRequestPackets/CheatPeriodProduct.h"
#include "packets/CheatRequestPackets/CheatPeriodProductExpiredDay.h"
#include "packets/CheatRequestPackets/CheatPeriodProductRewardDay.h"
#include "packets/CheatRequestPackets/CheatQuestTypeValue.h"
#include "packets/ReplyPackets/AgreeTermsResult.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/ReplyPackets/EnergyPurchaseByAdvertisementResult.h"
#include "packets/ReplyPackets/EnergyPurchaseByDiamondResult.h"
#include "packets/ReplyPackets/GachaByKeyResult.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/GachaResult.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameRevivalByStoneResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/NameChangeResult.h"
#include "packets/ReplyPackets/PeriodPointQuestModuleRewardResult.h"
#include "packets/ReplyPackets/PeriodPointQuestPointRewardResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardFreeResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardNormalResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardPremiumResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelUpRewardResult.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"
#include "packets/ReplyPackets/PlayerAttendancePointRewardResult.h"
#include "packets/ReplyPackets/PlayerAttendanceRewardResult.h"
#include "packets/ReplyPackets/PlayerBuddyBreakthroughResult.h"
#include "packets/ReplyPackets/PlayerBuddyEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddySwapResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnlockResult.h"
#include "packets/ReplyPackets/PlayerChapterFirstRewardResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerDailyShopBuyResult.h"
#include "packets/ReplyPackets/PlayerDailyShopFreeDiaResult.h"
#include "packets/ReplyPackets/PlayerEnergyRefreshResult.h"
#include "packets/ReplyPackets/PlayerEvolveResult.h"
#include "packets/ReplyPackets/PlayerGearEquipRefreshResult.h"
#include "packets/ReplyPackets/PlayerGearEquipResult.h"
#include "packets/ReplyPackets/PlayerGearGradeDownResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpResult.h"
#include "packets/ReplyPackets/PlayerGearLevelDownResult.h"
#include "packets/ReplyPackets/PlayerGearLevelUpResult.h"
#include "packets/ReplyPackets/PlayerGearUnequipResult.h"
#include "packets/ReplyPackets/PlayerMailReadResult.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "packets/ReplyPackets/PlayerMailRewardResult.h"
#include "packets/ReplyPackets/PlayerPatrolCheckResult.h"
#include "packets/ReplyPackets/PlayerPatrolGetResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopBuyResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopFreeResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyByAdResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyResult.h"
#include "packets/ReplyPackets/PlayerPeriodPointQuestOpenResult.h"
#include "packets/ReplyPackets/PlayerPeriodProductDailyRewardResult.h"
#include "packets/ReplyPackets/PlayerTutorialResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestPointRewardResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "packets/RequestPackets/AgreeTerms.h"
#include "packets/RequestPackets/DataVersion.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/EnergyPurchaseByDiamond.h"
#include "packets/RequestPackets/Gacha.h"
#include "packets/RequestPackets/GachaByKey.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/GachaTen.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameRevivalByStone.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/NameChange.h"
#include "packets/RequestPackets/PeriodPointQuestModuleReward.h"
#include "packets/RequestPackets/PeriodPointQuestPointReward.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardFree.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardNormal.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardPremium.h"
#include "packets/RequestPackets/PlayerAccountLevelUpReward.h"
#include "packets/RequestPackets/PlayerAchievementComplete.h"
#include "packets/RequestPackets/PlayerAttendancePointReward.h"
#include "packets/RequestPackets/PlayerAttendanceReward.h"
#include "packets/RequestPackets/PlayerBuddyBreakthrough.h"
#include "packets/RequestPackets/PlayerBuddyEquip.h"
#include "packets/RequestPackets/PlayerBuddyLevelUp.h"
#include "packets/RequestPackets/PlayerBuddyLevelUpAvailable.h"
#include "packets/RequestPackets/PlayerBuddySkinEquip.h"
#include "packets/RequestPackets/PlayerBuddySkinUnequip.h"
#include "packets/RequestPackets/PlayerBuddySwap.h"
#include "packets/RequestPackets/PlayerBuddyUnequip.h"
#include "packets/RequestPackets/PlayerBuddyUnlock.h"
#include "packets/RequestPackets/PlayerChapterFirstReward.h"
#include "packets/RequestPackets/PlayerDailyQuestComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestPointReward.h"
#include "packets/RequestPackets/PlayerDailyShopBuy.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "packets/RequestPackets/PlayerEnergyRefresh.h"
#include "packets/RequestPackets/PlayerEvolve.h"
#include "packets/RequestPackets/PlayerGearEquip.h"
#include "packets/RequestPackets/PlayerGearEquipRefresh.h"
#include "packets/RequestPackets/PlayerGearGradeDown.h"
#include "packets/RequestPackets/PlayerGearGradeUp.h"
#include "packets/RequestPackets/PlayerGearGradeUpAvailable.h"
#include "packets/RequestPackets/PlayerGearLevelDown.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "packets/RequestPackets/PlayerGearLevelUpPossible.h"
#include "packets/RequestPackets/PlayerGearUnequip.h"
#include "packets/RequestPackets/PlayerMailRead.h"
#include "packets/RequestPackets/PlayerMailRefresh.h"
#include "packets/RequestPackets/PlayerMailReward.h"
#include "packets/RequestPackets/PlayerPatrolCheck.h"
#include "packets/RequestPackets/PlayerPatrolGet.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopBuy.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopFree.h"
#include "packets/RequestPackets/PlayerPatrolImmediately.h"
#include "packets/RequestPackets/PlayerPatrolImmediatelyByAd.h"
#include "packets/RequestPackets/PlayerPeriodPointQuestOpen.h"
#include "packets/RequestPackets/PlayerPeriodProductDailyReward.h"
#include "packets/RequestPackets/PlayerTutorial.h"
#include "packets/RequestPackets/PlayerWeeklyQuestComplete.h"
#include "packets/RequestPackets/PlayerWeeklyQuestPointReward.h"
#include "packets/RequestPackets/Token.h"
#include "packets/TypeList.h"
#include "packets/records/DailyShopProduct.h"
#include "packets/records/MailContent.h"
#include "packets/records/NoticeMailContent.h"
#include "packets/records/PingPlayerSpec.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "packets/records/PlayerBuddyDataRecord.h"
#include "packets/records/PlayerClearFieldDataRecord.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/PlayerEvoloveDataRecord.h"
#include "packets/records/PlayerFlagDataRecord.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "packets/records/PlayerGearEquipDataRecord.h"
#include "packets/records/PlayerMailDataRecord.h"
#include "packets/records/PlayerPatrolDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"
#include "packets/records/PlayerSpec.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"
#include "packets/records/RewardDataRecord.h"
#include "packets/records/RewardInformation.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv {

// 63 requests.
using RequestPacketTypes =
    TypeList<RequestPackets::DataVersion, RequestPackets::Login, RequestPackets::AgreeTerms,
             RequestPackets::Token, RequestPackets::Ping, RequestPackets::GameStart, RequestPackets::GameEnd,
             RequestPackets::GameRevivalByStone, RequestPackets::EnergyPurchaseByAdvertisement,
             RequestPackets::EnergyPurchaseByDiamond, RequestPackets::PlayerEnergyRefresh,
             RequestPackets::PlayerGearEquip, RequestPackets::PlayerGearUnequip,
             RequestPackets::PlayerGearEquipRefresh, RequestPackets::PlayerGearLevelUp,
             RequestPackets::PlayerGearLevelUpPossible, RequestPackets::PlayerGearLevelDown,
             RequestPackets::PlayerGearGradeUp, RequestPackets::PlayerGearGradeUpAvailable,
             RequestPackets::PlayerGearGradeDown, RequestPackets::PlayerBuddyUnlock,
             RequestPackets::PlayerBuddyLevelUp, RequestPackets::PlayerBuddyLevelUpAvailable,
             RequestPackets::PlayerBuddyBreakthrough, RequestPackets::PlayerBuddyEquip,
             RequestPackets::PlayerBuddyUnequip, RequestPackets::PlayerBuddySwap,
             RequestPackets::PlayerBuddySkinEquip, RequestPackets::PlayerBuddySkinUnequip,
             RequestPackets::PlayerEvolve, RequestPackets::Gacha, RequestPackets::GachaTen,
             RequestPackets::GachaByKey, RequestPackets::GachaFree, RequestPackets::PlayerDailyShopBuy,
             RequestPackets::PlayerDailyShopFreeDia, RequestPackets::PlayerPatrolGoldShopBuy,
             RequestPackets::PlayerPatrolGoldShopFree, RequestPackets::PlayerPatrolCheck,
             RequestPackets::PlayerPatrolGet, RequestPackets::PlayerPatrolImmediately,
             RequestPackets::PlayerPatrolImmediatelyByAd, RequestPackets::PlayerDailyQuestComplete,
             RequestPackets::PlayerDailyQuestPointReward, RequestPackets::PlayerWeeklyQuestComplete,
             RequestPackets::PlayerWeeklyQuestPointReward, RequestPackets::PlayerPeriodPointQuestOpen,
             RequestPackets::PeriodPointQuestModuleReward, RequestPackets::PeriodPointQuestPointReward,
             RequestPackets::PlayerAchievementComplete, RequestPackets::PlayerAttendanceReward,
             RequestPackets::PlayerAttendancePointReward, RequestPackets::PlayerMailRefresh,
             RequestPackets::PlayerMailRead, RequestPackets::PlayerMailReward,
             RequestPackets::PlayerChapterFirstReward, RequestPackets::PlayerAccountLevelUpReward,
             RequestPackets::PlayerAccountLevelRewardFree, RequestPackets::PlayerAccountLevelRewardNormal,
             RequestPackets::PlayerAccountLevelRewardPremium, RequestPackets::PlayerPeriodProductDailyReward,
             RequestPackets::PlayerTutorial, RequestPackets::NameChange>;

// 61 replies.
using ReplyPacketTypes = TypeList<
    ReplyPackets::DataVersionResult, ReplyPackets::LoginResult, ReplyPackets::AgreeTermsResult,
    ReplyPackets::TokenResult, ReplyPackets::PingResult, ReplyPackets::GameStartResult,
    ReplyPackets::GameEndResult, ReplyPackets::GameRevivalByStoneResult,
    ReplyPackets::EnergyPurchaseByAdvertisementResult, ReplyPackets::EnergyPurchaseByDiamondResult,
    ReplyPackets::PlayerEnergyRefreshResult, ReplyPackets::PlayerGearEquipResult,
    ReplyPackets::PlayerGearUnequipResult, ReplyPackets::PlayerGearEquipRefreshResult,
    ReplyPackets::PlayerGearLevelUpResult, ReplyPackets::PlayerGearLevelDownResult,
    ReplyPackets::PlayerGearGradeUpResult, ReplyPackets::PlayerGearGradeUpAvailableResult,
    ReplyPackets::PlayerGearGradeDownResult, ReplyPackets::PlayerBuddyUnlockResult,
    ReplyPackets::PlayerBuddyLevelUpResult, ReplyPackets::PlayerBuddyLevelUpAvailableResult,
    ReplyPackets::PlayerBuddyBreakthroughResult, ReplyPackets::PlayerBuddyEquipResult,
    ReplyPackets::PlayerBuddyUnequipResult, ReplyPackets::PlayerBuddySwapResult,
    ReplyPackets::PlayerBuddySkinEquipResult, ReplyPackets::PlayerBuddySkinUnequipResult,
    ReplyPackets::PlayerEvolveResult, ReplyPackets::GachaResult, ReplyPackets::GachaByKeyResult,
    ReplyPackets::GachaFreeResult, ReplyPackets::PlayerDailyShopBuyResult,
    ReplyPackets::PlayerDailyShopFreeDiaResult, ReplyPackets::PlayerPatrolGoldShopBuyResult,
    ReplyPackets::PlayerPatrolGoldShopFreeResult, ReplyPackets::PlayerPatrolCheckResult,
    ReplyPackets::PlayerPatrolGetResult, ReplyPackets::PlayerPatrolImmediatelyResult,
    ReplyPackets::PlayerPatrolImmediatelyByAdResult, ReplyPackets::PlayerDailyQuestCompleteResult,
    ReplyPackets::PlayerDailyQuestPointRewardResult, ReplyPackets::PlayerWeeklyQuestCompleteResult,
    ReplyPackets::PlayerWeeklyQuestPointRewardResult, ReplyPackets::PlayerPeriodPointQuestOpenResult,
    ReplyPackets::PeriodPointQuestModuleRewardResult, ReplyPackets::PeriodPointQuestPointRewardResult,
    ReplyPackets::PlayerAchievementCompleteResult, ReplyPackets::PlayerAttendanceRewardResult,
    ReplyPackets::PlayerAttendancePointRewardResult, ReplyPackets::PlayerMailRefreshResult,
    ReplyPackets::PlayerMailReadResult, ReplyPackets::PlayerMailRewardResult,
    ReplyPackets::PlayerChapterFirstRewardResult, ReplyPackets::PlayerAccountLevelUpRewardResult,
    ReplyPackets::PlayerAccountLevelRewardFreeResult, ReplyPackets::PlayerAccountLevelRewardNormalResult,
    ReplyPackets::PlayerAccountLevelRewardPremiumResult, ReplyPackets::PlayerPeriodProductDailyRewardResult,
    ReplyPackets::PlayerTutorialResult, ReplyPackets::NameChangeResult>;

// 27 developer commands; the server answers them only in development mode.
using CheatRequestPacketTypes =
    TypeList<CheatRequestPackets::CheatAccountLevelProduct,
             CheatRequestPackets::CheatAccountLevelProductReset, CheatRequestPackets::CheatAccountSetEnergy,
             CheatRequestPackets::CheatAccountSetExp, CheatRequestPackets::CheatAccountSetLevel,
             CheatRequestPackets::CheatChapterClear, CheatRequestPackets::CheatCurrencyAdd,
             CheatRequestPackets::CheatCurrencyAllZero, CheatRequestPackets::CheatDailyShopFreeDiaTime,
             CheatRequestPackets::CheatDailyShopRenew, CheatRequestPackets::CheatEvolveAtData,
             CheatRequestPackets::CheatEvolveClear, CheatRequestPackets::CheatGearAdd,
             CheatRequestPackets::CheatGearDelete, CheatRequestPackets::CheatImmediatelyPatrolReset,
             CheatRequestPackets::CheatLoginDays, CheatRequestPackets::CheatMail,
             CheatRequestPackets::CheatMailReward, CheatRequestPackets::CheatNoticeMail,
             CheatRequestPackets::CheatPatrolTime, CheatRequestPackets::CheatPeriodPointQuestDayAdd,
             CheatRequestPackets::CheatPeriodPointQuestModule,
             CheatRequestPackets::CheatPeriodPointQuestPoint, CheatRequestPackets::CheatPeriodProduct,
             CheatRequestPackets::CheatPeriodProductExpiredDay,
             CheatRequestPackets::CheatPeriodProductRewardDay, CheatRequestPackets::CheatQuestTypeValue>;

// 26 replies to developer commands.
using CheatReplyPacketTypes = TypeList<
    CheatReplyPackets::CheatAccountLevelProductResetResult, CheatReplyPackets::CheatAccountLevelProductResult,
    CheatReplyPackets::CheatAccountSetEnergyResult, CheatReplyPackets::CheatAccountSetLevelResult,
    CheatReplyPackets::CheatChapterClearResult, CheatReplyPackets::CheatCurrencyAddResult,
    CheatReplyPackets::CheatCurrencyAllZeroResult, CheatReplyPackets::CheatDailyShopFreeDiaTimeResult,
    CheatReplyPackets::CheatDailyShopRenewResult, CheatReplyPackets::CheatEvolveAtDataResult,
    CheatReplyPackets::CheatEvolveClearResult, CheatReplyPackets::CheatGearAddResult,
    CheatReplyPackets::CheatGearDeleteResult, CheatReplyPackets::CheatImmediatelyPatrolResetResult,
    CheatReplyPackets::CheatLoginDaysResult, CheatReplyPackets::CheatMailResult,
    CheatReplyPackets::CheatMailRewardResult, CheatReplyPackets::CheatNoticeMailResult,
    CheatReplyPackets::CheatPatrolTimeResult, CheatReplyPackets::CheatPeriodPointQuestDayAddResult,
    CheatReplyPackets::CheatPeriodPointQuestModuleResult, CheatReplyPackets::CheatPeriodPointQuestPointResult,
    CheatReplyPackets::CheatPeriodProductExpiredDayResult, CheatReplyPackets::CheatPeriodProductResult,
    CheatReplyPackets::CheatPeriodProductRewardDayResult, CheatReplyPackets::CheatQuestTypeValueResult>;

// 28 records and the small values inside them.
using PacketRecordTypes = TypeList<
    PlayerSpec, PingPlayerSpec, PlayerAccountLevelProductDataRecord, PlayerAchievementDataRecord,
    PlayerBuddyDataRecord, PlayerClearFieldDataRecord, PlayerCurrencyDataRecord, PlayerDailyInfoDataRecord,
    PlayerDailyQuestDataRecord, PlayerDailyShopDataRecord, PlayerEvoloveDataRecord, PlayerFlagDataRecord,
    PlayerGachaInformationDataRecord, PlayerGearDataRecord, PlayerGearEquipDataRecord, PlayerMailDataRecord,
    PlayerPatrolDataRecord, PlayerPeriodPointQuestDataRecord, PlayerPeriodPointQuestModuleDataRecord,
    PlayerPeriodProductDataRecord, PlayerRewardFlagDataRecord, PlayerWeeklyQuestDataRecord, RewardDataRecord,
    ValuableDropResultDataRecord, RewardInformation, MailContent, NoticeMailContent, DailyShopProduct>;

}  // namespace tqv
