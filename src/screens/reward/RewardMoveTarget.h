#pragma once
// Where one kind of reward flies in the reward overlay and how many icons it makes. The counter it
// flies to lives in another screen (the account bar), so it is named by its name path and looked
// up when rewards are added.
#include <string>

#include "data/CurrencyType.h"
#include "data/DataType.h"
#include "platform/AnimationCurve.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace tqv {

struct RewardMoveTarget {
    DataType rewardType = DataType::None;
    // For rewardType Currency: the currency this target takes.
    CurrencyType crnType = CurrencyType::None;
    std::string targetPath;
    // Resolved from targetPath; reads none while the counter does not exist.
    platform::Handle<platform::GameObject> targetPos;
    // Blend factors over the scatter phase and over the flight.
    platform::AnimationCurve initCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    platform::AnimationCurve moveCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    // Icons per reward; 0 or less: the reward makes no icon.
    int count = 1;
    // Scatter distance around the start point.
    float range = 0;
};

}  // namespace tqv
