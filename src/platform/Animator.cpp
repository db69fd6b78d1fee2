#include "platform/Animator.h"

namespace platform {

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    played_.push_back({state, layer, normalizedTime});
}

std::optional<Animator::PlayedState> Animator::LastPlayed() const {
    if (played_.empty())
        return std::nullopt;
    return played_.back();
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    triggerHistory_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_[name] = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

}  // namespace platform
