#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_QUEST_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Login, 1) \
    X(GearEnhance, 2) \
    X(Patrol, 3) \
    X(PatrolImmediately, 4) \
    X(ActionPointGet, 5) \
    X(DailyStoreBuy, 6) \
    X(GachaPoolOpen, 7) \
    X(DailyChallengePlayCount, 9) \
    X(MainChapterPlayCount, 10) \
    X(DailyEventPlayCount, 11) \
    X(ChallengeChapterClear, 12) \
    X(BossMonsterKill, 13) \
    X(MonsterKill, 14) \
    X(GearGradeUp, 15) \
    X(EquipGearLevel, 16) \
    X(AccountLevel, 17) \
    X(GearLevel, 18) \
    X(Evolve, 19) \
    X(GearGradeEliteGet, 20) \
    X(GearGradeEpicGet, 21) \
    X(GearGradeLegendGet, 22) \
    X(UseDiamond, 23) \
    X(PatrolGoldGet, 24) \
    X(GearGet, 25)
// clang-format on

TQV_DECLARE_ENUM(QuestType, TQV_QUEST_TYPE_MEMBERS)

}  // namespace tqv
