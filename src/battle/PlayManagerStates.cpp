// The run manager's state machine: entry steps and frame work of each state, the pushed states
// (skill choice, box, pause, revival) and the fade.
//
// A pushed state shows a modal screen. Should that screen go away without its own way out (the back
// key closes it), the state's frame work notices: the skill choice and the revival offer open their
// screen again, a closed pause screen resumes, and a box whose screens are gone gives its skills.
// So a paused run always shows the screen that leaves it. A screen may close a moment before it
// reports (a closing animation), so a screen counts as gone only after kModalGrace real seconds.
#include <algorithm>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IRevivalPopup.h"
#include "battle/AI1.h"
#include "battle/Buddy.h"
#include "battle/CameraViewController.h"
#include "battle/ChapterSequencer.h"
#include "battle/IPlayerController.h"
#include "battle/IngameMap.h"
#include "battle/Mob.h"
#include "battle/My.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/links/ISinglePlayButtons.h"
#include "battle/links/ISinglePlayPausePopup.h"
#include "battle/links/ISinglePlayTop.h"
#include "battle/links/ISlotMachinePopup.h"
#include "battle/links/ISlotMachineResultPopup.h"
#include "data/DataManager.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetManager.h"
#include "framework/GameSettings.h"
#include "framework/SoundManager.h"
#include "framework/Util.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerTutorial.h"
#include "platform/CanvasGroup.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/NavMesh.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Time.h"

namespace tqv {
namespace {

// Drives the run one step per StepState call. A state set with Proc runs its entry once, then with
// Lock its frame work until something sets another state. Loading goes from LoadMap through the
// fade to SpawnPlayer and Play, and Play hands each frame to the normal timeline or the challenge
// clock. Choices, boxes, pauses and revivals are pushed over the current state and must be popped
// once each. They also pause the run, so each way out has to undo the pause as well as pop.
constexpr const char* kIngameRes = "IngameRes";

double GameTime() {
    return platform::Time::TimeSinceStart();
}

}  // namespace

// Replaces the current state and leaves stateStack alone. Passing Proc makes the next StepState
// run the entry step of the new state.
void PlayManager::SetState(STATE newState, PROC_STATE newProcState) {
    state = newState;
    procState = newProcState;
}

// The same state may be pushed repeatedly. Two level-ups during Play leave Play and SelectSkill on
// the stack with SelectSkill current, so two choices are needed to get back to Play.
void PlayManager::PushState(STATE newState) {
    stateStack.push_back(state);
    SetState(newState, PROC_STATE::Proc);
}

void PlayManager::PopState() {
    if (stateStack.empty()) {
        SetState(STATE::Play, PROC_STATE::Proc);
        return;
    }
    const STATE previous = stateStack.back();
    stateStack.pop_back();
    // Proc makes the uncovered state run its entry step again, so EnterPlay runs after every
    // return to Play and not just at the start. An empty stack falls back to Play.
    SetState(previous, PROC_STATE::Proc);
}

void PlayManager::StepState() {
    // Entry and frame work never share a call: a state entered in this step does its first work in
    // the next one.
    if (procState == PROC_STATE::Proc) {
        EnterState();
        return;
    }
    StateWork();
}

void PlayManager::EnterState() {
    switch (state) {
        case STATE::LoadRes:
            procState = PROC_STATE::Lock;
            break;
        case STATE::LoadMap:
            // Locked before the work so that LoadMap is entered once. The fade's callback moves
            // the run on.
            procState = PROC_STATE::Lock;
            LoadMap();
            break;
        case STATE::SpawnPlayer:
            EnterSpawnPlayer();
            break;
        case STATE::Play:
            // EnterPlay does not change the state, so the lock can follow it.
            EnterPlay();
            procState = PROC_STATE::Lock;
            break;
        case STATE::GetBox:
            procState = PROC_STATE::Lock;
            SetPause(true);
            break;
        case STATE::Revive:
            // Starts the wait anew, so a second death gets the full delay before the offer too.
            curRevivalTime = 0;
            procState = PROC_STATE::Lock;
            break;
        // No lock here: EnterGameEnd sets it itself and may already have moved on to Result, which
        // a lock at this point would spoil.
        case STATE::GameEnd:
            EnterGameEnd();
            break;
        case STATE::SelectSkill:
        case STATE::Pause:
        case STATE::Result:
            procState = PROC_STATE::Lock;
            break;
    }
}

void PlayManager::StateWork() {
    switch (state) {
        case STATE::Play:
            if (gameMode == GameMode::Challenge)
                ChallengePlay();
            else
                NormalPlay();
            break;
        case STATE::SelectSkill:
            SelectSkillWork();
            break;
        case STATE::GetBox:
            GetBoxWork();
            break;
        case STATE::Pause:
            PauseWork();
            break;
        case STATE::Revive:
            ReviveWork();
            break;
        case STATE::Result:
            ResultWork();
            break;
        // These states have no frame work. LoadMap is left by the fade's callback, SpawnPlayer
        // within its own entry step, and GameEnd from its entry step or a network callback.
        case STATE::LoadRes:
        case STATE::LoadMap:
        case STATE::SpawnPlayer:
        case STATE::GameEnd:
            break;
    }
}

// Loading the map.

void PlayManager::LoadMap() {
    if (!cameraViewSettingSo) {
        platform::EngineLog::Error("CameraViewSettingSo is null");
        return;
    }
    if (!cameraViewController) {
        platform::EngineLog::Error("CameraViewController is null");
        return;
    }
    if (gameMode == GameMode::Challenge)
        LoadChallengeMap();
    else
        LoadNormalMap();
    // The aliasing constructor with an empty owner makes a shared_ptr that neither counts nor
    // deletes. The settings object therefore has to outlive the controller's use of it.
    cameraViewController->Init(std::shared_ptr<const CameraViewSettingSO>(
        std::shared_ptr<const CameraViewSettingSO>(), cameraViewSettingSo));
    platform::Handle<PlayManager> self(this);
    // The player is spawned only after the fade is over. The handle covers the case of the manager
    // going away before then.
    FadeIn(true, [self] {
        if (PlayManager* manager = self.Get())
            manager->SetState(STATE::SpawnPlayer, PROC_STATE::Proc);
    });
}

void PlayManager::LoadChallengeMap() {
    const DataManager* tables = DataManager::Instance();
    curChallengeGameData = tables ? tables->ChallengeGame().GetByDataId(curChapter) : nullptr;
    curChallengeTime = 0;
    challengeSequenceList.clear();
    // tables cannot be null here, since curChallengeGameData is only found through it.
    if (curChallengeGameData)
        challengeSequenceList =
            tables->ChallengeSequence().GetAllBySequenceKey(curChallengeGameData->SequenceKey);
    // The first boss waits for the delay of its own step. With no step at curChallengeStep the
    // time is 0, and ChallengePlay ends the run before it is used.
    nextBossSpawnTime = static_cast<std::size_t>(curChallengeStep) < challengeSequenceList.size()
                            ? challengeSequenceList[curChallengeStep]->SpawnDelay
                            : 0;
    InstantiateMap(mapKey);
}

void PlayManager::LoadNormalMap() {
    InstantiateMap(mapKey);
    const DataManager* tables = DataManager::Instance();
    const ChapterData* chapter = tables ? tables->Chapter().GetByChapter(curChapter) : nullptr;
    // Two lookups: the chapter's row names the game row, which holds the rates and the key of the
    // spawn sequence. Without it GameRate gives 1 and no sequence is loaded.
    curGameData = chapter ? tables->Game().Find(chapter->GameDataId) : nullptr;
    if (!curGameData)
        platform::EngineLog::Error("PlayManager: NO GAME ROW FOR CHAPTER " + std::to_string(curChapter));

    platform::Handle<PlayManager> self(this);
    ChapterSequencer::Effects effects;
    effects.bossWarning = [self](bool begin) {
        if (PlayManager* manager = self.Get())
            manager->OnBossWarning(begin);
    };
    effects.manyWarning = [] {
        if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>())
            top->SetManyWarning();
    };
    effects.zoom = [self](float rate, float seconds) {
        PlayManager* manager = self.Get();
        // A negative duration from the sequence counts as 0.
        if (manager && manager->cameraViewController)
            manager->cameraViewController->SetFovRate(rate, std::max(seconds, 0.0f));
    };
    // The timeline only announces mobs. ReserveMob decides whether one enters now or joins the
    // queue.
    chapterSequencer = std::make_unique<ChapterSequencer>(
        [self](int mobId, const std::string& mobType, float spawnRange, float hpRate, float atkRate) {
            if (PlayManager* manager = self.Get())
                manager->ReserveMob(mobId, mobType, spawnRange, hpRate, atkRate);
        },
        std::move(effects));
    if (curGameData)
        chapterSequencer->Load(curGameData->SequenceKey);
    // The end of the timeline is what ends a normal run that the player survives; a death reaches
    // EndGame through PlayerDie instead.
    chapterSequencer->OnEnd.AddListener([self] {
        if (PlayManager* manager = self.Get())
            manager->EndGame();
    });
}

bool PlayManager::InstantiateMap(const std::string& key) {
    if (key.empty())
        return false;
    // The key serves both as the bundle's name and as the asset's name inside it.
    IngameMap* asset = AssetManager::Instance().GetAsset<IngameMap>(key, key);
    if (!asset) {
        platform::EngineLog::Error("PlayManager: NO STAGE MAP " + key);
        return false;
    }
    platform::GameObject* map = platform::Instantiate(asset->gameObject(), mapRoot);
    // Later code accepts a null map: spawn points then come from the ring around the player, and
    // EnterPlay builds no navigation mesh.
    ingameMap = map ? map->GetComponent<IngameMap>() : nullptr;
    surface = ingameMap ? ingameMap->surface : nullptr;
    return ingameMap != nullptr;
}

void PlayManager::FadeIn(bool fadeIn, std::function<void()> callback) {
    StartRoutine(StartFadeIn(fadeIn, std::move(callback)));
}

// The callback is taken by value because the routine lives on after the call that started it. It
// runs at the end even if there is no fade image.
platform::Routine PlayManager::StartFadeIn(bool fadeIn, std::function<void()> callback) {
    if (fadeNew)
        fadeNew->gameObject().SetActive(true);
    const float seconds = fadeTime > 0 ? fadeTime : 0;
    float a = 0;
    while (a < 1) {
        // With fadeTime 0.5 and frames of 0.02 the value grows by 0.04 each step, so the fade
        // takes about 25 steps. A fadeTime of 0 or less finishes in one step and avoids the
        // division.
        a = seconds > 0 ? std::min(1.0f, a + platform::Time::DeltaTime() / seconds) : 1.0f;
        // Fading in takes the cover from opaque to clear, fading out from clear to opaque.
        if (fadeNew)
            fadeNew->alpha = fadeIn ? 1 - a : a;
        co_await platform::WaitForFixedUpdate{};
    }
    // After a fade-out the cover stays active, so the field remains hidden while the next scene
    // loads.
    if (fadeNew)
        fadeNew->gameObject().SetActive(!fadeIn);
    if (callback)
        callback();
}

// Spawning the player.

void PlayManager::EnterSpawnPlayer() {
    // Unattended play walks and picks its skills by itself.
    std::unique_ptr<IPlayerController> controller;
    if (GameSettings::AutoPlay)
        controller = std::make_unique<AI1>();
    else
        controller = std::make_unique<My>();
    myPlayer = SpawnPlayer(std::move(controller), {0, 0.5f, 0});
    if (myPlayer) {
        platform::Handle<PlayManager> self(this);
        // The listeners take a handle, so a player that outlives the manager calls into nothing.
        myPlayer->OnMove.AddListener([self](float distance) {
            if (PlayManager* manager = self.Get())
                manager->SinglePlayer_OnMove(distance);
        });
        myPlayer->OnMenualSkillSelect.AddListener([self](SinglePlayer* player) {
            if (PlayManager* manager = self.Get())
                manager->Player_OnMenualSkillSelect(player);
        });
        myPlayer->OnAutoSkillSelect.AddListener([self](SinglePlayer* player) {
            if (PlayManager* manager = self.Get())
                manager->Player_OnAutoSkillSelect(player);
        });
        SoundManager::SetListenerTarget(&myPlayer->transform());
        if (cameraViewController)
            cameraViewController->SetTarget(&myPlayer->transform());
        // Any distance of at least 1 forces the first projection of the screen points. It comes
        // after the camera has its target and before mobs need a spawn position.
        SinglePlayer_OnMove(100);
        // SpawnBuddy and LayStartingExp both use myPlayer without a check, so they belong inside
        // this block.
        SpawnBuddy();
        LayStartingExp();
    }
    CopySkillCountsFromStats();
    OpenUi();
    SetState(STATE::Play, PROC_STATE::Proc);
    if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>())
        top->Init();
}

SinglePlayer* PlayManager::SpawnPlayer(std::unique_ptr<IPlayerController> controller,
                                       const platform::Vector3&) {
    auto* prototype = AssetManager::Instance().GetAsset<platform::GameObject>(kIngameRes, "SinglePlayer");
    platform::GameObject* object = prototype ? platform::Instantiate(*prototype, &transform()) : nullptr;
    SinglePlayer* player = object ? object->GetComponent<SinglePlayer>() : nullptr;
    if (!player) {
        platform::EngineLog::Error("PlayManager: NO SinglePlayer TEMPLATE");
        return nullptr;
    }
    // Init gives the player its manager and controller before the object is activated, so it does
    // not become active without them.
    player->Init(this, std::move(controller));
    object->SetActive(true);
    players.push_back(player);
    player->transform().SetPosition({0, 0.5f, 0});
    return player;
}

void PlayManager::SpawnBuddy() {
    if (!MyPlayer::IsReady())
        return;
    tqv::MyPlayer& account = MyPlayer::Instance();
    const DataManager* tables = DataManager::Instance();
    auto* prototype = AssetManager::Instance().GetAsset<platform::GameObject>(kIngameRes, "Buddy");
    // The buddies form a chain: the first follows the player and each later one follows the buddy
    // made before it.
    platform::GameObject* follow = &myPlayer->gameObject();
    int i = 0;
    for (const std::int64_t id : account.Gear()->EquipBuddyIds()) {
        const PlayerBuddy* owned = id ? account.Buddy()->GetById(id) : nullptr;
        if (!owned)
            continue;
        const BuddyData* row = tables ? tables->Buddy().GetByDataId(owned->DataId()) : nullptr;
        platform::GameObject* object = prototype ? platform::Instantiate(*prototype, &transform()) : nullptr;
        Buddy* buddy = object ? object->GetComponent<Buddy>() : nullptr;
        // The object may exist although the data row is missing, so it is destroyed here instead
        // of being left idle in the scene.
        if (!row || !buddy) {
            platform::EngineLog::Error("PlayManager: NO BUDDY " + std::to_string(owned->DataId()));
            if (object)
                platform::Destroy(object);
            continue;
        }
        // Counts only buddies that were made, so an empty slot leaves no gap: ids 7, 0 and 9 stand
        // at one and two times buddyOffset.
        ++i;
        buddy->Init(*row, owned->Level(), myPlayer, follow);
        object->transform().SetPosition(buddyOffset * static_cast<float>(i) + platform::Vector3{0, 1, 0});
        buddies.push_back(buddy);
        follow = object;
    }
}

void PlayManager::LayStartingExp() {
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        return;
    const platform::Vector3 at = myPlayer->transform().Position();
    if (gameMode == GameMode::Normal) {
        // A tenth of the experience needed at the current level: 100 gives 10. Below 10 the result
        // is 0 and nothing is laid.
        const std::int64_t n = tables->PlayerLevel().GetExpByLevel(myPlayer->level) / 10;
        if (n > 0)
            MakeRandomExp(at, 1.5f, 4, 10, static_cast<int>(n));
        return;
    }
    if (static_cast<std::size_t>(curChallengeStep) >= challengeSequenceList.size())
        return;
    std::int64_t exp = 0;
    // Challenge mode starts with whole levels: at level 1 with LevelUp 3 this sums the amounts for
    // levels 1, 2 and 3 into a single drop.
    for (int k = 0; k < challengeSequenceList[curChallengeStep]->LevelUp; ++k)
        exp += tables->PlayerLevel().GetExpByLevel(myPlayer->level + k);
    if (exp > 0)
        MakeExp(static_cast<int>(exp), at, false);
}

void PlayManager::OpenUi() {
    if (skillRerollCount <= 0)
        if (ISinglePlayButtons* buttons = ScreenLinks::Get<ISinglePlayButtons>())
            buttons->HideRerollButton();
    // The panel stays closed until SelectSkillWork opens it for an offer, and that code waits as
    // long as it is open.
    ScreenLinks::Close<ISinglePlayButtons>();
    ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>();
    if (!top || !myPlayer)
        return;
    top->SetMoney(myPlayer->GetMoney());
    top->SetExp(myPlayer->exp_, myPlayer->expMax);
    top->SetLevel(myPlayer->level);
    top->SetKillScore(0);
}

// Play.

void PlayManager::EnterPlay() {
    // Asked on every entry to Play; once the account holds the InGame flag, the request and the
    // guides are skipped.
    if (MyPlayer::IsReady() && !MyPlayer::Instance().PlayerFlag()->CheckTutorial(TutorialType::InGame)) {
        RequestPackets::PlayerTutorial tutorial;
        tutorial.TutorialType = TutorialType::InGame;
        platform::Handle<PlayManager> self(this);
        ApiNetworkManager::Instance().SenderA().Send(std::move(tutorial), [self](const ReplyPacket&) {
            PlayManager* manager = self.Get();
            if (!manager)
                return;
            if (manager->goSinglePlayControllGuide)
                manager->goSinglePlayControllGuide->SetActive(true);
            if (manager->goExpGuide)
                manager->goExpGuide->SetActive(true);
            // Set only when the reply arrives. From then on the tutoplay events are logged for
            // this run.
            manager->isTutorialPlay = true;
        });
    }
    isStageClear = false;
    if (surface)
        surface->BuildNavMesh();
}

void PlayManager::StartChoices(float clock) {
    // The clock is that of the current mode, so the first choices come at the same delay in both.
    if (clock < startSkillSelectDelay || startSkillCount <= 0)
        return;
    const int count = startSkillCount;
    // Cleared before the pushes, so the next frame does not give the same choices again. A count
    // of 2 pushes two offers, which are answered one after the other.
    startSkillCount = 0;
    for (int i = 0; i < count; ++i)
        SetSelectSkillState();
}

void PlayManager::NormalPlay() {
    if (!chapterSequencer)
        return;
    ChapterSequencer& timeline = *chapterSequencer;
    if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>())
        top->SetTime(timeline.CurrentTime());
    StartChoices(timeline.CurrentTime());
    // Update may spawn a boss through the handler, and WatchBosses below then already finds it in
    // singlePlayMobs in the same frame.
    timeline.Update(platform::Time::DeltaTime());
    // With itemRegenTime 30 the items come at 30, 60, 90 and so on. itemRegenNum counts those
    // already given, so each threshold is used once.
    if (timeline.CurrentTime() >= itemRegenTime * static_cast<float>(itemRegenNum + 1)) {
        ++itemRegenNum;
        SpawnItem();
    }
    WatchBosses();
    // The bonus is half a percent per unit of GetLastHitTime: a value of 40 makes the factor 1.2.
    if (myPlayer)
        timeline.SetMultipleTime(1 + 0.005f * myPlayer->GetLastHitTime());
    // With logTime 10 the events carry 10, 20, 30: the total moves in whole steps, not by the
    // exact time passed.
    if (isTutorialPlay && timeline.CurrentTime() - totalLogTime > logTime) {
        totalLogTime += logTime;
        AnalyticsManager::Instance().LogEvent("tutoplay_time", "seconds", static_cast<int>(totalLogTime));
    }
}

// Level-up offer.

void PlayManager::Player_OnMenualSkillSelect(SinglePlayer* player) {
    // SelectSkill is accepted too, so that several level-ups in a row each get their own offer.
    if (state != STATE::Play && state != STATE::SelectSkill)
        return;
    // At levels 5, 10, 15 and so on, every buddy gains a level as well.
    if (player && player->level % 5 == 0)
        for (Buddy* buddy : buddies)
            buddy->SkillLevelUp();
    if (ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>(); top && player)
        top->SetLevel(player->level);
    SetSelectSkillState();
}

void PlayManager::Player_OnAutoSkillSelect(SinglePlayer* player) {
    if (!player)
        return;
    const std::vector<const SkillData*> offer = player->GetSinglePlaySelectSkills();
    // A new source per pick, seeded from the run's, so a seeded run picks the same.
    platform::Random random(static_cast<std::uint64_t>(platform::Random::Engine().Range(0, 0x7fffffff)));
    // At most one entry is looked at, the first after the shuffle; the break ends the loop
    // whatever it holds. An empty offer gives nothing.
    for (const SkillData* skill : Util::Shuffle(offer, random)) {
        if (skill)
            player->OnSelectedSkills(*skill);
        break;
    }
}

void PlayManager::SetSelectSkillState() {
    PushState(STATE::SelectSkill);
    // One due time goes in for each pushed state, so states and offers stay in step. Entries are
    // added in time order and the front is the one to show next.
    levelUpTimeQueue.push_back(GameTime() + levelUpTime);
}

// Tells whether a screen the state had put up has been missing for kModalGrace. With a grace of
// 0.5, a screen first missed at 10.0 counts as gone from 10.5. If it shows again in between, the
// count is cleared. The result stays true on later frames, so the caller has to reset the time or
// leave the state.
bool PlayManager::ModalGone(bool shown, bool open) {
    if (!shown || open || isExiting_) {
        modalGoneSince_.reset();
        return false;
    }
    // Unscaled, because scaled time does not advance in a paused run and the grace would never
    // pass.
    const double now = platform::Time::UnscaledTime();
    if (!modalGoneSince_)
        modalGoneSince_ = now;
    return now - *modalGoneSince_ >= kModalGrace;
}

void PlayManager::SelectSkillWork() {
    if (ModalGone(offerShown_, ScreenLinks::IsOpen<ISinglePlayButtons>())) {
        // The panel went away without a choice: show the same offer again.
        modalGoneSince_.reset();
        if (ISinglePlayButtons* buttons = ScreenLinks::Open<ISinglePlayButtons>()) {
            // currentOffer_ is kept for this moment: asking the player again could bring other
            // skills, and closing the panel would work as a free reroll.
            buttons->SetLevelupButtons(currentOffer_);
            if (myPlayer)
                buttons->SetSkills(myPlayer->playerSkills);
        }
        return;
    }
    if (offerShown_) {
        // The panel is closed but the grace is not over. Either SelectSkill is about to be called
        // or the branch above will reopen it.
        if (!ScreenLinks::IsOpen<ISinglePlayButtons>())
            return;
        // The number keys 1 to 3 press the three offer buttons, in order.
        for (int key = 0; key < 3; ++key)
            if (platform::Input::GetKeyDown(
                    static_cast<platform::KeyCode>(static_cast<int>(platform::KeyCode::Alpha1) + key)))
                if (ISinglePlayButtons* buttons = ScreenLinks::Get<ISinglePlayButtons>())
                    buttons->ClickLevelUpBtn(key);
        return;
    }
    // The next offer waits for its due time and also until the panel of the previous one has
    // finished closing.
    if (levelUpTimeQueue.empty() || GameTime() < levelUpTimeQueue.front() ||
        ScreenLinks::IsOpen<ISinglePlayButtons>())
        return;
    SoundManager::PlayOneShot(SoundManager::ChannelType::UI, "UI_Win");
    ISinglePlayButtons* buttons = ScreenLinks::Open<ISinglePlayButtons>();
    currentOffer_ = myPlayer ? myPlayer->GetSinglePlaySelectSkills() : std::vector<const SkillData*>{};
    if (buttons) {
        buttons->SetLevelupButtons(currentOffer_);
        if (myPlayer)
            buttons->SetSkills(myPlayer->playerSkills);
        offerShown_ = true;
    }
    SetPause(true);
    // This due time is spent. The state itself stays until SelectSkill pops it.
    levelUpTimeQueue.erase(levelUpTimeQueue.begin());
}

void PlayManager::OnClickRerollBtn() {
    // The new offer replaces currentOffer_ too, so a panel that has to be reopened shows the
    // rerolled skills.
    currentOffer_ = myPlayer ? myPlayer->GetSinglePlaySelectSkills() : std::vector<const SkillData*>{};
    ISinglePlayButtons* buttons = ScreenLinks::Get<ISinglePlayButtons>();
    if (buttons)
        buttons->SetLevelupButtons(currentOffer_);
    const int before = skillRerollCount;
    skillRerollCount = std::max(0, skillRerollCount - 1);
    // Hides the button on the click that uses the last reroll: going from 2 to 1 keeps it, going
    // from 1 to 0 removes it.
    if (before == 1 && buttons)
        buttons->HideRerollButton();
}

void PlayManager::SelectSkill() {
    // Cleared before the panel closes, so ModalGone does not take this closing for a lost panel.
    offerShown_ = false;
    currentOffer_.clear();
    SetPause(false);
    ScreenLinks::Close<ISinglePlayButtons>();
    // If another level-up was stacked, this returns to SelectSkill and the next offer opens when
    // it is due.
    PopState();
}

// Skill box.

void PlayManager::GetBox() {
    if (isGameEnd || !myPlayer)
        return;
    // A box picked up while another is open is only counted. EndGetBox opens it afterwards.
    if (state == STATE::GetBox) {
        ++pendingBoxes_;
        return;
    }
    static constexpr int kCounts[] = {1, 3, 5};
    // The draw picks one of the three sizes. The player may have fewer skills left to raise, and
    // with none at all the box does nothing.
    const int a = platform::Random::Engine().Range(0, 3);
    std::vector<const SkillData*> skills = myPlayer->CanLevelUpSkills(kCounts[a]);
    std::erase(skills, nullptr);
    if (skills.empty())
        return;
    PushState(STATE::GetBox);
    boxSkills_ = skills;
    // Stays false until the popup has been opened, so the frame work does not look for a screen
    // that was not shown yet.
    boxShown_ = false;

    AssetManager& assets = AssetManager::Instance();
    std::vector<std::shared_ptr<platform::Sprite>> winning;
    for (const SkillData* skill : skills)
        winning.push_back(assets.GetSpriteAssetInAtlas(skill->Image, "Image"));
    std::vector<std::shared_ptr<platform::Sprite>> reel;
    // These pictures only fill the reel. What the box gives is fixed in boxSkills_ before the draw
    // is shown.
    for (const SkillData* skill : myPlayer->CanLevelUpSkills(10))
        if (skill)
            reel.push_back(assets.GetSpriteAssetInAtlas(skill->Image, "Image"));
    ISlotMachinePopup* popup = ScreenLinks::Get<ISlotMachinePopup>();
    if (!popup) {
        // Without the draw's screen nothing would ever close the box: it gives what it drew now.
        EndGetBox(skills);
        return;
    }
    platform::Handle<PlayManager> self(this);
    // Runs when the draw has finished. If there is no result screen, nothing is open afterwards,
    // and GetBoxWork hands out the skills once the grace has passed.
    popup->Build(winning, reel, [self] {
        PlayManager* manager = self.Get();
        if (!manager)
            return;
        ScreenLinks::Close<ISlotMachinePopup>();
        if (ISlotMachineResultPopup* result = ScreenLinks::Get<ISlotMachineResultPopup>()) {
            result->SetSkills(manager->boxSkills_);
            ScreenLinks::Open<ISlotMachineResultPopup>();
        }
    });
    ScreenLinks::Open<ISlotMachinePopup>();
    boxShown_ = true;
}

void PlayManager::GetBoxWork() {
    if (!ModalGone(boxShown_, ScreenLinks::IsOpen<ISlotMachinePopup>() ||
                                  ScreenLinks::IsOpen<ISlotMachineResultPopup>()))
        return;
    // Both screens are gone without the result's close: the box still gives what it drew.
    const std::vector<const SkillData*> skills = boxSkills_;
    // A copy is passed because EndGetBox takes a reference and clears boxSkills_ before it reads
    // the list. Passing the member itself would give nothing.
    EndGetBox(skills);
}

void PlayManager::EndGetBox(const std::vector<const SkillData*>& skills) {
    // The first call leaves GetBox, so a second report for the same box is ignored and the skills
    // are not given twice.
    if (state != STATE::GetBox)
        return;
    boxShown_ = false;
    boxSkills_.clear();
    if (myPlayer)
        for (const SkillData* skill : skills)
            if (skill)
                myPlayer->OnSelectedSkills(*skill);
    if (ISinglePlayButtons* buttons = ScreenLinks::Get<ISinglePlayButtons>())
        buttons->ResetButtons();
    // Undoes the pause of the entry step. A waiting box pauses the run again through its own
    // entry.
    SetPause(false);
    PopState();
    // Done after the pop, so the next box is pushed over the state that lay under this one.
    if (pendingBoxes_ > 0) {
        --pendingBoxes_;
        GetBox();
    }
}

// Pause.

void PlayManager::RequestPauseResume() {
    // Works as a toggle between Play and Pause. In other states, such as a skill choice, it does
    // nothing.
    if (state == STATE::Play) {
        SetPause(true);
        PushState(STATE::Pause);
        ISinglePlayPausePopup* popup = ScreenLinks::Get<ISinglePlayPausePopup>();
        if (popup && myPlayer)
            popup->SetSkills(myPlayer->playerSkills);
        // True only if the screen really opened; otherwise PauseWork would take it for closed and
        // resume at once.
        pauseShown_ = ScreenLinks::Open<ISinglePlayPausePopup>() != nullptr;
    } else if (state == STATE::Pause) {
        // Cleared before the screen closes, so this closing is not counted as a lost screen.
        pauseShown_ = false;
        SetPause(false);
        PopState();
        ScreenLinks::Close<ISinglePlayPausePopup>();
    }
}

void PlayManager::OnApplicationFocus(bool focus) {
    // The state is tested because the call is a toggle and would resume a run that is already
    // paused. Getting the focus back does not resume.
    if (!focus && state != STATE::Pause)
        RequestPauseResume();
}

void PlayManager::PauseWork() {
    // The pause screen went away without its resume button: resume, so the run is never stuck.
    const bool asking = exitQuestion_ && exitQuestion_->IsOpen();
    // The exit question counts as an open screen, so the run does not start moving behind it.
    if (ModalGone(pauseShown_, asking || ScreenLinks::IsOpen<ISinglePlayPausePopup>()))
        RequestPauseResume();
}

// Revival.

void PlayManager::PlayerDie() {
    if (isGameEnd)
        return;
    bool offered = false;
    if (MyPlayer::IsReady()) {
        tqv::MyPlayer& account = MyPlayer::Instance();
        const ChapterData* lastPlayable = account.ClearField()->GetLastPlayable();
        const PlayerCurrency* stones = account.Currency()->GetByCurrencyType(CurrencyType::RevivalStone);
        // A null entry means the account has no stones of this kind.
        const bool holdsStones = stones && stones->Amount() > 0;
        // Offered from chapter 3 on, and only if the player can pay. With no ad revival left and
        // one stone revival left but 0 stones held, there is no offer and the run ends.
        offered = lastPlayable && lastPlayable->Chapter >= 3 &&
                  (revivalADCount > 0 || (revivalStoneCount > 0 && holdsStones));
    }
    if (offered)
        PushState(STATE::Revive);
    else
        EndGame();
}

void PlayManager::ReviveWork() {
    // The run is not paused yet during this delay, so DeltaTime still advances and the death can
    // be seen.
    if (curRevivalTime < revivalTime) {
        curRevivalTime += platform::Time::DeltaTime();
        return;
    }
    // The timer has run out for good by now, so an offer that was closed without an answer is
    // opened again on the next frame.
    if (ScreenLinks::IsOpen<IRevivalPopup>())
        return;
    SetPause(true);
    ScreenLinks::Open<IRevivalPopup>();
}

void PlayManager::PlayerRevive(bool isReviveAD) {
    // An answer is accepted once: the pop below leaves Revive, so a second click cannot spend
    // another revival.
    if (state != STATE::Revive)
        return;
    if (isReviveAD)
        revivalADCount = std::max(0, revivalADCount - 1);
    else
        revivalStoneCount = std::max(0, revivalStoneCount - 1);
    // The pause from ReviveWork is lifted and the earlier state restored before the player is
    // revived, so Revive already runs in a moving game.
    SetPause(false);
    PopState();
    if (myPlayer)
        myPlayer->Revive();
}

}  // namespace tqv
