#pragma once
// Animator state without drawing: records the states played (with layer and normalised start
// time), the triggers set and the bool parameters, so game code can drive it and tests can read it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

class Animator : public Component {
public:
    struct PlayedState {
        std::string state;
        int layer = -1;  // -1: any layer
        float normalizedTime = 0;
    };

    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    // The last state played; none before the first Play.
    std::optional<PlayedState> LastPlayed() const;
    const std::vector<PlayedState>& PlayedStates() const { return played_; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Whether the trigger is set and not reset since.
    bool IsTriggerSet(const std::string& name) const;
    // Every trigger set, in order, repeats included.
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory_; }

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    // False for a bool never set.
    bool GetBool(const std::string& name) const;

private:
    std::vector<PlayedState> played_;
    std::vector<std::string> triggerHistory_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace platform
