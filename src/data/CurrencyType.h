#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_CURRENCY_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Gold, 1) \
    X(Diamond, 2) \
    X(PotentialStone, 3) \
    X(RevivalStone, 4) \
    X(ScrollWP, 5) \
    X(ScrollNeck, 6) \
    X(ScrollCosHat, 7) \
    X(ScrollCosTop, 8) \
    X(ScrollRing, 9) \
    X(ScrollCosBottoms, 10) \
    X(JokerWPElite, 11) \
    X(JokerWPEpic, 12) \
    X(JokerWPLegend, 13) \
    X(JokerNeckElite, 14) \
    X(JokerNeckEpic, 15) \
    X(JokerNeckLegend, 16) \
    X(JokerCosHatElite, 17) \
    X(JokerCosHatEpic, 18) \
    X(JokerCosHatLegend, 19) \
    X(JokerCosTopElite, 20) \
    X(JokerCosTopEpic, 21) \
    X(JokerCosTopLegend, 22) \
    X(JokerRingElite, 23) \
    X(JokerRingEpic, 24) \
    X(JokerRingLegend, 25) \
    X(JokerCosBottomsElite, 26) \
    X(JokerCosBottomsEpic, 27) \
    X(JokerCosBottomsLegend, 28) \
    X(GachaKeySilver, 29) \
    X(GachaKeyGold, 30)
// clang-format on

TQV_DECLARE_ENUM(CurrencyType, TQV_CURRENCY_TYPE_MEMBERS)

}  // namespace tqv
