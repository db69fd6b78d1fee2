/*
 * Runs a small state machine over named clips. Play, whether called directly or through a trigger,
 * a bool, a skeleton's entry state or a finished clip, records the state and points clip_ and
 * playhead_ at its clip. Update feeds scaled time to Advance, where the playhead reports due
 * events to Fire and the clip's end to a callback that may play the next state. clip_ points into
 * clips_, so whatever changes that vector has to look it up again.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <array>

#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Time.h"

namespace platform {

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Remember(played_, [&](PlayedState& entry) {
        entry.state = state;
        entry.layer = layer;
        entry.normalizedTime = normalizedTime;
    });
    // A state without a clip is recorded in the history only; the clip that was running carries on
    // and current_ keeps its name.
    const Clip* clip = FindClip(state);
    if (!clip)
        return;
    current_ = state;
    clip_ = clip;
    // The playhead takes seconds: normalizedTime 0.25 of a 2-second clip starts it at 0.5.
    playhead_.Start(clip->duration, clip->loop, normalizedTime * clip->duration);
}

std::optional<Animator::PlayedState> Animator::LastPlayed() const {
    if (played_.empty())
        return std::nullopt;
    return played_.back();
}

void Animator::SetTrigger(const std::string& name) {
    Remember(triggerHistory_, [&name](std::string& entry) { entry = name; });
    auto to = triggerStates_.find(name);
    if (to == triggerStates_.end()) {
        // With no state to lead to, the trigger stays set until ResetTrigger, so callers can read
        // it through IsTriggerSet.
        triggers_[name] = true;
        return;
    }
    triggers_[name] = false;
    Play(to->second);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_[name] = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    // A bool not set before counts as false, so a first SetBool to false is no change and plays
    // nothing.
    const bool changed = it == bools_.end() ? value : it->second != value;
    bools_[name] = value;
    auto states = boolStates_.find(name);
    if (!changed || states == boolStates_.end())
        return;
    const BoolStates& s = states->second;
    // Any other running state, such as a one-shot attack, is not interrupted; NextState looks at
    // the bool when that clip ends.
    if (current_.empty() || current_ == s.whenTrue || current_ == s.whenFalse)
        Play(value ? s.whenTrue : s.whenFalse);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::AddClip(Clip clip) {
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // The name is copied because it has to outlive the change to clips_. If the running state's
    // own clip is replaced, clip_ then refers to the new one, while the playhead is not restarted.
    const std::string running = current_;
    auto it =
        std::find_if(clips_.begin(), clips_.end(), [&clip](const Clip& c) { return c.state == clip.state; });
    if (it != clips_.end())
        *it = std::move(clip);
    else
        clips_.push_back(std::move(clip));
    // The vector may have moved its clips.
    clip_ = running.empty() ? nullptr : FindClip(running);
    if (!clip_) {
        current_.clear();
        playhead_.Stop();
    }
}

void Animator::AddTriggerTransition(const std::string& trigger, const std::string& state) {
    triggerStates_[trigger] = state;
}

void Animator::AddBoolStates(const std::string& name, const std::string& whenTrue,
                             const std::string& whenFalse) {
    boolStates_[name] = {whenTrue, whenFalse};
}

void Animator::UseSkeleton(const SkeletonData& data) {
    for (const SkeletonAnimationData& a : data.Animations())
        AddClip({a.name, a.duration, a.loop, a.next, a.events});
    const SkeletonAnimatorData& setup = data.AnimatorData();
    for (const auto& [trigger, state] : setup.triggers)
        AddTriggerTransition(trigger, state);
    for (const auto& [name, states] : setup.bools)
        AddBoolStates(name, states.whenTrue, states.whenFalse);
    // The entry state comes last because Play can only start a clip that has already been added.
    if (!setup.entry.empty())
        Play(setup.entry);
}

// A state that is one of a bool's two gives way to the one of the bool's value (attack, then run
// while moving).
std::string Animator::NextState(const std::string& next) const {
    // Bools are tried in name order, and the first whose pair contains the state decides. With a
    // pair run/idle and the bool false, a clip whose next is run goes on to idle.
    for (const auto& [name, states] : boolStates_)
        if (next == states.whenTrue || next == states.whenFalse)
            return GetBool(name) ? states.whenTrue : states.whenFalse;
    return next;
}

const Animator::Clip* Animator::FindClip(const std::string& state) const {
    for (const Clip& clip : clips_)
        if (clip.state == state)
            return &clip;
    return nullptr;
}

void Animator::Fire(const std::string& eventName) {
    if (onEvent)
        onEvent(eventName);
    // A receiver may change the object's components; walk a snapshot of the receivers (on the
    // stack for the usual few).
    constexpr std::size_t kInPlace = 8;
    // The snapshot is taken after onEvent has run, so it reflects component changes made there.
    // The first eight receivers go into the array and further ones into the vector, which keeps
    // component order.
    std::array<AnimationEventReceiver*, kInPlace> inPlace{};
    std::vector<AnimationEventReceiver*> more;
    std::size_t count = 0;
    for (const auto& component : gameObject().Components()) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get());
        if (!receiver || !component->IsAlive())
            continue;
        if (count < kInPlace)
            inPlace[count] = receiver;
        else
            more.push_back(receiver);
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i)
        (i < kInPlace ? inPlace[i] : more[i - kInPlace])->OnAnimationEvent(eventName);
}

void Animator::Advance(float dt) {
    if (!clip_)
        return;
    playhead_.Advance(
        dt, clip_->events, [this](const std::string& eventName) { Fire(eventName); },
        [this] {
            // A looping clip stays in its state, and a one-shot clip without a next state is left
            // as the current one.
            if (!clip_->loop && !clip_->next.empty())
                Play(NextState(clip_->next));
        });
}

void Animator::Update() {
    Advance(Time::DeltaTime() * speed);
}

// A full history drops its oldest entry and reuses its storage for the new one, so a steady
// history allocates nothing.
template <typename Entry, typename Assign>
void Animator::Remember(std::vector<Entry>& list, Assign&& assign) const {
    // At least one entry is kept, so list.back() below is valid even when historyLimit is 0.
    const std::size_t limit = std::max<std::size_t>(historyLimit, 1);
    // Matters only after historyLimit has been lowered: with 70 entries and a limit of 64, the 6
    // oldest go.
    if (list.size() > limit)
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - limit));
    if (list.size() == limit)
        std::rotate(list.begin(), list.begin() + 1, list.end());
    else
        list.emplace_back();
    // After a rotation the last entry still holds the oldest record's contents, so assign must
    // overwrite every field.
    assign(list.back());
}

}  // namespace platform
