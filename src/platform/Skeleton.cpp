#include "platform/Skeleton.h"

namespace platform {

void Skin::SetAttachment(const std::string& slot, const std::string& attachment) {
    attachments_[slot] = attachment;
}
const std::string* Skin::GetAttachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? nullptr : &it->second;
}
void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, attachment] : other.attachments_)
        attachments_[slot] = attachment;
}
void Skin::CopySkin(const Skin& other) {
    attachments_ = other.attachments_;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string&, const std::string&) {
    return nullptr;
}
const Skin* SkeletonData::FindSkin(const std::string&) const {
    return nullptr;
}
const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string&) const {
    return nullptr;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
}
void SkeletonAnimation::SetSkin(const Skin&) {}
void SkeletonAnimation::SetSkin(const std::string&) {}
const Skin* SkeletonAnimation::CurrentSkin() const {
    return skin_.get();
}
void SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& attachment) {
    slotAttachments_[slot] = attachment;
}
void SkeletonAnimation::SetSlotsToSetupPose() {}
void SkeletonAnimation::SetAnimation(const std::string& name, bool) {
    current_ = name;
}

}  // namespace platform
