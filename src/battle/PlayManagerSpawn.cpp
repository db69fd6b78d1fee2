// Spawning: the timeline's handler, the spawn queue, mob set-up, spawn points on the edge of the
// visible ground, the recycling of mobs left off screen, and challenge mode's boss steps.
//
// The queue: ordinary mobs wait in reserveSpawnMob and enter at the start of a frame, at most
// MaxSpawnMobCount - live of them, and none while a boss is on the field. Elites and bosses never
// wait. A boss clears the field of every other living mob and holds the timeline until it is gone.
#include <algorithm>
#include <cmath>

#include "account/ScreenLinks.h"
#include "battle/CameraViewController.h"
#include "battle/ChapterSequencer.h"
#include "battle/IngameMap.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/links/ISinglePlayTop.h"
#include "data/DataManager.h"
#include "framework/InGameAnalytics.h"
#include "framework/MobHp.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Camera.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace tqv {
namespace {

// Turns spawn orders into live mobs and keeps them around the moving view. Timeline orders arrive
// in ReserveMob, challenge steps call SpawnMob directly, and SpawnMob is where every mob is taken
// from the pool, set up and added to singlePlayMobs. The five screen points refreshed by
// SinglePlayer_OnMove are shared state: spawn positions and the visibility test both read them, so
// they must be projected once before the first spawn. _existBoss ties the rest together: SpawnMob
// sets it, DrainReservedSpawns and ChallengePlay wait on it, and WatchBosses clears it.
constexpr const char* kIngameRes = "IngameRes";
constexpr const char* kMobPool = "SinglePlayMob";
constexpr const char* kBossSpawnEffect = "bossspawn";
constexpr float kRayDistance = 100;

bool IsBoss(const Mob* mob) {
    return mob && mob->mobType == "boss";
}

// Scales a corner about the centre: rate 0 gives the centre itself, 1 the corner, and 1.1 a point
// ten percent further out.
platform::Vector3 Around(const platform::Vector3& center, float rangeRate, const platform::Vector3& point) {
    return center + (point - center) * rangeRate;
}

// A unit vector at a random whole angle about the up axis.
platform::Vector3 RandomFlatDirection() {
    const float degrees = static_cast<float>(platform::Random::Engine().Range(0, 360));
    return platform::Quaternion::AngleAxis(degrees, platform::Vector3::Up()) * platform::Vector3::Forward();
}

}  // namespace

void PlayManager::DrainReservedSpawns() {
    if (_existBoss)
        return;
    // Elites and bosses enter without regard to the limit, so room can be negative. It is tested
    // before the cast below, which would turn a negative number into a huge count.
    const int room = MaxSpawnMobCount - static_cast<int>(singlePlayMobs.size());
    if (room <= 0 || reserveSpawnMob.empty())
        return;
    // With a limit of 100, 97 mobs live and 10 waiting, the first 3 enter and the other 7 keep
    // their order for a later frame.
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(room), reserveSpawnMob.size());
    const std::vector<ReservedSpawn> batch(reserveSpawnMob.begin(), reserveSpawnMob.begin() + take);
    // The entries leave the queue before any of them spawns, so one whose mob cannot be made is
    // dropped and not tried again each frame.
    reserveSpawnMob.erase(reserveSpawnMob.begin(), reserveSpawnMob.begin() + take);
    // The position is drawn now and not when the mob was reserved, because the view may have moved
    // while it waited.
    for (const ReservedSpawn& entry : batch)
        SpawnMob(entry.mobId, entry.mobType, entry.hpRate, entry.atkRate,
                 GetRandomSpawnPosition(entry.spawnRange));
}

void PlayManager::ReserveMob(int mobId, const std::string& mobType, float spawnRange, float hpRate,
                             float atkRate) {
    if (mobType == "elite") {
        SpawnMob(mobId, mobType, hpRate, atkRate, GetRandomSpawnPosition(spawnRange));
        return;
    }
    // A boss ignores spawnRange and lands at the origin, under the effect that OnBossWarning
    // places there.
    if (mobType == "boss") {
        SpawnMob(mobId, mobType, hpRate, atkRate, {0, 0, 0});
        return;
    }
    reserveSpawnMob.push_back({mobId, mobType, spawnRange, hpRate, atkRate});
}

// The run-wide multiplier for health or attack, taken from the data row of the current mode. A
// missing row gives 1, which leaves the mob's own values as they are.
float PlayManager::GameRate(bool hp) const {
    if (gameMode == GameMode::Challenge)
        return curChallengeGameData ? (hp ? curChallengeGameData->HpRate : curChallengeGameData->AtkRate) : 1;
    return curGameData ? (hp ? curGameData->HpRate : curGameData->AttackRate) : 1;
}

void PlayManager::SpawnMob(int mobId, const std::string& mobType, float hpRate, float atkRate,
                           const platform::Vector3& spawnPos) {
    const DataManager* tables = DataManager::Instance();
    const MobData* row = tables ? tables->Mob().GetByDataId(mobId) : nullptr;
    // The row is looked up before the pool is touched, so an unknown id has nothing to give back.
    if (!row) {
        platform::EngineLog::Warning("PlayManager: NO MOB " + std::to_string(mobId));
        return;
    }
    platform::GameObject* object = ObjectPoolManager::Instance().Get(kIngameRes, kMobPool, &transform());
    Mob* mob = object ? object->GetComponent<Mob>() : nullptr;
    if (!mob) {
        platform::EngineLog::Error("PlayManager: NO SinglePlayMob TEMPLATE");
        if (object)
            ObjectPoolManager::Instance().Return(kMobPool, object);
        return;
    }
    object->transform().SetPosition(spawnPos);
    mob->mobType = mobType;
    mob->mobData = row;
    mob->singlePlayManager = this;
    // The run's rate and the order's rate multiply: a row with 1.5 and an order with 2 make a mob
    // with three times the health in its table.
    mob->Init(*row, mobType, GameRate(true) * hpRate, GameRate(false) * atkRate, GetRandomPlayer(), this);
    singlePlayMobs.push_back(mob);

    if (mobType == "boss") {
        // Walks a copy, so that a mob leaving singlePlayMobs during Suicide cannot invalidate the
        // loop. Other bosses are spared, which lets one challenge step field several.
        const std::vector<Mob*> field = singlePlayMobs;
        for (Mob* other : field)
            if (other != mob && !IsBoss(other) && !other->isDie)
                other->Suicide();
        // WatchBosses resumes the timeline once no boss is left in singlePlayMobs. Challenge mode
        // stops its own clock in ChallengePlay instead.
        if (gameMode == GameMode::Normal && chapterSequencer)
            chapterSequencer->TimePause();
        _existBoss = true;
        HideFever();
    }
    totalMobCnt = static_cast<int>(singlePlayMobs.size());
    if (gameMode == GameMode::Normal)
        InGameAnalytics::Instance().Add(
            "Mob Hp",
            MobHp::Create(ChapterTime(), mobId, static_cast<int>(row->Hp * GameRate(true) * hpRate)));
}

platform::Vector3 PlayManager::GetRandomSpawnPosition(float rangeRate) {
    const platform::Vector3 c = screenCenter;
    const platform::Vector3 leftBottom = Around(c, rangeRate, screenLeftBottom);
    const platform::Vector3 rightBottom = Around(c, rangeRate, screenRightBottom);
    const platform::Vector3 rightTop = Around(c, rangeRate, screenRightTop);
    const platform::Vector3 leftTop = Around(c, rangeRate, screenLeftTop);
    platform::Random& random = platform::Random::Engine();
    // Picks a point along the four edges: 15% of the draws fall on the bottom, 35% on the right,
    // 15% on the top and 35% on the left. For example, u = 0.325 is on the right edge with t =
    // 0.175 / 0.35 = 0.5, its middle. With rangeRate 0 the edges shrink to the centre and only the
    // jitter below remains.
    for (int attempt = 0; attempt < kSpawnPositionTries; ++attempt) {
        const float u = random.Value();
        platform::Vector3 start, end;
        float t = 0;
        if (u <= 0.15f) {
            start = leftBottom, end = rightBottom, t = u / 0.15f;
        } else if (u <= 0.5f) {
            start = rightBottom, end = rightTop, t = (u - 0.15f) / 0.35f;
        } else if (u <= 0.65f) {
            start = rightTop, end = leftTop, t = (u - 0.5f) / 0.15f;
        } else {
            start = leftTop, end = leftBottom, t = (u - 0.65f) / 0.35f;
        }
        // Rounding in the divisions can push t slightly past the end of the edge.
        t = std::clamp(t, 0.0f, 1.0f);
        platform::Vector3 point = start + (end - start) * t;
        point.x += random.Range(-0.3f, 0.3f);
        point.z += random.Range(-0.3f, 0.3f);
        if (ingameMap && ingameMap->InSpawnRange(point))
            return point;
    }
    // Reached when every try fell outside the map's spawn range, or when there is no map to ask.
    return GetSpawnMobPos(myPlayer ? myPlayer->transform().Position() : platform::Vector3{});
}

// The last resort: a point 8 to 11 units from the player at height 0.5, taken without the map's
// range test. Angle 0 points along +z and 90 degrees along +x, so a player at x 2, z 3 with d = 10
// and 90 degrees gives x 12, z 3.
platform::Vector3 PlayManager::GetSpawnMobPos(const platform::Vector3& playerPos) {
    platform::Random& random = platform::Random::Engine();
    const float d = random.Range(8.0f, 11.0f);
    const float a = random.Range(0.0f, 360.0f) * 3.14159265358979f / 180.0f;
    return {playerPos.x + d * std::sin(a), 0.5f, playerPos.z + d * std::cos(a)};
}

void PlayManager::SinglePlayer_OnMove(float distance) {
    lastMoveDistance += distance;
    // Projecting five screen points costs a raycast each, so it is done only after a full unit of
    // movement. Any excess is dropped: 0.7 and then 0.6 trigger one refresh and the count starts
    // again from 0.
    if (lastMoveDistance < 1)
        return;
    lastMoveDistance = 0;
    const float width = static_cast<float>(platform::Screen::Width());
    const float height = static_cast<float>(platform::Screen::Height());
    screenLeftBottom = GetRayFromScreenPoint(0, 0);
    screenRightBottom = GetRayFromScreenPoint(width, 0);
    screenCenter = GetRayFromScreenPoint(width * 0.5f, height * 0.5f);
    screenRightTop = GetRayFromScreenPoint(width, height);
    screenLeftTop = GetRayFromScreenPoint(0, height);
    RecycleHiddenMobs();
}

void PlayManager::RecycleHiddenMobs() {
    int moved = 0;
    for (Mob* mob : singlePlayMobs) {
        // Limits how many mobs jump in one refresh; the remaining hidden ones wait for the next.
        if (moved >= kRecycleMobCount)
            break;
        // Elites and bosses stay where they are, even out of view.
        if (mob->mobType == "elite" || IsBoss(mob) || IsVisible(mob->gameObject()))
            continue;
        mob->transform().SetPosition(GetRandomSpawnPosition(1.1f));
        ++moved;
    }
}

platform::Vector3 PlayManager::GetRayFromScreenPoint(float x, float y) {
    platform::Camera* camera = CameraViewController::MainCamera();
    if (!camera)
        camera = platform::Camera::main();
    if (!camera)
        return {};
    std::vector<platform::RaycastHit> hits;
    platform::Physics::RaycastAll(camera->ScreenPointToRay({x, y, 0}), kRayDistance, hits);
    // All hits are searched because other colliders may lie between the camera and the floor. With
    // no camera, or no floor within kRayDistance, the point is the origin.
    for (const platform::RaycastHit& hit : hits)
        if (hit.ColliderName() == "floor")
            return hit.point;
    return {};
}

bool PlayManager::IsVisible(const platform::GameObject& object) const {
    const platform::Vector3 p = object.transform().Position();
    // One unit of margin: with the left corner at x = -6, a mob at -6.5 still counts as visible
    // and one at -7.5 does not.
    if (p.x < screenLeftTop.x - 1 || p.x > screenRightTop.x + 1)
        return false;
    if (p.y > screenLeftTop.y + 1 || p.y < screenLeftBottom.y - 1)
        return false;
    return true;
}

void PlayManager::OnBossWarning(bool begin) {
    if (begin) {
        if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>())
            top->SetBossWarning();
        // An effect still standing from an earlier warning goes back to the pool first, since the
        // pointer to it is about to be replaced.
        if (bossSpawnEff)
            ObjectPoolManager::Instance().Return(kBossSpawnEffect, bossSpawnEff);
        bossSpawnEff = ObjectPoolManager::Instance().Get(kIngameRes, kBossSpawnEffect);
        if (bossSpawnEff)
            bossSpawnEff->transform().SetPosition({0, 0.5f, 0});
        return;
    }
    if (bossSpawnEff)
        ObjectPoolManager::Instance().Return(kBossSpawnEffect, bossSpawnEff);
    bossSpawnEff = nullptr;
}

// Bosses and challenge steps.

void PlayManager::WatchBosses() {
    if (!_existBoss)
        return;
    for (Mob* mob : singlePlayMobs)
        if (IsBoss(mob)) {
            // Noted on every frame, because a fallen boss is no longer in the list when its drops
            // are laid. With several bosses it is the position of the first one in the list.
            lastBossPos_ = mob->transform().Position();
            return;
        }
    _existBoss = false;
    if (gameMode == GameMode::Normal) {
        if (chapterSequencer)
            chapterSequencer->TimeResume();
        ShowFever();
        return;
    }
    ++curChallengeStep;
    // After the last step nothing is dropped; ChallengePlay sees the same index and ends the run.
    if (static_cast<std::size_t>(curChallengeStep) >= challengeSequenceList.size())
        return;
    const ChallengeSequenceData& step = *challengeSequenceList[curChallengeStep];
    const DataManager* tables = DataManager::Instance();
    if (myPlayer && tables) {
        std::int64_t exp = 0;
        // Adds up enough experience for LevelUp whole levels. At level 5 with LevelUp 2 that is
        // the amount for level 5 plus the amount for level 6.
        for (int k = 0; k < step.LevelUp; ++k)
            exp += tables->PlayerLevel().GetExpByLevel(myPlayer->level + k);
        if (exp > 0)
            MakeExp(static_cast<int>(exp), lastBossPos_ + RandomFlatDirection(), false);
        MakePotion(lastBossPos_ + RandomFlatDirection());
    }
    // The challenge clock stands still while a boss lives, so the delay can be added to the old
    // time: a boss due at 10 and a SpawnDelay of 5 make the next one due at 15, about 5 seconds
    // after the fall.
    nextBossSpawnTime += step.SpawnDelay;
}

void PlayManager::ChallengePlay() {
    if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>())
        top->SetTime(curChallengeTime);
    StartChoices(curChallengeTime);
    // StartChoices may just have pushed a skill choice. The clock and the bosses then wait until
    // the run is back in Play.
    if (state != STATE::Play)
        return;
    WatchBosses();
    if (_existBoss)
        return;
    curChallengeTime += platform::Time::DeltaTime();
    // Also true at once when the challenge has no steps, so such a run ends on its first frame
    // here.
    if (static_cast<std::size_t>(curChallengeStep) >= challengeSequenceList.size()) {
        EndGame();
        return;
    }
    if (curChallengeTime >= nextBossSpawnTime)
        SpawnChallengeStep();
}

void PlayManager::SpawnChallengeStep() {
    const ChallengeSequenceData& step = *challengeSequenceList[curChallengeStep];
    // Range 0 places the bosses around the middle of the view, apart only by the jitter, if the
    // map accepts the point.
    for (const int mobId : step.MobId)
        SpawnMob(mobId, "boss", step.HPRate, step.AtkRate, GetRandomSpawnPosition(0));
    if (cameraViewController)
        cameraViewController->SetFovRate(step.ZoomRate, 1);
    if (!_existBoss) {
        // No boss of the step could be made: skip the step rather than spawn it every frame.
        platform::EngineLog::Warning("PlayManager: CHALLENGE STEP " + std::to_string(curChallengeStep) +
                                     " SPAWNED NO BOSS");
        ++curChallengeStep;
        if (static_cast<std::size_t>(curChallengeStep) < challengeSequenceList.size())
            nextBossSpawnTime += challengeSequenceList[curChallengeStep]->SpawnDelay;
    }
}

}  // namespace tqv
