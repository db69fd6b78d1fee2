#pragma once
// Runs one single-play run of the battle scene "SingleModeScene": loads the run's assets and map,
// spawns the player and buddies, and steps a state machine (play; skill choice, box, pause and
// revival pushed on a stack; game end and result). Owns the run's collections and look-ups.
#include <map>
#include <string>
#include <vector>

#include "account/links/IPlayManager.h"
#include "data/SkillData.h"
#include "framework/MBSingletonBase.h"
#include "platform/Math.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class Buddy;
class CameraViewController;
class IngameMap;
class Item;
class Mob;
class SinglePlayExp;
class SinglePlayGoldBox;
class SinglePlayMobSkill;
class SinglePlayer;

class PlayManager : public MBSingletonBase<PlayManager>, public IPlayManager {
public:
    enum class STATE {
        LoadRes = 0,
        LoadMap,
        SpawnPlayer,
        Play,
        SelectSkill,
        GetBox,
        Pause,
        Revive,
        GameEnd,
        Result
    };
    enum class PROC_STATE { Proc = 0, Lock };
    enum class GameMode { Normal = 0, Challenge, None };
    enum class END_GAME_STATE { Exit = 0, Die, Clear };

    // IPlayManager
    void SetGameReward() override;
    void PlayerRevive(bool isReviveAD) override;

    SinglePlayer* MyPlayer() const { return myPlayer; }
    IngameMap* GetIngameMap() const { return ingameMap; }
    int CurChapter() const { return curChapter; }
    bool IsStageClear() const { return isStageClear; }
    bool IsGameEnd() const { return isGameEnd; }
    bool IsPause() const { return isPause; }
    void SetPause(bool pause);
    END_GAME_STATE GetEndGameState() const { return endGameState; }
    std::vector<SinglePlayGoldBox*>& GetObjects() { return goldBoxs; }
    std::vector<Mob*>& GetMobs() { return singlePlayMobs; }
    float FeverChargeRate() const;
    float FeverTimeRemainRate() const;

    platform::Transform* GetRandomTarget();
    platform::Transform* GetRandomTargetInScreen();
    SinglePlayer* GetRandomPlayer();
    void SpawnMob(int mobId, const std::string& mobType, float hpRate, float atkRate,
                  const platform::Vector3& spawnPos);
    void AddMobSkill(SinglePlayMobSkill* skill);
    void MobSkillProc();
    void MobSkillClear();

    void SetSelectSkillState();
    void Player_OnMenualSkillSelect(SinglePlayer* player);
    void Player_OnAutoSkillSelect(SinglePlayer* player);
    void OnClickRerollBtn();
    void SelectSkill();
    void GetBox();
    void EndGetBox(const std::vector<const SkillData*>& skills);
    void RequestPauseResume();
    void PlayerDie();
    void EndGame();
    void ExitGame();
    void OnClickExitBtn();
    void JumpTime(int) {}
    void KillAll() {}

    // Called by a mob when it dies (kill count, drops), before its dieCallback.
    void OnMobDie(Mob* mob);
    // Records a skill's creation time (chapter seconds).
    void AddSkill(int skillId);

    // Drops and pickups.
    void DieDummy(Mob* singlePlayMob, bool isMakeRoot);
    void MakeExp(int exp, const platform::Vector3& position, bool canOther);
    void MakeExp(Mob* singlePlayMob);
    void MakeRandomExp(const platform::Vector3& center, float inRange, float outRange, int exp, int count);
    void MakeGold(const platform::Vector3& pos, float time);
    void MakeBox(const platform::Vector3& pos);
    void MakePotion(const platform::Vector3& pos);
    void MakeMagnet(const platform::Vector3& pos);
    void SpawnItem();
    void RemoveItem(Item* item);
    void RemoveExp(SinglePlayExp* exp);
    void RemoveGoldBox(SinglePlayGoldBox* goldBox);
    void MagnetAllExps(SinglePlayer* target);
    // What the drops read of the timeline and the spawn queue (in PlayManagerDrops.cpp).
    bool TimelineHasEvents() const;
    float TimelineTime() const;
    void ClearReserveSpawnMob();
    int totalMobCnt = 0;
    platform::GameObject* goExpGuide = nullptr;

    GameMode gameMode = GameMode::Normal;
    STATE state = STATE::LoadRes;
    PROC_STATE procState = PROC_STATE::Proc;
    END_GAME_STATE endGameState = END_GAME_STATE::Exit;
    SinglePlayer* myPlayer = nullptr;
    IngameMap* ingameMap = nullptr;
    CameraViewController* cameraViewController = nullptr;
    platform::Transform* damageCanvas = nullptr;
    platform::Transform* effectCanvas = nullptr;
    int curChapter = 1;
    std::vector<SinglePlayer*> players;
    std::vector<Mob*> singlePlayMobs;
    std::vector<SinglePlayGoldBox*> goldBoxs;
    std::vector<Buddy*> buddies;
    std::vector<SinglePlayExp*> singlePlayExps;
    std::vector<Item*> Items;
    float itemRegenTime = 30;
    int itemRegenNum = 0;
    std::vector<SinglePlayMobSkill*> singlePlayDieMobSkills;
    int skillRerollCount = 0;
    int revivalADCount = 0;
    int revivalStoneCount = 0;
    bool isStageClear = false;
    bool isGameEnd = false;
    bool isPause = false;
    bool fevering = false;
    bool isTutorialPlay = false;
    std::map<int, float> skilldmgs;
    std::map<int, float> skillRealDmgs;
    std::map<int, float> buddyDmgs;
    std::map<int, float> skillTime;
};

}  // namespace tqv
