// The end of a run: game end (the GameEnd report in normal mode), the result screen, leaving the
// battle scene for "TQVMainScene", with the analytics that go with it.
//
// The GameEnd report waits for its reply in the GameEnd state. A reply with a failed code, an HTTP
// error or a time-out would leave the run there with nothing on screen, so each of them moves the
// run to its result without rewards, from which the player can leave.
#include <any>
#include <limits>
#include <string>
#include <typeindex>
#include <vector>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayResult.h"
#include "battle/ChapterSequencer.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "battle/links/ISinglePlayButtons.h"
#include "battle/links/ISinglePlayPausePopup.h"
#include "battle/links/ISinglePlayResultScreen.h"
#include "battle/links/ISinglePlayTop.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParameter.h"
#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "framework/ObjectPoolManager.h"
#include "framework/PlayerSettings.h"
#include "framework/SoundManager.h"
#include "framework/TimeScale.h"
#include "framework/UIDecisionPopup.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPackets/GameEnd.h"
#include "platform/EngineLog.h"
#include "platform/Time.h"

namespace tqv {
namespace {

// Ends a run in two stages. EndGame puts the state machine into GameEnd, whose entry step fixes
// the outcome and reports a normal run, and ResultWork later opens the result screen after a
// delay. ExitGame then logs a normal run, fades out and frees what the battle loaded before the
// main scene is asked for. The callbacks hold a Handle to the manager instead of a bare pointer,
// because a reply or a click can come after the manager is gone. isGameEnd and isExiting_ keep
// each stage from running twice.
constexpr const char* kIngameRes = "IngameRes";
constexpr const char* kMainScene = "TQVMainScene";
constexpr const char* kBattleScene = "SingleModeScene";
constexpr const char* kGameEndPacket = "GameEnd";

const char* EndGameStateName(PlayManager::END_GAME_STATE state) {
    switch (state) {
        case PlayManager::END_GAME_STATE::Die:
            return "Die";
        case PlayManager::END_GAME_STATE::Clear:
            return "Clear";
        // Exit breaks to the return below the switch, so a value outside the enum is also named
        // "Exit".
        case PlayManager::END_GAME_STATE::Exit:
            break;
    }
    return "Exit";
}

AnalyticsParameter TextParameter(const std::string& name, const std::string& value) {
    return AnalyticsParameter(typeid(std::string), name, std::any(value));
}

// A key without an entry reads as 0, so a skill or buddy with no tally is still listed in the
// report.
std::string Tally(const std::map<int, float>& tallies, int key) {
    const auto found = tallies.find(key);
    return LocalizeManager::ToText(found == tallies.end() ? 0.0f : found->second);
}

}  // namespace

void PlayManager::EndGame() {
    // The pause is lifted before the isGameEnd test, so even a repeated call leaves the run
    // unpaused.
    if (isPause)
        SetPause(false);
    if (isGameEnd)
        return;
    isGameEnd = true;
    SetState(STATE::GameEnd, PROC_STATE::Proc);
}

void PlayManager::EnterGameEnd() {
    // Locked first, because the steps below may already move the run to Result with Proc. Locking
    // afterwards would overwrite that and skip the entry step of Result.
    procState = PROC_STATE::Lock;
    StopAllRoutines();
    // Has to run before SendGameEnd, which derives IsClear from endGameState.
    SetEndGameState();
    if (myPlayer)
        myPlayer->RemoveAllSkill();
    // A challenge run sends no report, so it has no reply to wait for and goes straight to Result.
    if (gameMode == GameMode::Challenge) {
        SetState(STATE::Result, PROC_STATE::Proc);
        return;
    }
    SendGameEnd();
    if (ISinglePlayResultScreen* result = ScreenLinks::Get<ISinglePlayResultScreen>())
        result->SetTime(ChapterTime());
    ScreenLinks::Close<ISinglePlayResultScreen>();
}

void PlayManager::SetEndGameState() {
    const bool dead = myPlayer && myPlayer->isDie;
    SoundManager::PlayBgm(dead ? "BGM_GameEnd_Fail" : "BGM_GameEnd");
    endGameState = dead ? END_GAME_STATE::Die : END_GAME_STATE::Clear;
}

void PlayManager::SendGameEnd() {
    RequestPackets::GameEnd packet;
    packet.Chapter = curChapter;
    packet.IsClear = endGameState != END_GAME_STATE::Die;
    packet.Minutes = ChapterTime() / 60;
    packet.MonsterKill = myPlayer ? myPlayer->GetTotalKillScore() : 0;
    packet.BossMonsterKill = myPlayer ? myPlayer->GetBossKillScore() : 0;
    packet.StageClearCount = 0;
    packet.RewardExp = 0;
    packet.Rewards = {{CurrencyType::Gold, myPlayer ? myPlayer->GetMoney() : 0}};

    ApiNetworkManager& network = ApiNetworkManager::Instance();
    platform::Handle<PlayManager> self(this);
    // Drops the ids of an earlier send. Overwriting them would leave those listeners registered
    // with no way to remove them.
    StopWatchingGameEnd();
    networkErrorListener_ =
        network.OnError.AddListener([self](const RequestPacket& request, std::int64_t, const std::string&) {
            if (PlayManager* manager = self.Get())
                manager->OnGameEndFailed(request);
        });
    networkTimeoutListener_ = network.OnTimeout.AddListener([self](const RequestPacket& request) {
        if (PlayManager* manager = self.Get())
            manager->OnGameEndFailed(request);
    });
    // The listeners are in place by now, so a failure raised while Send is still running would be
    // heard too.
    const std::int64_t id = network.SenderA().Send(std::move(packet), [self](const ReplyPacket& reply) {
        if (PlayManager* manager = self.Get())
            manager->OnGameEndReply(reply);
    });
    gameEndSent_ = id != 0;
    if (!gameEndSent_) {
        platform::EngineLog::Warning("PlayManager: GameEnd WAS REFUSED");
        StopWatchingGameEnd();
        SetState(STATE::Result, PROC_STATE::Proc);
    }
}

// Whatever the reply says, the watch ends. Only a failed code moves the run on, and only while it
// is still in GameEnd, so a late reply cannot start the result a second time.
void PlayManager::OnGameEndReply(const ReplyPacket& reply) {
    StopWatchingGameEnd();
    if (reply.ReplyCode == ReplyCode::Success || state != STATE::GameEnd)
        return;
    platform::EngineLog::Warning("PlayManager: GameEnd FAILED, RESULT WITHOUT REWARDS");
    SetGameReward();
}

void PlayManager::OnGameEndFailed(const RequestPacket& packet) {
    // The listeners hear about other requests as well, so a failure of another packet is ignored
    // and the watch goes on.
    if (packet.Name() != kGameEndPacket || state != STATE::GameEnd)
        return;
    StopWatchingGameEnd();
    platform::EngineLog::Warning("PlayManager: GameEnd LOST, RESULT WITHOUT REWARDS");
    SetGameReward();
}

void PlayManager::StopWatchingGameEnd() {
    if (!networkErrorListener_ && !networkTimeoutListener_)
        return;
    // Exists is asked first so that stopping does not reach for a network manager that is already
    // gone. An id of 0 stands for no listener, which is why a second call returns at the top.
    if (ApiNetworkManager::Exists()) {
        ApiNetworkManager& network = ApiNetworkManager::Instance();
        network.OnError.RemoveListener(networkErrorListener_);
        network.OnTimeout.RemoveListener(networkTimeoutListener_);
    }
    networkErrorListener_ = 0;
    networkTimeoutListener_ = 0;
}

void PlayManager::SetGameReward() {
    SetState(STATE::Result, PROC_STATE::Proc);
}

void PlayManager::ResultWork() {
    if (curResultTime < resultTime) {
        curResultTime += platform::Time::DeltaTime();
        return;
    }
    // Checked every frame, so a result screen that gets closed is opened again until ExitGame
    // stops the wait above.
    if (ScreenLinks::IsOpen<ISinglePlayResultScreen>())
        return;
    ScreenLinks::Close<ISinglePlayButtons>();
    ScreenLinks::Open<ISinglePlayResultScreen>();
}

void PlayManager::OnClickExitBtn() {
    UIManager& ui = UIManager::Instance();
    UIDecisionPopup* popup = ui.GetUI<UIDecisionPopup>();
    if (!popup)
        return;
    platform::Handle<PlayManager> self(this);
    popup->Build(LocalizeManager::Instance().GetText("UILeave_Desc"), [self] {
        PlayManager* manager = self.Get();
        if (!manager)
            return;
        ScreenLinks::Close<ISinglePlayPausePopup>();
        if (manager->isTutorialPlay)
            AnalyticsManager::Instance().LogEvent("tutoplay_cancel", "seconds",
                                                  static_cast<int>(manager->ChapterTime()));
        if (manager->myPlayer)
            manager->myPlayer->RemoveAllSkill();
        manager->ExitGame();
    });
    // PauseWork reads this handle: while the question is open, a hidden pause screen does not
    // count as gone.
    exitQuestion_ = platform::Handle<UIBase>(popup);
    if (!popup->IsOpen())
        popup->Open();
}

void PlayManager::ExitGame() {
    // The flag also makes ModalGone answer false, so no modal screen is brought back during the
    // fade.
    if (isExiting_)
        return;
    isExiting_ = true;
    // The fade below counts DeltaTime, so a paused run needs its time scale back before the fade
    // starts.
    TimeScale::Reset();
    isPause = false;
    fevering = false;
    StatManager::Instance().RefreshStat();
    ScreenLinks::Close<ISinglePlayTop>();
    ScreenLinks::Close<ISinglePlayResultScreen>();
    // Holds ResultWork in its waiting branch: adding a frame of 0.02 to about -3.4e38 changes
    // nothing in a float, so the result screen cannot open again while the scene fades.
    curResultTime = std::numeric_limits<float>::lowest();
    if (gameMode == GameMode::Normal) {
        if (isTutorialPlay && myPlayer && myPlayer->isDie && endGameState == END_GAME_STATE::Die)
            AnalyticsManager::Instance().LogEvent("tutoplay_fail", "seconds",
                                                  static_cast<int>(ChapterTime()));
        LogIngameEnd();
    }
    // Comes before FadeIn, which starts a routine of its own. In the reverse order the fade would
    // be stopped and its callback, the scene change, would not run.
    StopAllRoutines();
    platform::Handle<PlayManager> self(this);
    FadeIn(false, [self] {
        PlayManager* manager = self.Get();
        if (!manager)
            return;
        // Runs once the fade has finished and the cover is opaque, so the field is not seen being
        // emptied.
        manager->Clear();
        if (MyPlayer::IsReady())
            MyPlayer::Instance().PlayerFlag()->ClearListener();
        PlayerSettings::prevSceneName = kBattleScene;
        AssetManager::Instance().LoadScene(kMainScene);
    });
}

void PlayManager::LogIngameEnd() {
    std::string skills;
    if (myPlayer)
        for (const PlayerSkill* skill : myPlayer->playerSkills) {
            if (!skill)
                continue;
            if (!skills.empty())
                skills += "_";
            // Entries are id/level/tally joined by "_": skill 12 at level 3 and skill 15 at level
            // 1 give "12/3/A_15/1/B", where A and B are their tallies as text.
            skills += std::to_string(skill->skillId) + "/" + std::to_string(skill->level) + "/" +
                      Tally(skilldmgs, skill->skillId);
        }
    std::string buddyIds;
    if (MyPlayer::IsReady()) {
        tqv::MyPlayer& account = MyPlayer::Instance();
        // An id of 0 or one the account no longer knows is skipped. The tallies are keyed by
        // DataId, not by this account id.
        for (const std::int64_t id : account.Gear()->EquipBuddyIds()) {
            const PlayerBuddy* buddy = id ? account.Buddy()->GetById(id) : nullptr;
            if (!buddy)
                continue;
            if (!buddyIds.empty())
                buddyIds += "_";
            buddyIds += std::to_string(buddy->DataId()) + "/" + Tally(buddyDmgs, buddy->DataId());
        }
    }
    AnalyticsManager::Instance().LogEvent(
        "funnel_08_ingame_end",
        {TextParameter("chapter", std::to_string(curChapter)),
         TextParameter("EndGameState", EndGameStateName(endGameState)),
         TextParameter("seconds", std::to_string(static_cast<int>(ChapterTime()))),
         TextParameter("level", std::to_string(myPlayer ? myPlayer->level : 0)),
         TextParameter("IngameSkillIds", skills), TextParameter("IngameBuddyIds", buddyIds)});
}

void PlayManager::Clear() {
    // Pooled objects go first, then the assets they were made from. An empty mapKey means no map
    // asset was asked for, so there is none to release.
    ObjectPoolManager::Instance().ClearAll();
    if (!mapKey.empty())
        AssetManager::Instance().Release(mapKey);
    AssetManager::Instance().Release(kIngameRes);
}

}  // namespace tqv
