/*
 * Keeps a stack of factors per layer and, after each push, pop or reset, hands the engine the
 * product of the tops.
 */
#include "framework/TimeScale.h"

#include "base/ResetRegistry.h"
#include "platform/Time.h"

namespace tqv {

float TimeScale::CurrentScale() {
    float scale = 1;
    // Tops of 0.5 and 2 on two layers give 1; a top of 0 gives 0 whatever finite factors the
    // others hold.
    for (const auto& [layer, stack] : times_)
        if (!stack.empty())
            scale *= stack.back();
    return scale;
}

std::vector<float>& TimeScale::GetList(int layer) {
    // The index operator adds an empty stack for an unknown layer, so Pop finds it empty and
    // returns.
    return times_[layer];
}

void TimeScale::Push(int layer, float scale) {
    GetList(layer).push_back(scale);
    UpdateTimeScale();
}

void TimeScale::Pop(int layer) {
    auto& stack = GetList(layer);
    if (stack.empty())
        return;
    stack.pop_back();
    UpdateTimeScale();
}

void TimeScale::Reset() {
    for (auto& [layer, stack] : times_)
        stack.clear();
    UpdateTimeScale();
}

namespace {

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::TimeScale", &TimeScale::Reset};

}  // namespace

void TimeScale::UpdateTimeScale() {
    platform::Time::SetTimeScale(CurrentScale());
}

}  // namespace tqv
