#pragma once
// Base of the mob skills that step their own hazards: a live list stepped once per frame from
// Proc and a removal list that the same Proc empties into the pool at its end, so the live list
// never changes while it is walked. Hazards are taken and returned under the skill's pool key.
// The designer damage is a factor of the owner's damage, applied on every Init from the factor
// the template gave, so a pooled skill taken again by another mob is not scaled twice.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/Mob.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "skills/mob/SinglePlayMobSkillKind.h"

namespace tqv {

template <typename Hazard>
class ListKeepingMobSkill : public SinglePlayMobSkillKind {
public:
    void Init(Mob* newOwner) override {
        SinglePlayMobSkillKind::Init(newOwner);
        if (!damageFactor_)
            damageFactor_ = damage;
        damage = *damageFactor_ * (newOwner ? newOwner->GetDamage() : 0);
    }

    void Proc() override {
        for (std::size_t i = 0; i < live_.size(); ++i)
            if (Hazard* hazard = live_[i])
                hazard->Proc();
        Flush();
    }

    void ClearProc() override {
        for (std::size_t i = 0; i < live_.size(); ++i)
            if (Hazard* hazard = live_[i]; hazard && !hazard->IsDestroyed())
                hazard->Destroy();
        Flush();
    }

    // An ended hazard; it goes back to the pool at the end of the current step. A second report
    // of the same hazard is ignored.
    void Remove(Hazard* hazard) {
        if (hazard && std::ranges::find(removal_, hazard) == removal_.end())
            removal_.push_back(hazard);
    }

    const std::vector<Hazard*>& Live() const { return live_; }
    const std::string& Key() const { return key_; }

    float damage;

protected:
    ListKeepingMobSkill(std::string key, float defaultDamage) : damage(defaultDamage), key_(std::move(key)) {}

    // A hazard from the pool under the key; none (logged) without a template or its component.
    Hazard* Take(platform::Transform* parent = nullptr) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key_, parent);
        Hazard* hazard = object ? object->GetComponent<Hazard>() : nullptr;
        if (!hazard) {
            Log::Error("no mob hazard template", key_);
            if (object)
                ObjectPoolManager::Instance().Return(key_, object);
        }
        return hazard;
    }

    void AddLive(Hazard* hazard) {
        std::erase(live_, hazard);
        live_.push_back(hazard);
    }

    bool HasLiveHazards() const override { return !live_.empty(); }

    std::string key_;

private:
    void Flush() {
        for (Hazard* hazard : removal_) {
            if (!hazard)
                continue;
            const auto found = std::ranges::find(live_, hazard);
            if (found == live_.end())
                continue;
            live_.erase(found);
            ObjectPoolManager::Instance().Return(key_, &hazard->gameObject());
        }
        removal_.clear();
    }

    std::vector<Hazard*> live_;
    std::vector<Hazard*> removal_;
    std::optional<float> damageFactor_;
};

}  // namespace tqv
