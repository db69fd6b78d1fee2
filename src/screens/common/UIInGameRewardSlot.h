#pragma once
// The reward slot of the run result; it also marks the chapter's clear reward.
#include "screens/common/UIRewardSlot.h"

namespace tqv {

class UIInGameRewardSlot : public UIRewardSlot {
public:
    // Set in the template.
    platform::GameObject* goClearReward = nullptr;

    void Build(DataType dataType, int dataId, std::int64_t amount, bool isChapterReward) override;
};

}  // namespace tqv
