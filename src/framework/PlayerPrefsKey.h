#pragma once
// Keys of the stored settings and the defaults their readers pass.
namespace tqv {

struct PlayerPrefsKey {
    static constexpr const char* SelectChapterKey = "SelectChapterKey";
    static constexpr const char* SelectChallengeChapterKey = "SelectChallengeChapterKey";

    static constexpr const char* VolumeMaster = "VolumeMaster";
    static constexpr const char* VolumeBgm = "VolumeBgm";
    static constexpr const char* VolumeEff = "VolumeEff";
    static constexpr const char* Vibration = "Vibration";
    static constexpr const char* DamageText = "DamageText";
    static constexpr const char* GameMode = "GameMode";
    static constexpr const char* UserUniqueId = "UserUniqueId";
    static constexpr const char* DeviceHash = "DeviceHash";
    static constexpr const char* PlayerName = "PlayerName";
    static constexpr const char* UseLogExport = "UseLogExport";

    static constexpr float VolumeDefault = 0.5f;  // each of the three volumes, 0 to 1
    static constexpr int VibrationDefault = 1;    // 1 = vibrate when the player's unit is hit
    static constexpr int DamageTextDefault = 1;   // 1 = show damage numbers
    static constexpr int SelectChapterDefault = 1;
    static constexpr int SelectChallengeChapterDefault = 1;
    static constexpr const char* GameModeNormal = "Normal";
    static constexpr const char* GameModeChallenge = "Challenge";
    static constexpr const char* GameModeDefault = GameModeNormal;
    static constexpr int UseLogExportDefault = 0;
};

}  // namespace tqv
