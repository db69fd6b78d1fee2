/*
 * Loads a game mode's settings from JSON and tracks whether its clear event has happened. IsClear
 * records a matching event, IsAllClear asks for it later, and ResetClearEvent forgets it. The
 * record lives in the asset itself, so users of the same asset share it and it lasts until it is
 * reset.
 */
#include "framework/GameModeSettingSO.h"

#include <algorithm>

#include "framework/SettingsJson.h"

namespace tqv {

// With Competition mode and coopClearEvent Goal, IsClear(MobDie) gives false and records nothing,
// while IsClear(Goal) gives true and makes IsAllClear true. Repeated calls append again, which
// doesn't change that answer.
bool GameModeSettingSO::IsClear(CooperateClearEvent clearEvent) {
    if (gameMode != GameMode::Competition || clearEvent != coopClearEvent)
        return false;
    if (!curClearEvent_)
        curClearEvent_.emplace();
    curClearEvent_->push_back(clearEvent);
    return true;
}

// Outside Competition there is nothing to wait for, so this is true even though IsClear is false
// there.
bool GameModeSettingSO::IsAllClear() const {
    if (gameMode != GameMode::Competition)
        return true;
    // The optional is tested first because it stays empty until the first recorded event.
    return curClearEvent_ &&
           std::find(curClearEvent_->begin(), curClearEvent_->end(), coopClearEvent) != curClearEvent_->end();
}

void GameModeSettingSO::ResetClearEvent() {
    // Empties the list but leaves the optional set; IsAllClear gives false for either state.
    if (curClearEvent_)
        curClearEvent_->clear();
}

std::shared_ptr<platform::SettingsAsset> GameModeSettingSO::Load(const std::string& name,
                                                                 const std::string& json) {
    using settings_json::Read;
    using settings_json::ReadEnum;
    // Malformed JSON makes parse throw, and nothing here catches it, so the exception reaches the
    // caller.
    const auto data = nlohmann::json::parse(json);
    auto asset = std::make_shared<GameModeSettingSO>(name);
    Read(data, "creatorName", asset->creatorName);
    Read(data, "description", asset->description);
    Read(data, "minPlayerCnt", asset->minPlayerCnt);
    // Enums are read by name through tables that list the names in enumerator order; a new
    // enumerator needs its name at the matching position.
    ReadEnum(data, "gameMode", kGameModeNames, asset->gameMode);
    ReadEnum(data, "matchType", kMatchTypeNames, asset->matchType);
    Read(data, "survivalCount", asset->survivalCount);
    ReadEnum(data, "coopClearEvent", kCooperateClearEventNames, asset->coopClearEvent);
    Read(data, "limitTime", asset->limitTime);
    Read(data, "destroyMapTime", asset->destroyMapTime);
    Read(data, "destroyMapTimeInterval", asset->destroyMapTimeInterval);
    Read(data, "remainMapSize", asset->remainMapSize);
    Read(data, "dieHeight", asset->dieHeight);
    Read(data, "respawnCount", asset->respawnCount);
    Read(data, "unitScale", asset->unitScale);
    Read(data, "canAttack", asset->canAttack);
    Read(data, "canMakeBomb", asset->canMakeBomb);
    Read(data, "canJump", asset->canJump);
    Read(data, "canGrab", asset->canGrab);
    Read(data, "canUseEquip", asset->canUseEquip);
    Read(data, "cameraViewSetting", asset->cameraViewSetting);
    Read(data, "mapData", asset->mapData);
    // JSON keys are case-sensitive, and this one starts with a capital like its member.
    Read(data, "Night", asset->Night);
    Read(data, "dungeonMapSize", asset->dungeonMapSize);
    Read(data, "dungeonMapDataPool", asset->dungeonMapDataPool);
    Read(data, "goalDungeonMapDataPool", asset->goalDungeonMapDataPool);
    Read(data, "bgmSoundKey", asset->bgmSoundKey);
    Read(data, "ambienceSoundKey", asset->ambienceSoundKey);
    return asset;
}

}  // namespace tqv
