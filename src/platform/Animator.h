#pragma once
// Animator state without drawing: records the states played (with layer and normalised start
// time), the triggers set and the bool parameters, so game code can drive it and tests can read it.
// States with a clip (a duration and timed events) run on the scaled frame time times `speed`: their
// events fire on timers, a state played once goes on to its next state, and triggers and bools can
// lead to states (set up by hand or from a skeleton's animator data). Events go to `onEvent` and to
// every AnimationEventReceiver component on the animator's object.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ClipPlayhead.h"
#include "platform/Component.h"

namespace platform {

class SkeletonData;

// A component that hears the animation events of the animator on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

class Animator : public Component {
public:
    struct PlayedState {
        std::string state;
        int layer = -1;  // -1: any layer
        float normalizedTime = 0;
    };

    struct Clip {
        std::string state;
        float duration = 0;
        bool loop = false;
        std::string next;  // the state after a clip played once; none: it holds its end
        std::vector<AnimationEventData> events;
    };

    // Starts the state's clip, when it has one, at normalizedTime of its duration.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    // The last state played; none before the first Play.
    std::optional<PlayedState> LastPlayed() const;
    // The last `historyLimit` states played, oldest first.
    const std::vector<PlayedState>& PlayedStates() const { return played_; }

    // Sets the trigger; a trigger that leads to a state plays it and is used up.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Whether the trigger is set and not reset (or used) since.
    bool IsTriggerSet(const std::string& name) const;
    // The last `historyLimit` triggers set, in order, repeats included.
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory_; }

    // A bool with states plays the state of its new value when it changes while the current state
    // is one of the two (or none).
    void SetBool(const std::string& name, bool value);
    // False for a bool never set.
    bool GetBool(const std::string& name) const;

    // Set-up. A clip replaces one of the same state; events are sorted here.
    void AddClip(Clip clip);
    void AddTriggerTransition(const std::string& trigger, const std::string& state);
    void AddBoolStates(const std::string& name, const std::string& whenTrue, const std::string& whenFalse);
    // Clips from the skeleton's animations and transitions from its animator data; enters its entry
    // state when it has one.
    void UseSkeleton(const SkeletonData& data);

    // The state whose clip runs; empty when none.
    const std::string& CurrentState() const { return current_; }
    float CurrentStateTime() const { return playhead_.Time(); }
    // Advances the running clip by dt seconds of animation time (Update calls it with the scaled
    // frame time times speed).
    void Advance(float dt);

    std::function<void(const std::string& eventName)> onEvent;
    float speed = 1;
    // How many played states and triggers are remembered (at least 1).
    std::size_t historyLimit = 64;

    void Update() override;

private:
    const Clip* FindClip(const std::string& state) const;
    std::string NextState(const std::string& next) const;
    void Fire(const std::string& eventName);
    template <typename Entry, typename Assign>
    void Remember(std::vector<Entry>& list, Assign&& assign) const;

    std::vector<PlayedState> played_;
    std::vector<std::string> triggerHistory_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::vector<Clip> clips_;
    std::map<std::string, std::string> triggerStates_;
    struct BoolStates {
        std::string whenTrue;
        std::string whenFalse;
    };
    std::map<std::string, BoolStates> boolStates_;
    std::string current_;
    const Clip* clip_ = nullptr;
    ClipPlayhead playhead_;
};

}  // namespace platform
