/*
 * Brings a run from scene start to the point where its map can be loaded, and holds the helpers
 * that the running game calls. Start leads to StartRun, which picks mode, chapter and map key;
 * LoadRunGroups waits for the asset groups, and AfterLoadRes resets the run's values before
 * handing over to the state machine at LoadMap. The fever methods take their progress from the
 * player's kill score and their duration from ChapterTime. The random pickers build a fresh
 * candidate list on every call, so they hold no state between calls.
 */
#include "battle/PlayManager.h"

#include <algorithm>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayLobby.h"
#include "battle/BattleLayers.h"
#include "battle/CameraViewController.h"
#include "battle/ChapterSequencer.h"
#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayMobSkill.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "battle/links/ISinglePlayJoystick.h"
#include "battle/links/ISinglePlayTop.h"
#include "data/DataManager.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/ObjectPoolManager.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/SoundManager.h"
#include "framework/TimeScale.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace tqv {
namespace {

constexpr const char* kIngameRes = "IngameRes";

bool IsPlayManager(platform::Component* component) {
    return dynamic_cast<PlayManager*>(component) != nullptr;
}

}  // namespace

PlayManager* PlayManager::Live() {
    // The search of the loaded scenes runs only when no instance is registered yet. Both checks
    // come before Instance, which could otherwise make a manager on demand.
    if (Exists() || FindComponentInLoadedScenes(&IsPlayManager))
        return &Instance();
    return nullptr;
}

// Constructor and destructor are defined here because the class holds a unique_ptr to
// ChapterSequencer, which the header only forward-declares; destroying it needs the complete type.
PlayManager::PlayManager() = default;
PlayManager::~PlayManager() = default;

void PlayManager::Start() {
    BattleLayer::ApplyCollisionMatrix();
    // The listener captures a handle instead of this, so a focus change that arrives when the
    // manager is gone finds null and does nothing.
    platform::Handle<PlayManager> self(this);
    focusListener_ = platform::Application::FocusChanged().AddListener([self](bool focus) {
        if (PlayManager* manager = self.Get())
            manager->OnApplicationFocus(focus);
    });
    if (ownsRun)
        StartRun();
}

void PlayManager::Update() {
    DrainReservedSpawns();
    StepState();
    MobSkillProc();
}

void PlayManager::OnDestroy() {
    platform::Application::FocusChanged().RemoveListener(focusListener_);
    StopWatchingGameEnd();
}

void PlayManager::StartRun() {
    state = STATE::LoadRes;
    procState = PROC_STATE::Proc;
    isGameEnd = false;
    const std::string mode =
        MyPlayerPrefs::GetString(PlayerPrefsKey::GameMode, PlayerPrefsKey::GameModeDefault);
    // Any stored text other than the normal mode's value selects challenge mode.
    gameMode = mode == PlayerPrefsKey::GameModeNormal ? GameMode::Normal : GameMode::Challenge;
    curChapter =
        MyPlayerPrefs::GetInt(gameMode == GameMode::Normal ? PlayerPrefsKey::SelectChapterKey
                                                           : PlayerPrefsKey::SelectChallengeChapterKey,
                              1);
    // Emptied first so that a key from an earlier run cannot be reused. If the tables or the
    // chapter's row are missing, it stays empty, the error is logged, and LoadRunGroups loads the
    // common group alone.
    mapKey.clear();
    const DataManager* tables = DataManager::Instance();
    if (!tables) {
        platform::EngineLog::Error("PlayManager: NO TABLES");
    } else if (gameMode == GameMode::Challenge) {
        curChallengeGameData = tables->ChallengeGame().GetByDataId(curChapter);
        if (curChallengeGameData)
            mapKey = curChallengeGameData->MapKey;
        else
            platform::EngineLog::Error("PlayManager: NO CHALLENGE GAME " + std::to_string(curChapter));
    } else if (const ChapterData* chapter = tables->Chapter().GetByChapter(curChapter)) {
        mapKey = chapter->TemplateKey;
    } else {
        platform::EngineLog::Error("PlayManager: NO CHAPTER " + std::to_string(curChapter));
    }

    StartRoutine(LoadRunGroups());
}

// A group already loaded (or still loading from an earlier run) gives no second callback, so each
// wait also ends once its group reads as loaded.
platform::Routine PlayManager::LoadRunGroups() {
    std::vector<std::string> labels = {kIngameRes};
    if (!mapKey.empty())
        labels.push_back(mapKey);
    for (const std::string& label : labels) {
        // The flag is shared because the wait can also end through IsLoaded; a callback that comes
        // later then still writes to live memory. The callback ignores its success argument, so a
        // group that failed to load ends the wait as well and the run goes on.
        auto answered = std::make_shared<bool>(false);
        AssetManager::Instance().LoadAll(label, [answered](bool, const std::string&) { *answered = true; });
        platform::WaitUntil loaded{
            [answered, label] { return *answered || AssetManager::Instance().IsLoaded(label); }};
        co_await loaded;
    }
    AfterLoadRes();
}

void PlayManager::AfterLoadRes() {
    if (testCheatObject)
        testCheatObject->SetActive(false);
    isTutorialPlay = false;
    totalLogTime = 0;
    if (goSinglePlayJoystick)
        goSinglePlayJoystick->SetActive(true);
    InitValue();
    SetState(STATE::LoadMap, PROC_STATE::Proc);
}

void PlayManager::InitValue() {
    // Stats are refreshed before anything else because the revival counts further down are read
    // from them.
    StatManager::Instance().RefreshStat();
    if (ScreenLinks::IsExist<ISinglePlayLobby>())
        ScreenLinks::Close<ISinglePlayLobby>();
    ActiveIngameCanvas(true);
    if (gameMode == GameMode::Normal) {
        AnalyticsManager::Instance().LogEvent("funnel_07_ingame_start", "chapter",
                                              std::to_string(curChapter));
        SetBgm();
        itemRegenNum = 0;
        reserveSpawnMob.clear();
    }
    if (myPlayer)
        myPlayer->gameObject().SetActive(false);
    feverCount = 0;
    feverStartValue = 0;
    fevering = false;
    revivalADCount = StatManager::Instance().RevivalADCount();
    revivalStoneCount = StatManager::Instance().RevivalStoneCount();
    if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>())
        top->SetTime(0);
}

void PlayManager::CopySkillCountsFromStats() {
    startSkillCount = StatManager::Instance().StartSkillCount();
    skillRerollCount = StatManager::Instance().SkillRerollCount();
}

void PlayManager::SetBgm() {
    std::string key = "SinglePlayChapter" + std::to_string(curChapter);
    // Chapter 3, for example, asks for "SinglePlayChapter3" and falls back to the default track
    // when no such clip is found. The comparison with the current key below keeps a track that is
    // already playing from starting over.
    if (!SoundManager::GetClip(SoundManager::ChannelType::Bgm, key))
        key = "SinglePlayDefault";
    if (SoundManager::CurBgmKey() != key)
        SoundManager::PlayBgm(key);
}

void PlayManager::ActiveIngameCanvas(bool active) {
    if (damageCanvas)
        damageCanvas->gameObject().SetActive(active);
    if (effectCanvas)
        effectCanvas->gameObject().SetActive(active);
}

void PlayManager::SetPause(bool pause) {
    // Repeating the current value must do nothing: pausing twice would push the layer twice, while
    // a single resume pops it once.
    if (pause == isPause)
        return;
    isPause = pause;
    if (pause)
        TimeScale::Push(kTimeScaleLayer, 0);
    else
        TimeScale::Pop(kTimeScaleLayer);
}

ISinglePlayJoystick* PlayManager::JoyStick() const {
    return goSinglePlayJoystick ? goSinglePlayJoystick->GetComponentInChildren<ISinglePlayJoystick>(true)
                                : nullptr;
}

float PlayManager::ChapterTime() const {
    if (gameMode == GameMode::Challenge)
        return curChallengeTime;
    // Normal mode reads 0 until a timeline exists, so callers need no check of their own.
    return chapterSequencer ? chapterSequencer->CurrentTime() : 0;
}

void PlayManager::OnMobDie(Mob*) {}

void PlayManager::AddSkill(int skillId) {
    // Adding the same skill again overwrites its earlier time.
    skillTime[skillId] = ChapterTime();
}

// Fever.

int PlayManager::FeverScore() const {
    return myPlayer ? myPlayer->GetTotalKillScore() : 0;
}

int PlayManager::FeverChargeValue() const {
    return FeverScore() - feverStartValue;
}

int PlayManager::FeverChargeMax() const {
    // Each fever started raises the next charge by 300: 50 for the first, then 350, then 650. With
    // a count that starts at 0 the result is never zero, which FeverChargeRate relies on as its
    // divisor.
    return feverCount * 300 + 50;
}

float PlayManager::FeverChargeRate() const {
    // Both casts matter, since integer division would give 0 until the charge is full. With one
    // fever behind, a start value of 60 and a score of 235, the rate is 175 / 350 = 0.5. It is not
    // capped at 1.
    return static_cast<float>(FeverChargeValue()) / static_cast<float>(FeverChargeMax());
}

float PlayManager::FeverTimeRemainRate() const {
    if (feverTime <= 0)
        return 0;
    // With a feverTime of 15, an end at 115 and the clock at 109, 6 / 15 = 0.4 remains. The value
    // turns negative once the clock passes the end, as nothing here ends the fever.
    return (feverEndTime - ChapterTime()) / feverTime;
}

void PlayManager::SetFever(bool on) {
    if (fevering == on)
        return;
    fevering = on;
    if (on) {
        feverEndTime = ChapterTime() + feverTime;
        // The count goes up at the start of a fever, so FeverChargeMax already shows the next,
        // larger goal while this one runs.
        ++feverCount;
        TimeScale::Push(kTimeScaleLayer, kFeverTimeScale);
    } else {
        // The new baseline is taken at the end, so kills made during the fever do not charge the
        // next one. If the first fever ends at a score of 120, the second is full at 120 + 350 =
        // 470.
        feverStartValue = FeverScore();
        TimeScale::Pop(kTimeScaleLayer);
    }
}

void PlayManager::ShowFever() {
    if (ISinglePlayTop* top = ScreenLinks::IfExisting<ISinglePlayTop>())
        top->SetFeverVisible(true);
}

void PlayManager::HideFever() {
    if (ISinglePlayTop* top = ScreenLinks::IfExisting<ISinglePlayTop>())
        top->SetFeverVisible(false);
    SetFever(false);
}

// Targets.

platform::Transform* PlayManager::GetRandomTarget() {
    std::vector<platform::Transform*> targets;
    auto add = [&targets](platform::Transform* transform) {
        // A transform is added once even if the lists name it twice, so each target has the same
        // chance: with three mobs and one gold box, the box is picked one time in four.
        if (std::find(targets.begin(), targets.end(), transform) == targets.end())
            targets.push_back(transform);
    };
    for (Mob* mob : singlePlayMobs)
        add(&mob->transform());
    for (SinglePlayGoldBox* box : goldBoxs)
        add(&box->transform());
    if (targets.empty())
        return nullptr;
    // The upper bound of the integer Range is exclusive, so the index stays inside the list. The
    // empty case has to be handled before this.
    return targets[platform::Random::Engine().Range(0, static_cast<int>(targets.size()))];
}

platform::Transform* PlayManager::GetRandomTargetInScreen() {
    platform::Camera* camera = CameraViewController::MainCamera();
    if (!camera)
        camera = platform::Camera::main();
    if (!camera)
        return nullptr;
    std::vector<platform::Transform*> targets;
    auto add = [&targets, camera](platform::Transform* transform) {
        const platform::Vector3 viewport = camera->WorldToViewportPoint(transform->Position());
        // Viewport coordinates run from 0 to 1 across the screen, and a position exactly on the
        // edge still counts as visible. Only the transform's own point is tested, not the size of
        // the object.
        if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1)
            return;
        if (std::find(targets.begin(), targets.end(), transform) == targets.end())
            targets.push_back(transform);
    };
    for (Mob* mob : singlePlayMobs)
        add(&mob->transform());
    for (SinglePlayGoldBox* box : goldBoxs)
        add(&box->transform());
    if (targets.empty())
        return nullptr;
    return targets[platform::Random::Engine().Range(0, static_cast<int>(targets.size()))];
}

SinglePlayer* PlayManager::GetRandomPlayer() {
    std::vector<SinglePlayer*> alive;
    // Empty slots and dead players are passed over, so the result is null when nobody is alive.
    for (SinglePlayer* player : players)
        if (player && !player->isDie)
            alive.push_back(player);
    if (alive.empty())
        return nullptr;
    return alive[platform::Random::Engine().Range(0, static_cast<int>(alive.size()))];
}

// Dead mobs' skills.

void PlayManager::AddMobSkill(SinglePlayMobSkill* skill) {
    if (skill)
        singlePlayDieMobSkills.push_back(skill);
}

void PlayManager::MobSkillProc() {
    // A Proc may hand over further skills; those wait for the next frame.
    const std::size_t count = singlePlayDieMobSkills.size();
    // Access is by index because a Proc that adds a skill can make the vector reallocate, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        singlePlayDieMobSkills[i]->Proc();
    // A skill with nothing left on the field goes back to the pool under its template key.
    auto ended = std::remove_if(singlePlayDieMobSkills.begin(), singlePlayDieMobSkills.begin() + count,
                                [](SinglePlayMobSkill* skill) {
                                    if (skill->IsRunning())
                                        return false;
                                    ObjectPoolManager::Instance().Return(skill->gameObject().TemplateName(),
                                                                         &skill->gameObject());
                                    return true;
                                });
    // The erase stops at the old count, not at end(), so skills added during this pass stay in the
    // list behind the ones still running.
    singlePlayDieMobSkills.erase(ended, singlePlayDieMobSkills.begin() + count);
}

void PlayManager::MobSkillClear() {
    // The skills stay in the list here; MobSkillProc takes each one out and returns it to the pool
    // once it no longer reports itself as running.
    for (SinglePlayMobSkill* skill : singlePlayDieMobSkills)
        skill->ClearProc();
}

}  // namespace tqv
