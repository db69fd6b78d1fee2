/*
 * Keeps game totals in static counters, loaded from settings keys that start with the player name;
 * adding changes the memory alone.
 */
#include "framework/PlayerSettings.h"

#include "framework/MyPlayerPrefs.h"

namespace tqv {

void PlayerSettings::LoadPlayerData() {
    const std::string name = MyPlayerPrefs::GetString(playerNameKey);
    if (name.empty()) {
        allGameCnt = winGameCnt = loseGameCnt = 0;
        return;
    }
    // For the name Ann the key is Ann_allGameCnt; a missing count reads as 0.
    allGameCnt = MyPlayerPrefs::GetInt(name + "_allGameCnt", 0);
    winGameCnt = MyPlayerPrefs::GetInt(name + "_winGameCnt", 0);
    loseGameCnt = MyPlayerPrefs::GetInt(name + "_loseGameCnt", 0);
}

void PlayerSettings::AddWinCnt(int n) {
    allGameCnt += n;
    winGameCnt += n;
}

void PlayerSettings::AddLoseCnt(int n) {
    allGameCnt += n;
    loseGameCnt += n;
}

}  // namespace tqv
