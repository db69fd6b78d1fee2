#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_GEAR_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Las, 1) \
    X(Seriad, 2) \
    X(Namalie, 3) \
    X(Wyin, 4) \
    X(Karte, 5) \
    X(Quyi, 6) \
    X(Neck1, 7) \
    X(Neck2, 8) \
    X(Neck3, 9) \
    X(Neck4, 10) \
    X(Neck5, 11) \
    X(CosTop1, 12) \
    X(CosTop2, 13) \
    X(CosTop3, 14) \
    X(CosTop4, 15) \
    X(CosTop5, 16) \
    X(Ring1, 17) \
    X(Ring2, 18) \
    X(Ring3, 19) \
    X(Ring4, 20) \
    X(Ring5, 21) \
    X(CosHat1, 22) \
    X(CosHat2, 23) \
    X(CosHat3, 24) \
    X(CosHat4, 25) \
    X(CosHat5, 26) \
    X(CosBottoms1, 27) \
    X(CosBottoms2, 28) \
    X(CosBottoms3, 29) \
    X(CosBottoms4, 30) \
    X(CosBottoms5, 31)
// clang-format on

TQV_DECLARE_ENUM(GearType, TQV_GEAR_TYPE_MEMBERS)

}  // namespace tqv
