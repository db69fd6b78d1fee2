#pragma once
// Our small skeletal model: skeleton data (bones, slots, skins with attachments, animations with
// duration and events) read from JSON, a skeleton instance with its skin and setup pose, and the
// animation component that plays animations and fires their events.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    struct Event {
        float time = 0;
        std::string name;
    };
    std::vector<Event> events;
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
    void CopySkin(const Skin& other);

private:
    std::string name_;
    std::map<std::string, std::string> attachments_;
};

class SkeletonData {
public:
    // Parses the JSON document; none (logged) when it is malformed.
    static std::shared_ptr<SkeletonData> FromJson(const std::string& name, const std::string& json);
    const std::string& Name() const { return name_; }
    const Skin* FindSkin(const std::string& name) const;
    const SkeletonAnimationData* FindAnimation(const std::string& name) const;
    const std::vector<std::string>& Slots() const { return slots_; }
    const std::vector<std::string>& Bones() const { return bones_; }

private:
    std::string name_;
    std::vector<std::string> bones_;
    std::vector<std::string> slots_;
    std::vector<Skin> skins_;
    std::vector<SkeletonAnimationData> animations_;
};

// A skeleton instance on an object: its data, current skin and slot attachments, the animation
// being played and its events.
class SkeletonAnimation : public Component {
public:
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }
    void SetSkin(const Skin& skin);
    void SetSkin(const std::string& skinName);
    const Skin* CurrentSkin() const;
    void SetAttachment(const std::string& slot, const std::string& attachment);
    void SetSlotsToSetupPose();
    // The current attachment of each slot.
    const std::map<std::string, std::string>& SlotAttachments() const { return slotAttachments_; }

    void SetAnimation(const std::string& name, bool loop);
    const std::string& CurrentAnimation() const { return current_; }
    std::function<void(const std::string& eventName)> onEvent;
    float timeScale = 1;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skin> skin_;
    std::map<std::string, std::string> slotAttachments_;
    std::string current_;
};

}  // namespace platform
