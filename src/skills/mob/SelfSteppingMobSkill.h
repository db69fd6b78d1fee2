#pragma once
// Base of the mob skills whose hazards move themselves, run their own end and return themselves
// to the pool under their class name. The skill keeps the hazards it made that have not returned
// yet; a returning hazard leaves the list at that moment, so the skill never touches a hazard the
// pool has handed to another skill.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "skills/mob/SinglePlayMobSkillKind.h"

namespace tqv {

template <typename Hazard>
class SelfSteppingMobSkill : public SinglePlayMobSkillKind {
public:
    // Ends every hazard of the list that has not ended yet, then empties the list.
    void ClearProc() override {
        const std::vector<Hazard*> made = std::move(hazards_);
        hazards_.clear();
        for (Hazard* hazard : made)
            if (hazard && !hazard->IsDestroyed())
                hazard->Destroy();
    }

    // A hazard going back to the pool.
    void Forget(Hazard* hazard) { std::erase(hazards_, hazard); }

    const std::vector<Hazard*>& Hazards() const { return hazards_; }

    int count = 3;
    float limitTime = 2;
    float delay = 0.2f;
    float damage = 10;

protected:
    // A hazard from the pool under its class name, listed; none (logged) without a template.
    Hazard* Make() {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", Hazard::kPoolKey);
        Hazard* hazard = object ? object->GetComponent<Hazard>() : nullptr;
        if (!hazard) {
            Log::Error("no mob hazard template", Hazard::kPoolKey);
            if (object)
                ObjectPoolManager::Instance().Return(Hazard::kPoolKey, object);
            return nullptr;
        }
        std::erase(hazards_, hazard);
        hazards_.push_back(hazard);
        return hazard;
    }

    bool HasLiveHazards() const override { return !hazards_.empty(); }

private:
    std::vector<Hazard*> hazards_;
};

}  // namespace tqv
