/*
 * Keeps a list of the living mobs that the trigger contacts report and damages the whole list once
 * per tick period. Contacts add and remove entries, while deaths are only booked in a second list,
 * which is emptied after the damage loop. Each entry carries the id of a die listener on its mob,
 * so an exit or the aura's end can unsubscribe it. The end of a life passes through the launcher,
 * which returns the aura to the pool.
 */
#include "skills/player/cooldown/FireAura.h"

#include <algorithm>

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/FireAuraLauncher.h"

namespace tqv {

void FireAura::Init(FireAuraLauncher* launcher) {
    launcher_ = launcher;
    owner = launcher ? launcher->owner : nullptr;
    if (!owner) {
        Destroy();
        return;
    }
    transform().SetPosition(owner->transform().Position());
    size = launcher->Range();
    transform().SetLocalScale({size, size, size});
    curTicTime = 0;
    ticTime = launcher->Duration();
    if (ticTime <= 0)
        Log::Error("FireAura: no tick period; the aura never hits", launcher->skillId);
    SetSkillLevelData(launcher->levelData);
}

void FireAura::Proc() {
    if (isDestroy || !owner)
        return;
    transform().SetPosition(owner->transform().Position());
    if (ticTime <= 0)
        return;
    // The first hit comes only after a full period, and the surplus carries over. With ticTime 0.5
    // and frames of 0.2 the count runs 0.2, 0.4, 0.6; the fourth call hits and leaves 0.1.
    if (curTicTime >= ticTime) {
        AttackByDamageAll();
        curTicTime -= ticTime;
    } else {
        curTicTime += platform::Time::DeltaTime();
    }
}

void FireAura::AttackByDamageAll() {
    static const std::string hitSound = kFireHitSound;
    // A hit may kill a mob, whose death books it in dieMobs; the list is read by index.
    for (std::size_t i = 0; i < moblsInRange.size(); ++i) {
        Mob* mob = moblsInRange[i].mob.Get();
        if (!mob)
            continue;
        if (mob->isDie) {
            if (DropsDeadMobsAtTick())
                dieMobs.push_back(moblsInRange[i].mob);
            continue;
        }
        if (!launcher_)
            continue;
        HitMob(*mob, *launcher_);
        SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    }
    CheckMobs();
}

void FireAura::CheckMobs() {
    // A mob booked twice does no harm, as the second pass finds no entry left to erase.
    for (const auto& dead : dieMobs) {
        const Mob* mob = dead.Get();
        std::erase_if(moblsInRange, [mob](const InRange& entry) { return entry.mob.Get() == mob; });
    }
    dieMobs.clear();
    std::erase_if(moblsInRange, [](const InRange& entry) { return !entry.mob.Get(); });
}

// Only books the mob, because the death may come from HitMob inside the tick's loop, where erasing
// an entry would shift the indexes.
void FireAura::RemoveInRange(Mob* mob) {
    if (Listed(mob))
        dieMobs.push_back(platform::Handle<Mob>(mob));
}

void FireAura::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = AnyMob(other);
    // The Listed test keeps one entry and one die listener per mob, even when contact begins
    // again.
    if (!mob || mob->isDie || Listed(mob))
        return;
    const int listener = mob->dieCallback.AddListener([this](Mob* dead) { RemoveInRange(dead); });
    moblsInRange.push_back({platform::Handle<Mob>(mob), listener});
}

void FireAura::OnCollideEnd(platform::Collider& other) {
    Mob* mob = AnyMob(other);
    if (!mob)
        return;
    const auto found = std::find_if(moblsInRange.begin(), moblsInRange.end(),
                                    [mob](const InRange& entry) { return entry.mob.Get() == mob; });
    if (found == moblsInRange.end())
        return;
    mob->dieCallback.RemoveListener(found->dieListener);
    moblsInRange.erase(found);
}

bool FireAura::Listed(const Mob* mob) const {
    return std::any_of(moblsInRange.begin(), moblsInRange.end(),
                       [mob](const InRange& entry) { return entry.mob.Get() == mob; });
}

// The die callbacks go with the list, so none reaches an aura back in the pool.
void FireAura::OnDestroyed() {
    // Handles whose mob no longer exists give null and need no unsubscribing.
    for (const InRange& entry : moblsInRange)
        if (Mob* mob = entry.mob.Get())
            mob->dieCallback.RemoveListener(entry.dieListener);
    moblsInRange.clear();
    dieMobs.clear();
    if (launcher_)
        launcher_->RemoveAura();
}

}  // namespace tqv
