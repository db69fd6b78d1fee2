// Death handling, the drops of the run and the regeneration of pickups on the field. Every pickup
// comes from the "IngameRes" pool under its own name and goes back under that name.
#include <algorithm>
#include <cmath>
#include <string>

#include "account/ScreenLinks.h"
#include "battle/Item.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"

#include "battle/ChapterSequencer.h"
#include "battle/SinglePlayBox.h"
#include "battle/SinglePlayExp.h"
#include "battle/SinglePlayGold.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayMagnet.h"
#include "battle/SinglePlayPotion.h"
#include "battle/SinglePlayer.h"
#include "battle/links/IItemIndicator.h"
#include "battle/links/ISinglePlayTop.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/ConstKey.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace tqv {
namespace {

platform::Random& Dice() {
    return platform::Random::Engine();
}

// Removes the first match and keeps the order of the rest. A null or unlisted pointer changes
// nothing, so callers need not check membership first.
template <typename T>
void Erase(std::vector<T*>& list, const T* value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        list.erase(found);
}

// A pooled object's component; an object without it goes back to its pool.
template <typename T>
T* TakeFromPool(const std::string& poolName) {
    platform::GameObject* object = ObjectPoolManager::Instance().Get(AssetKey::IngameRes, poolName);
    // Null stands for both failures, no object in the pool or no matching component, and the
    // callers in this file then simply leave the pickup out.
    if (!object)
        return nullptr;
    if (T* component = object->GetComponent<T>())
        return component;
    Log::Error("PlayManager: pooled " + poolName + " has no component of its kind");
    ObjectPoolManager::Instance().Return(poolName, object);
    return nullptr;
}

// A unit vector about the up axis at a random whole angle in [0, 360) degrees.
platform::Vector3 RandomFlatDirection() {
    // Sine feeds x and cosine feeds z, so 0 degrees points along +z and 90 degrees along +x.
    const float angle = static_cast<float>(Dice().Range(0, 360)) * platform::kDeg2Rad;
    return {std::sin(angle), 0, std::cos(angle)};
}

}  // namespace

// Without a timeline (challenge mode) there are no events and the time stands at 0.
bool PlayManager::TimelineHasEvents() const {
    return chapterSequencer && !chapterSequencer->IsEmptyEvents();
}
float PlayManager::TimelineTime() const {
    return chapterSequencer ? chapterSequencer->CurrentTime() : 0;
}
void PlayManager::ClearReserveSpawnMob() {
    reserveSpawnMob.clear();
}

void PlayManager::DieDummy(Mob* singlePlayMob, bool isMakeRoot) {
    // The mob leaves the list and the count is renewed before the early return, so a removal with
    // isMakeRoot false still keeps both right while giving no score, drop or analytics event.
    Erase(singlePlayMobs, singlePlayMob);
    totalMobCnt = static_cast<int>(singlePlayMobs.size());
    if (!isMakeRoot || !singlePlayMob)
        return;

    SinglePlayer* unit = myPlayer;
    const platform::Vector3 position = singlePlayMob->transform().Position();
    if (singlePlayMob->mobType == "elite") {
        if (unit)
            unit->AddEliteKillScore(1);
        AnalyticsManager::Instance().LogEvent(AnalyticsKey::TutoPlay04KillElite);
        if (TimelineHasEvents())
            MakeBox(position);
    } else if (singlePlayMob->mobType == "boss") {
        // In challenge mode the run's frame sees that no boss is left and makes the next step.
        if (gameMode != GameMode::Challenge) {
            // Potion, magnet and box each land 1 unit from the boss in a direction of their own,
            // instead of all on its spot. Score and queue clearing below do not depend on the
            // timeline having events.
            if (TimelineHasEvents()) {
                MakePotion(position + RandomFlatDirection());
                MakeMagnet(position + RandomFlatDirection());
                MakeBox(position + RandomFlatDirection());
            }
            if (unit)
                unit->AddBossKillScore(1);
            // Spawns still waiting in the queue are dropped together with the boss.
            ClearReserveSpawnMob();
            AnalyticsManager::Instance().LogEvent(AnalyticsKey::TutoPlay07KillBoss);
        }
    } else {
        // The total is read before this kill is added; read afterwards, it would already include
        // the kill and the first one would go unnoticed.
        if (unit && unit->GetTotalKillScore() <= 0)
            AnalyticsManager::Instance().LogEvent(AnalyticsKey::TutoPlay01KillMob);
        if (unit)
            unit->AddNormalKillScore(1);
        // The roll is 0, 1 or 2, so one normal kill in three leaves an orb on average.
        if (Dice().Range(0, 3) == 0)
            MakeExp(singlePlayMob);
    }
    if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>(); top && unit)
        top->SetKillScore(unit->GetTotalKillScore());
}

void PlayManager::MakeExp(Mob* singlePlayMob) {
    // The base of 20 becomes 200 for a medium orb and 600 for a large one.
    if (singlePlayMob)
        MakeExp(20, singlePlayMob->transform().Position(), true);
}

void PlayManager::MakeExp(int exp, const platform::Vector3& position, bool canOther) {
    auto* orb = TakeFromPool<SinglePlayExp>(SinglePlayExp::PoolName);
    if (!orb)
        return;
    SinglePlayExp::ExpType type = SinglePlayExp::ExpType::Small;
    if (canOther) {
        // The roll runs from 0 to 99: 0 gives a large orb, 1 to 10 a medium one, and the other 89
        // values a small one. On average this multiplies exp by 0.89 + 1 + 0.3 = 2.19. With
        // canOther false the orb stays small and exp is unchanged.
        const int a = Dice().Range(0, 100);
        if (a == 0) {
            type = SinglePlayExp::ExpType::Large;
            exp *= 30;
        } else if (a <= 10) {
            type = SinglePlayExp::ExpType::Medium;
            exp *= 10;
        }
    }
    // The manager is set before Init so that it is already in place while Init runs.
    orb->playManager = this;
    orb->Init(exp, position, type);
    singlePlayExps.push_back(orb);
}

void PlayManager::MakeRandomExp(const platform::Vector3& center, float inRange, float outRange, int exp,
                                int count) {
    for (int i = 0; i < count; ++i) {
        // The distance is drawn evenly between the two ranges, so orbs lie denser near the inner
        // edge. For a center at x 2 and z 3, a distance of 4 at 90 degrees gives x 6 and z 3; the
        // height is 0.5 whatever the center's height.
        const float d = Dice().Range(inRange, outRange);
        const float a = Dice().Range(0.0f, 360.0f) * platform::kDeg2Rad;
        MakeExp(exp, {center.x + d * std::sin(a), 0.5f, center.z + d * std::cos(a)}, false);
    }
}

void PlayManager::MakeGold(const platform::Vector3& pos, float time) {
    auto* gold = TakeFromPool<SinglePlayGold>(SinglePlayGold::PoolName);
    if (!gold)
        return;
    Items.push_back(gold);
    const int a = Dice().Range(0, 100);
    using GoldType = SinglePlayGold::GoldType;
    GoldType type = GoldType::Small;
    // The time bands shift the odds toward larger gold. Below 300 it is 70% small and 30% medium;
    // from 300 to below 600 it is 45% small, 45% medium and 10% large; from 600 on it is 70%
    // medium and 30% large.
    if (time < 300)
        type = a <= 69 ? GoldType::Small : GoldType::Medium;
    else if (time < 600)
        type = a <= 44 ? GoldType::Small : (a <= 89 ? GoldType::Medium : GoldType::Large);
    else
        type = a <= 69 ? GoldType::Medium : GoldType::Large;
    // The type's numeric value is the index, so the order of GoldType and of these amounts must be
    // changed together.
    constexpr int kAmounts[] = {100, 500, 1000};
    gold->playManager = this;
    gold->Init(pos, type, kAmounts[static_cast<int>(type)]);
}

namespace {

// A pickup with its indicator at the screen edge; the indicator is left out when it cannot be had.
template <typename Kind>
Item* MakeIndicatedPickup(PlayManager& manager, const platform::Vector3& pos, const char* spriteName) {
    auto* item = TakeFromPool<Kind>(Kind::PoolName);
    if (!item)
        return nullptr;
    manager.Items.push_back(item);
    item->playManager = &manager;
    IItemIndicator* indicator = nullptr;
    if (platform::GameObject* object = ObjectPoolManager::Instance().Get(
            AssetKey::TemplateKey, "UIItemIndicator", manager.damageCanvas)) {
        indicator = object->GetComponent<IItemIndicator>();
        if (indicator)
            indicator->Init(manager.damageCanvas, &item->transform(),
                            AssetManager::Instance().GetSpriteAssetInAtlas(spriteName, AssetKey::IngameRes));
        else
            ObjectPoolManager::Instance().Return("UIItemIndicator", object);
    }
    // The indicator is null when its object or component was missing, so the Init of each kind
    // used here has to accept null.
    item->Init(indicator, pos);
    return item;
}

}  // namespace

void PlayManager::MakeBox(const platform::Vector3& pos) {
    MakeIndicatedPickup<SinglePlayBox>(*this, pos, "box_01");
}

void PlayManager::MakePotion(const platform::Vector3& pos) {
    MakeIndicatedPickup<SinglePlayPotion>(*this, pos, "potion_01");
}

void PlayManager::MakeMagnet(const platform::Vector3& pos) {
    MakeIndicatedPickup<SinglePlayMagnet>(*this, pos, "magnet_01");
}

void PlayManager::SpawnItem() {
    const int a = Dice().Range(0, 100);
    // One roll settles the kind. Values up to and including SpawnRateGoldBox give a gold box, the
    // next SpawnRateMagnet values a magnet, and the rest a potion.
    if (a > ConstKey::SpawnRateGoldBox) {
        const float x = Dice().Range(-10.0f, 10.0f);
        const float z = Dice().Range(-10.0f, 10.0f);
        if (a - ConstKey::SpawnRateGoldBox > ConstKey::SpawnRateMagnet)
            MakePotion({x, 0.5f, z});
        else
            MakeMagnet({x, 0.5f, z});
        return;
    }
    auto* box = TakeFromPool<SinglePlayGoldBox>(SinglePlayGoldBox::PoolName);
    if (!box)
        return;
    const float x = Dice().Range(-10.0f, 10.0f);
    const float z = Dice().Range(-10.0f, 10.0f);
    box->playManager = this;
    box->Init(TimelineTime(), {x, 0.5f, z});
    goldBoxs.push_back(box);
}

void PlayManager::RemoveItem(Item* item) {
    // This only takes the item off the list; nothing goes back to a pool here.
    Erase(Items, item);
}

void PlayManager::RemoveExp(SinglePlayExp* exp) {
    if (!exp)
        return;
    Erase(singlePlayExps, exp);
    // The return happens even if the orb was not in the list, so call this once per orb taken from
    // the pool.
    ObjectPoolManager::Instance().Return(SinglePlayExp::PoolName, &exp->gameObject());
    if (goExpGuide && goExpGuide->ActiveSelf())
        goExpGuide->SetActive(false);
}

void PlayManager::RemoveGoldBox(SinglePlayGoldBox* goldBox) {
    if (!goldBox)
        return;
    // The gold's odds follow the box's makeTime, not the moment it is removed.
    MakeGold(goldBox->transform().Position(), goldBox->makeTime);
    Erase(goldBoxs, goldBox);
}

void PlayManager::MagnetAllExps(SinglePlayer* target) {
    // The loop walks the live list, so SetTarget must not add or remove orbs while it runs.
    for (SinglePlayExp* orb : singlePlayExps)
        orb->SetTarget(target);
}

}  // namespace tqv
