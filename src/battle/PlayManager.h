#pragma once
// Runs one single-play run of the battle scene "SingleModeScene": loads the run's assets and map,
// spawns the player and buddies, and steps a state machine (play; skill choice, box, pause and
// revival pushed on a stack; game end and result). Owns the run's collections and look-ups.
//
// Each frame: the queued spawns (only while fewer than MaxSpawnMobCount live and no boss is on the
// field), the state step (a state's entry step on the frame it is entered, its frame work after),
// then the dead mobs' skills. Pause holds time-scale layer 1 at 0 exactly while isPause is set.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account/links/IPlayManager.h"
#include "data/SkillData.h"
#include "framework/MBSingletonBase.h"
#include "framework/UIBase.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace platform {
class CanvasGroup;
class GameObject;
class NavMeshSurface;
class Transform;
}  // namespace platform

namespace tqv {

class Buddy;
class CameraViewController;
class CameraViewSettingSO;
class ChapterSequencer;
class IPlayerController;
class ISinglePlayJoystick;
class IngameMap;
class Item;
class Mob;
class ReplyPacket;
class RequestPacket;
class SinglePlayExp;
class SinglePlayGoldBox;
class SinglePlayMobSkill;
class SinglePlayer;
struct ChallengeGameData;
struct ChallengeSequenceData;
struct GameData;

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

    struct ReservedSpawn {
        int mobId = 0;
        std::string mobType;
        float spawnRange = 0;
        float hpRate = 0;
        float atkRate = 0;
        bool operator==(const ReservedSpawn&) const = default;
    };

    static constexpr int kTimeScaleLayer = 1;
    static constexpr float kFeverTimeScale = 1.5f;
    static constexpr int kRecycleMobCount = 10;
    static constexpr int kSpawnPositionTries = 21;
    // Real seconds a modal screen may be closed before its state acts on its own.
    static constexpr double kModalGrace = 0.5;

    // The live run manager of the loaded scenes, or none (never creates one).
    static PlayManager* Live();

    PlayManager();
    ~PlayManager() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // IPlayManager
    void SetGameReward() override;
    void PlayerRevive(bool isReviveAD) override;

    SinglePlayer* MyPlayer() const { return myPlayer; }
    IngameMap* GetIngameMap() const { return ingameMap; }
    int CurChapter() const { return curChapter; }
    int SelectSkillCount() const { return selectSkillCount; }
    bool IsStageClear() const { return isStageClear; }
    bool IsGameEnd() const { return isGameEnd; }
    bool IsPause() const { return isPause; }
    void SetPause(bool pause);
    // The joystick under goSinglePlayJoystick; none without one.
    ISinglePlayJoystick* JoyStick() const;
    int RevivalADCount() const { return revivalADCount; }
    int RevivalStoneCount() const { return revivalStoneCount; }
    END_GAME_STATE GetEndGameState() const { return endGameState; }
    std::vector<SinglePlayGoldBox*>& GetObjects() { return goldBoxs; }
    std::vector<Mob*>& GetMobs() { return singlePlayMobs; }
    const std::vector<STATE>& StateStack() const { return stateStack; }
    const std::vector<ReservedSpawn>& ReservedSpawns() const { return reserveSpawnMob; }
    ChapterSequencer* GetChapterSequencer() const { return chapterSequencer.get(); }
    // The run's clock: the timeline's time in normal mode, the challenge clock in challenge mode.
    float ChapterTime() const;

    // Fever.
    void SetFever(bool on);
    void ShowFever();
    void HideFever();
    int FeverScore() const;
    int FeverChargeValue() const;
    int FeverChargeMax() const;
    float FeverChargeRate() const;
    float FeverTimeRemainRate() const;
    bool Fevering() const { return fevering; }
    float FeverTimeScale() const { return kFeverTimeScale; }

    platform::Transform* GetRandomTarget();
    platform::Transform* GetRandomTargetInScreen();
    SinglePlayer* GetRandomPlayer();
    void SpawnMob(int mobId, const std::string& mobType, float hpRate, float atkRate,
                  const platform::Vector3& spawnPos);
    void AddMobSkill(SinglePlayMobSkill* skill);
    void MobSkillProc();
    void MobSkillClear();

    // Spawning (timeline handler, positions, screen ground points).
    void ReserveMob(int mobId, const std::string& mobType, float spawnRange, float hpRate, float atkRate);
    platform::Vector3 GetRandomSpawnPosition(float rangeRate);
    platform::Vector3 GetSpawnMobPos(const platform::Vector3& playerPos);
    void SinglePlayer_OnMove(float distance);
    platform::Vector3 GetRayFromScreenPoint(float x, float y);
    bool IsVisible(const platform::GameObject& object) const;

    void SetSelectSkillState();
    void Player_OnMenualSkillSelect(SinglePlayer* player);
    void Player_OnAutoSkillSelect(SinglePlayer* player);
    void OnClickRerollBtn();
    void SelectSkill();
    void GetBox();
    void EndGetBox(const std::vector<const SkillData*>& skills);
    void RequestPauseResume();
    void OnApplicationFocus(bool focus);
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

    void ActiveIngameCanvas(bool active);

    // Set by the battle scene: only its run manager starts a run. One made elsewhere on demand
    // (Instance outside the battle scene) keeps the run's lists and look-ups without loading anything.
    bool ownsRun = false;
    GameMode gameMode = GameMode::Normal;
    STATE state = STATE::LoadRes;
    std::vector<STATE> stateStack;
    PROC_STATE procState = PROC_STATE::Proc;
    END_GAME_STATE endGameState = END_GAME_STATE::Exit;
    platform::CanvasGroup* fadeNew = nullptr;
    float fadeTime = 0.5f;
    SinglePlayer* myPlayer = nullptr;
    IngameMap* ingameMap = nullptr;
    platform::NavMeshSurface* surface = nullptr;
    const CameraViewSettingSO* cameraViewSettingSo = nullptr;
    CameraViewController* cameraViewController = nullptr;
    platform::Transform* damageCanvas = nullptr;
    platform::Transform* effectCanvas = nullptr;
    platform::Transform* mapRoot = nullptr;
    platform::GameObject* goSinglePlayJoystick = nullptr;
    platform::GameObject* goSinglePlayControllGuide = nullptr;
    platform::GameObject* goExpGuide = nullptr;
    platform::GameObject* testCheatObject = nullptr;
    platform::GameObject* bossSpawnEff = nullptr;
    const GameData* curGameData = nullptr;
    const ChallengeGameData* curChallengeGameData = nullptr;
    std::vector<const ChallengeSequenceData*> challengeSequenceList;
    int curChapter = 1;
    std::string mapKey;
    std::vector<SinglePlayer*> players;
    std::vector<Mob*> singlePlayMobs;
    std::vector<SinglePlayGoldBox*> goldBoxs;
    std::vector<Buddy*> buddies;
    std::vector<SinglePlayExp*> singlePlayExps;
    std::vector<Item*> Items;
    std::vector<ReservedSpawn> reserveSpawnMob;
    std::unique_ptr<ChapterSequencer> chapterSequencer;
    float itemRegenTime = 30;
    int itemRegenNum = 0;
    std::vector<SinglePlayMobSkill*> singlePlayDieMobSkills;
    int selectSkillCount = 3;
    int startSkillCount = 0;
    int skillRerollCount = 0;
    float startSkillSelectDelay = 1;
    int revivalADCount = 0;
    int revivalStoneCount = 0;
    float curRevivalTime = 0;
    float revivalTime = 0.5f;
    std::vector<double> levelUpTimeQueue;
    float levelUpTime = 0.8f;
    bool isStageClear = false;
    bool isGameEnd = false;
    bool isPause = false;
    bool _existBoss = false;
    bool fevering = false;
    int feverStartValue = 0;
    float feverEndTime = 0;
    int feverCount = 0;
    float feverTime = 15;
    bool isTutorialPlay = false;
    float logTime = 15;
    float totalLogTime = 0;
    float curChallengeTime = 0;
    float nextBossSpawnTime = 0;
    int curChallengeStep = 0;
    float curResultTime = 0;
    float resultTime = 2;
    float lastMoveDistance = 0;
    platform::Vector3 screenLeftBottom{}, screenRightBottom{}, screenCenter{}, screenRightTop{},
        screenLeftTop{};
    int MaxSpawnMobCount = 300;
    int totalMobCnt = 0;
    platform::Vector3 buddyOffset{-0.4f, 0, -0.4f};
    std::map<int, float> skilldmgs;
    std::map<int, float> skillRealDmgs;
    std::map<int, float> buddyDmgs;
    std::map<int, float> skillTime;

private:
    // Start of the run.
    void StartRun();
    platform::Routine LoadRunGroups();
    void AfterLoadRes();
    void InitValue();
    void SetBgm();

    // States.
    void SetState(STATE newState, PROC_STATE newProcState);
    void PushState(STATE newState);
    void PopState();
    void StepState();
    void EnterState();
    void StateWork();
    void LoadMap();
    void LoadNormalMap();
    void LoadChallengeMap();
    bool InstantiateMap(const std::string& key);
    void EnterSpawnPlayer();
    SinglePlayer* SpawnPlayer(std::unique_ptr<IPlayerController> controller,
                              const platform::Vector3& position);
    void SpawnBuddy();
    void LayStartingExp();
    void OpenUi();
    void EnterPlay();
    void NormalPlay();
    void ChallengePlay();
    void StartChoices(float clock);
    void SelectSkillWork();
    void GetBoxWork();
    void PauseWork();
    void ReviveWork();
    void ResultWork();
    // The shown modal screen has been closed for kModalGrace without its own way out.
    bool ModalGone(bool shown, bool open);
    void FadeIn(bool fadeIn, std::function<void()> callback);
    platform::Routine StartFadeIn(bool fadeIn, std::function<void()> callback);

    // Spawning.
    void DrainReservedSpawns();
    void SpawnChallengeStep();
    void WatchBosses();
    void RecycleHiddenMobs();
    float GameRate(bool hp) const;
    void OnBossWarning(bool begin);

    // End of the run.
    void EnterGameEnd();
    void SetEndGameState();
    void SendGameEnd();
    void OnGameEndReply(const ReplyPacket& reply);
    void OnGameEndFailed(const RequestPacket& packet);
    void StopWatchingGameEnd();
    void CopySkillCountsFromStats();
    void LogIngameEnd();
    void PublishRunSummary() const;
    void Clear();

    std::vector<const SkillData*> currentOffer_;
    bool offerShown_ = false;
    std::vector<const SkillData*> boxSkills_;
    bool boxShown_ = false;
    // Boxes picked up while one is being drawn; each is drawn after it.
    int pendingBoxes_ = 0;
    bool pauseShown_ = false;
    bool isExiting_ = false;
    std::optional<double> modalGoneSince_;
    bool gameEndSent_ = false;
    platform::Vector3 lastBossPos_{};
    // The leave question of the pause screen, while it is asked.
    platform::Handle<UIBase> exitQuestion_;
    int focusListener_ = 0;
    int networkErrorListener_ = 0;
    int networkTimeoutListener_ = 0;
};

}  // namespace tqv
