#pragma once
// Our small skeletal model: skeleton data (bones, slots, skins with attachments, animations with
// duration and events) read from JSON, a skeleton instance with its skin and setup pose, and the
// animation component that plays animations and fires their events.
//
// The JSON document:
//   {"skeleton": "human_m",
//    "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
//    "slots": [{"name": "body", "bone": "body", "attachment": "body_0"}],
//    "skins": [{"name": "default", "attachments": {"body": "body_0"}}],
//    "animations": [{"name": "attack", "duration": 0.5, "loop": false, "next": "idle",
//                    "events": [{"time": 0.25, "name": "PlayEffect"}]}],
//    "animator": {"entry": "idle", "triggers": {"isAtk": "attack"},
//                 "bools": {"isMove": {"true": "run", "false": "idle"}}}}
// "skins" and "animations" keep their stored order; "animator" is optional and sets up an
// Animator (Animator::UseSkeleton).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ClipPlayhead.h"
#include "platform/Component.h"

namespace platform {

class TextAsset;

struct SkeletonAnimationData {
    using Event = AnimationEventData;
    std::string name;
    float duration = 0;
    std::vector<Event> events;  // sorted by time
    // How an animator plays it: looping, or once and then the state `next` (none: hold the end).
    bool loop = false;
    std::string next;
};

struct SkeletonSlotData {
    std::string name;
    std::string bone;
    std::string attachment;  // setup attachment; empty: none
};

// The animator set-up a skeleton document may carry.
struct SkeletonAnimatorData {
    std::string entry;
    std::map<std::string, std::string> triggers;  // trigger -> state
    struct BoolStates {
        std::string whenTrue;
        std::string whenFalse;
    };
    std::map<std::string, BoolStates> bools;
};

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    // slot name -> attachment name
    void SetAttachment(const std::string& slot, const std::string& attachment);
    const std::string* GetAttachment(const std::string& slot) const;
    const std::map<std::string, std::string>& Attachments() const { return attachments_; }
    // Lays the other skin's attachments over this one.
    void AddSkin(const Skin& other);
    // This skin's attachments become exactly the other's (the name stays).
    void CopySkin(const Skin& other);

private:
    std::string name_;
    std::map<std::string, std::string> attachments_;
};

class SkeletonData {
public:
    // Parses the JSON document; none (logged) when it is malformed.
    static std::shared_ptr<SkeletonData> FromJson(const std::string& name, const std::string& json);
    // The data of a text asset, parsed once per asset text and then shared; none when malformed
    // (logged once).
    static std::shared_ptr<const SkeletonData> FromAsset(const TextAsset& asset);
    // Forgets the parsed assets.
    static void ClearCache();

    const std::string& Name() const { return name_; }
    const Skin* FindSkin(const std::string& name) const;
    const SkeletonAnimationData* FindAnimation(const std::string& name) const;
    const std::vector<std::string>& Slots() const { return slots_; }
    const std::vector<std::string>& Bones() const { return bones_; }
    // The slot's index in Slots(); -1 when the skeleton has no such slot.
    int FindSlotIndex(const std::string& slot) const;
    const std::vector<SkeletonSlotData>& SlotData() const { return slotData_; }
    // In stored order.
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<SkeletonAnimationData>& Animations() const { return animations_; }
    const SkeletonAnimatorData& AnimatorData() const { return animator_; }

private:
    std::string name_;
    std::vector<std::string> bones_;
    std::vector<std::string> slots_;
    std::vector<SkeletonSlotData> slotData_;
    std::vector<Skin> skins_;
    std::vector<SkeletonAnimationData> animations_;
    SkeletonAnimatorData animator_;
};

// A skeleton instance on an object: its data, current skin and slot attachments, the animation
// being played and its events. It reads and writes nothing but its own state.
class SkeletonAnimation : public Component {
public:
    // Forgets the skin, the attachments and the animation; with data, the slots take their setup
    // attachments.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }
    // Wears the skin: its attachments go on their slots (unknown slots skipped).
    void SetSkin(const Skin& skin);
    // The data's skin of that name; an unknown name is logged and changes nothing.
    void SetSkin(const std::string& skinName);
    const Skin* CurrentSkin() const;
    // An empty attachment empties the slot; a slot the skeleton lacks is logged and skipped.
    void SetAttachment(const std::string& slot, const std::string& attachment);
    // Every slot shows its skin's attachment, or its setup attachment when the skin has none.
    void SetSlotsToSetupPose();
    // The current attachment of each slot that shows one.
    const std::map<std::string, std::string>& SlotAttachments() const { return slotAttachments_; }

    // Starts the animation from its beginning; an unknown name is logged and changes nothing.
    void SetAnimation(const std::string& name, bool loop);
    const std::string& CurrentAnimation() const { return current_; }
    bool IsPlaying() const { return playhead_.Playing(); }
    float AnimationTime() const { return playhead_.Time(); }
    // Advances the animation by dt seconds of animation time (Update calls it with the scaled
    // frame time times timeScale).
    void Advance(float dt);
    std::function<void(const std::string& eventName)> onEvent;
    // At the end of every pass (each loop of a looping animation; once for the others).
    std::function<void(const std::string& animation)> onComplete;
    float timeScale = 1;

    void Update() override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skin> skin_;
    std::map<std::string, std::string> slotAttachments_;
    std::string current_;
    const SkeletonAnimationData* animation_ = nullptr;
    ClipPlayhead playhead_;
};

}  // namespace platform
