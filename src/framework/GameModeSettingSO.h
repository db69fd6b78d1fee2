#pragma once
// Settings of a game mode of the tile map and sandbox side, looked up by name from the land table.
// Asset references (camera settings, sandbox maps) are held by asset name; the reader looks them up
// through the asset manager, so this layer needs no sandbox types.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/SettingsAsset.h"

namespace tqv {

class GameModeSettingSO : public platform::SettingsAsset {
public:
    enum class GameMode { Survival = 0, Competition = 1, Sandbox = 2, Dungeon = 3 };
    enum class MatchType { Free = 0, Team = 1, Coop = 2 };
    enum class CooperateClearEvent { MobDie = 0, Goal = 1, OX = 2 };
    static constexpr std::array<std::string_view, 4> kGameModeNames{"Survival", "Competition", "Sandbox",
                                                                    "Dungeon"};
    static constexpr std::array<std::string_view, 3> kMatchTypeNames{"Free", "Team", "Coop"};
    static constexpr std::array<std::string_view, 3> kCooperateClearEventNames{"MobDie", "Goal", "OX"};

    using SettingsAsset::SettingsAsset;

    std::string creatorName;
    std::string description;
    int minPlayerCnt = 0;
    GameMode gameMode = GameMode::Survival;
    MatchType matchType = MatchType::Free;
    int survivalCount = 0;
    CooperateClearEvent coopClearEvent = CooperateClearEvent::MobDie;
    float limitTime = 0;
    float destroyMapTime = 0;
    float destroyMapTimeInterval = 0;
    int remainMapSize = 0;
    float dieHeight = 0;
    int respawnCount = 0;
    platform::Vector2 unitScale{1, 1};
    bool canAttack = false;
    bool canMakeBomb = false;
    bool canJump = false;
    bool canGrab = false;
    bool canUseEquip = false;
    std::string cameraViewSetting;  // name of a CameraViewSettingSO asset
    std::string mapData;            // name of a sandbox map asset
    bool Night = false;
    platform::Vector2Int dungeonMapSize{};
    std::vector<std::string> dungeonMapDataPool;      // names of sandbox map assets
    std::vector<std::string> goalDungeonMapDataPool;  // names of sandbox map assets
    std::string bgmSoundKey;
    std::string ambienceSoundKey;

    // Records the event and gives true only in Competition mode for the mode's clear event.
    bool IsClear(CooperateClearEvent clearEvent);
    // True outside Competition mode; otherwise whether the clear event has been recorded.
    bool IsAllClear() const;
    void ResetClearEvent();
    float GetAmbientIntensity() const { return Night ? 0.2f : 1.0f; }
    float GetEnvironIntensity() const { return Night ? 0.4f : 1.4f; }

    static std::shared_ptr<platform::SettingsAsset> Load(const std::string& name, const std::string& json);

private:
    std::optional<std::vector<CooperateClearEvent>> curClearEvent_;
};

}  // namespace tqv
