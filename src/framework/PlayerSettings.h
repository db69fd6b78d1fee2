#pragma once
// Old per-player game counters kept in the stored settings under the player's name.
#include <string>

namespace tqv {

class PlayerSettings {
public:
    static constexpr const char* PLAYER_LOADED_LEVEL = "GenPlayerLoadedLevel";
    static constexpr const char* PLAYER_TEAM = "GenPlayerTeam";
    static constexpr const char* PLAYER_READY = "PLAYER_READY";
    static constexpr const char* playerNameKey = "PlayerName";
    static constexpr int DefaultUnitId = 1;

    static inline bool isConn = false;
    static inline std::string prevSceneName;
    static inline int allGameCnt = 0;
    static inline int winGameCnt = 0;
    static inline int loseGameCnt = 0;

    static void ConnectNetwork() { isConn = true; }
    static void DisconnectNetwork() { isConn = false; }
    static bool IsConnectNetwork() { return isConn; }
    // Reads the three counters of the stored player name; all 0 when no name is stored.
    static void LoadPlayerData();
    static void AddWinCnt(int n);
    static void AddLoseCnt(int n);
    static void SaveData() {}
};

}  // namespace tqv
