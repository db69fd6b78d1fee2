/*
 * Runs the lobby's main page and decides what may interrupt it: first a level-up reward, then
 * newly unlocked content, then a queued tutorial. Open starts that chain, replies and popup close
 * events carry it on, and Update picks it up again each frame when the lobby is alone on the UI
 * stack. Two marks, IsCheckingLevelupReward and IsTutorialPlaying, keep a stage from starting
 * twice, so each path that ends a stage has to clear its mark. The rest fills the chapter panel,
 * red dots and buddy figures from account data and answers the page's buttons.
 */
#include "screens/lobby/UISinglePlayLobby.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IAttendancePopup.h"
#include "account/links/IChallengePopup.h"
#include "account/links/IChapterRewardPopup.h"
#include "account/links/IChapterSelectPopup.h"
#include "account/links/IDailyRefreshShopPopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/INewContentPopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/IPatrolPopup.h"
#include "account/links/ISettingPopup.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "account/links/ISinglePlayEnergyPopup.h"
#include "account/links/ISinglePlayEvolvePage.h"
#include "account/links/ISinglePlayGearPage.h"
#include "account/links/ISinglePlayLevelUpPopup.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "account/links/ISinglePlayQuestAchievementPopup.h"
#include "account/links/ISinglePlayShopPage.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/LeaveQuestion.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyPackets/PlayerAccountLevelUpRewardResult.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/PlayerAccountLevelUpReward.h"
#include "packets/RequestPackets/PlayerMailRefresh.h"
#include "packets/RequestPackets/PlayerPatrolCheck.h"
#include "packets/RequestPackets/PlayerTutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Skeleton.h"
#include "platform/Text.h"
#include "platform/TextAsset.h"
#include "platform/Transform.h"
#include "screens/lobby/LobbyRedDots.h"
#include "screens/lobby/UITutorial.h"

namespace tqv {
namespace {

// The tutorials the lobby queues itself, with the content that has to be unlocked first.
constexpr std::pair<TutorialType, ContentType> kContentTutorials[] = {
    {TutorialType::Evolve, ContentType::Evolve},
    {TutorialType::Shop, ContentType::Shop},
    {TutorialType::Patrol, ContentType::Patrol},
};

// The overlay's tutorial index of each tutorial type that has one.
constexpr std::pair<TutorialType, int> kTutorialIndices[] = {
    {TutorialType::Evolve, 0}, {TutorialType::Buddy, 6}, {TutorialType::BuddyEquip, 8},
    {TutorialType::Shop, 2},   {TutorialType::Gear, 4},  {TutorialType::Patrol, 10},
};

// A row's position is the figure's slot: the figure in slot 2 plays cast_1 at 0.4 of its normal
// speed.
struct FigureMotion {
    const char* animation;
    float timeScale;
};
constexpr FigureMotion kFigureMotions[UISinglePlayLobby::kFigureCount] = {
    {"attack_1", 0.6f}, {"attack_1", 0.8f}, {"cast_1", 0.4f}, {"attack_2", 0.4f}, {"cast_1", 0.5f},
};

// Null until the account is ready, so callers have to test the result before using it.
MyPlayer* Account() {
    return MyPlayer::IsReady() ? &MyPlayer::Instance() : nullptr;
}

MyPlayerPlayerFlagComponent* Flags() {
    MyPlayer* player = Account();
    return player ? player->PlayerFlag() : nullptr;
}

// Without an account this gives 0, which OnClickStart treats as too little energy.
int NowEnergy() {
    MyPlayer* player = Account();
    return player ? player->Spec()->NowEnergy() : 0;
}

PacketSender& Sender() {
    return ApiNetworkManager::Instance().SenderA();
}

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// Switches the object that holds the text, not the text component itself.
void ShowText(platform::Text* text, bool on) {
    if (text)
        text->gameObject().SetActive(on);
}

// A screen that cannot be opened is logged under the given name, and the caller carries on.
template <class Screen>
void OpenScreen(const char* name) {
    if (!ScreenLinks::Open<Screen>())
        Log::Error(std::string("UISinglePlayLobby: cannot open ") + name);
}

}  // namespace

// Error and time-out events come from the shared network manager for all its requests, so
// OnRequestLost has to sort out the lobby's own. The returned ids are kept because OnDestroyed
// needs them to unsubscribe.
void UISinglePlayLobby::OnCreated() {
    if (!ApiNetworkManager::Exists())
        return;
    platform::Handle<UISinglePlayLobby> live(this);
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    errorListener_ =
        network.OnError.AddListener([live](const RequestPacket& packet, std::int64_t, const std::string&) {
            if (UISinglePlayLobby* lobby = live.Get())
                lobby->OnRequestLost(packet);
        });
    timeoutListener_ = network.OnTimeout.AddListener([live](const RequestPacket& packet) {
        if (UISinglePlayLobby* lobby = live.Get())
            lobby->OnRequestLost(packet);
    });
}

void UISinglePlayLobby::OnDestroyed() {
    if (!ApiNetworkManager::Exists())
        return;
    ApiNetworkManager::Instance().OnError.RemoveListener(errorListener_);
    ApiNetworkManager::Instance().OnTimeout.RemoveListener(timeoutListener_);
}

// A request that ends in an error or a time-out never calls back: its mark is cleared here.
void UISinglePlayLobby::OnRequestLost(const RequestPacket& packet) {
    // Goes on to the new-content check, as a refused reply would, so a lost reward request does
    // not hold up the later stages.
    if (dynamic_cast<const RequestPackets::PlayerAccountLevelUpReward*>(&packet)) {
        IsCheckingLevelupReward = false;
        CheckNewContentsUnlock();
    } else if (dynamic_cast<const RequestPackets::PlayerTutorial*>(&packet)) {
        // With the mark cleared, Update can start the next queued tutorial.
        IsTutorialPlaying = false;
    }
}

// Tutorials are queued before anything is checked, because the check below may start one at once.
// A type is added when its content is unlocked and the tutorial is not yet done, so a finished one
// is not queued again.
void UISinglePlayLobby::Open() {
    UIBase::Open();
    IsCheckingLevelupReward = false;
    if (MyPlayerPlayerFlagComponent* flags = Flags()) {
        for (const auto& [tutorial, content] : kContentTutorials)
            if (!flags->CheckTutorial(tutorial) && flags->CheckContentUnlock(content))
                flags->AddTuto(tutorial);
    }
    OpenScreen<ISinglePlayAccountInfo>("UISinglePlayAccountInfo");
    OpenScreen<ISinglePlayLobbyButtons>("UISinglePlayLobbyButtons");
    // When a reward request goes out, the new-content check waits for its reply, or for
    // OnRequestLost if none comes.
    if (!ClaimLevelUpReward())
        CheckNewContentsUnlock();
    RefreshChapter();
    RefreshRedDot();
    SetSkeletons();
    // Sent without a callback; nothing on this page waits for the result.
    Sender().Send(RequestPackets::PlayerMailRefresh{});
}

// The page bar and account info were opened by Open, so they go with the lobby, as do the
// full-screen pages.
void UISinglePlayLobby::Close() {
    UIBase::Close();
    CloseAllPage();
    ScreenLinks::Close<ISinglePlayAccountInfo>();
    ScreenLinks::Close<ISinglePlayLobbyButtons>();
}

void UISinglePlayLobby::CloseAllPage() {
    if (ScreenLinks::IsOpen<ISinglePlayEvolvePage>())
        ScreenLinks::Close<ISinglePlayEvolvePage>();
    if (ScreenLinks::IsOpen<ISinglePlayGearPage>())
        ScreenLinks::Close<ISinglePlayGearPage>();
    if (ScreenLinks::IsOpen<ISinglePlayShopPage>())
        ScreenLinks::Close<ISinglePlayShopPage>();
}

void UISinglePlayLobby::OnClickBackButton() {
    LeaveQuestion::Ask();
}

// Each stage returns before the next one is reached, which keeps the order of reward, new content
// and tutorial. A stack count other than 1 means another screen is up, and nothing new is started
// over it.
void UISinglePlayLobby::Update() {
    if (ClaimLevelUpReward())
        return;
    if (UIManager::GetUIStackCount() != 1 || IsCheckingLevelupReward)
        return;
    MyPlayerPlayerFlagComponent* flags = Flags();
    if (flags && flags->HasNewPlayerFlag()) {
        // The flag may still be waiting while its popup is open, so an open popup is left alone
        // and the tutorial stays held back.
        if (!ScreenLinks::IsOpen<INewContentPopup>())
            OpenNewContentPopup(false);
        return;
    }
    CheckTutorial();
}

// Returns true only when a request was sent by this very call. False covers no account, no
// level-up and a refused send, so callers go on with their own checks.
bool UISinglePlayLobby::ClaimLevelUpReward() {
    MyPlayer* player = Account();
    if (!player || !player->Spec()->IsLevelUp())
        return false;
    // The earlier mark is kept so that a refused send can put it back. Say frame 1 sends and sets
    // the mark: in frame 2 the level-up still stands, the send returns 0, the mark goes back to
    // true, and Update stops at its mark check. If no request was pending, the mark goes back to
    // false and the lobby is not blocked.
    const bool wasChecking = IsCheckingLevelupReward;
    IsCheckingLevelupReward = true;
    platform::Handle<UISinglePlayLobby> live(this);
    const auto id =
        Sender().Send(RequestPackets::PlayerAccountLevelUpReward{}, [live](const ReplyPacket& reply) {
            if (UISinglePlayLobby* lobby = live.Get())
                lobby->HandlePlayerAccountLevelUpRewardResult(reply);
        });
    if (id != 0)
        return true;
    // Refused: one already on its way claims every level reached, and its reply clears the mark.
    Log::Print("UISinglePlayLobby: the level-up reward request was not sent");
    IsCheckingLevelupReward = wasChecking;
    return false;
}

// Ends the reward stage. The mark is cleared before anything else, so neither a refusal nor an
// absent popup can leave Update blocked. Each way out leads to CheckNewContentsUnlock, either
// directly or when the popup closes.
void UISinglePlayLobby::HandlePlayerAccountLevelUpRewardResult(const ReplyPacket& reply) {
    IsCheckingLevelupReward = false;
    const auto* result = dynamic_cast<const ReplyPackets::PlayerAccountLevelUpRewardResult*>(&reply);
    if (reply.ReplyCode != ReplyCode::Success || !result) {
        Log::Error("UISinglePlayLobby: the level-up reward was refused: " +
                   std::string(EnumName(reply.ReplyCode)));
        CheckNewContentsUnlock();
        return;
    }
    // The records go to the account's RewardFlag before the red dots are refreshed at the end.
    if (MyPlayer* player = Account())
        player->RewardFlag()->HandleRewardDataRecords(result->RewardDataRecords);
    if (ISinglePlayLevelUpPopup* popup = ScreenLinks::Get<ISinglePlayLevelUpPopup>()) {
        popup->Build(result->RewardDataRecords);
        platform::Event<>& closed = popup->OnCloseCallback();
        // The listener of an earlier showing is taken off first; otherwise a second level-up on
        // the same popup would run the check twice on one close.
        closed.RemoveListener(levelUpCloseListener_);
        levelUpCloseListener_ = closed.AddListener([live = platform::Handle<UISinglePlayLobby>(this)] {
            if (UISinglePlayLobby* lobby = live.Get())
                lobby->CheckNewContentsUnlock();
        });
        ScreenLinks::Open<ISinglePlayLevelUpPopup>();
    } else {
        Log::Error("UISinglePlayLobby: no level-up popup to show the rewards");
        CheckNewContentsUnlock();
    }
    // Reached with or without the popup, since the rewards were granted either way.
    LobbyRefresh::ButtonDots();
    RefreshRedDot();
}

// The second stage: with nothing new to announce it passes straight on to the tutorial. An open
// popup is left to finish, so it is not closed and opened again.
void UISinglePlayLobby::CheckNewContentsUnlock() {
    MyPlayerPlayerFlagComponent* flags = Flags();
    if (!flags || !flags->HasNewPlayerFlag()) {
        CheckTutorial();
        return;
    }
    if (ScreenLinks::IsOpen<INewContentPopup>())
        return;
    OpenNewContentPopup(true);
}

// Other screens are closed first, so the announcement comes up over the bare lobby. Pass true to
// start the tutorial from the popup's close event; Update passes false because it checks for
// tutorials itself.
void UISinglePlayLobby::OpenNewContentPopup(bool checkTutorialOnClose) {
    UIManager::CloseAllUI();
    INewContentPopup* popup = ScreenLinks::Get<INewContentPopup>();
    if (!popup) {
        // Dropped, so the lobby does not try again every frame.
        MyPlayerPlayerFlagComponent* flags = Flags();
        // The loop ends because GetNewPlayerFlag takes the flag it returns off the list; without
        // that it would spin forever.
        while (flags && flags->HasNewPlayerFlag()) {
            const PlayerFlag* flag = flags->GetNewPlayerFlag();
            Log::Error("UISinglePlayLobby: no new-content popup to announce " +
                       (flag ? flag->Value() : "a content"));
        }
        CheckTutorial();
        return;
    }
    platform::Event<>& closed = popup->OnCloseCallback();
    // Done for both values of the parameter, so a listener from an earlier call with true does not
    // outlive a later call with false.
    closed.RemoveListener(newContentCloseListener_);
    newContentCloseListener_ = 0;
    // Without the listener, the per-frame check starts the tutorial once the popup has closed.
    if (checkTutorialOnClose) {
        newContentCloseListener_ = closed.AddListener([live = platform::Handle<UISinglePlayLobby>(this)] {
            if (UISinglePlayLobby* lobby = live.Get())
                lobby->CheckTutorial();
        });
    }
    ScreenLinks::Open<INewContentPopup>();
}

// Called from Update as well as from close events, so the mark is what stops a second start while
// one tutorial is being prepared or shown.
void UISinglePlayLobby::CheckTutorial() {
    MyPlayerPlayerFlagComponent* flags = Flags();
    if (flags && flags->HasTuto() && !IsTutorialPlaying)
        StartTutorial();
}

// The mark is set before the routine starts and so covers the delay, the request and the overlay.
// It is cleared when no tutorial is left, when the request is not sent, refused or lost, when
// there is no overlay, and when the overlay is destroyed.
void UISinglePlayLobby::StartTutorial() {
    AnalyticsManager::Instance().LogEvent("funnel_09_tuto_start");
    IsTutorialPlaying = true;
    StartRoutine(StartTutorialDelay());
}

platform::Routine UISinglePlayLobby::StartTutorialDelay() {
    co_await platform::WaitForSeconds{kTutorialDelaySeconds};
    // Chosen after the wait, so the queue and the finished tutorials are read as they stand then,
    // not as they were when the delay began.
    const TutorialType type = NextTutorial();
    if (type == TutorialType::None) {
        IsTutorialPlaying = false;
        co_return;
    }
    SendTutorial(type);
}

// Takes types off the queue until one can be shown, dropping None, finished ones and those without
// an overlay index. The loop relies on GetTuto removing what it returns, since each skipped type
// goes straight back to the HasTuto test. With a queue of a finished Evolve and then an open Shop,
// it drops Evolve and returns Shop.
TutorialType UISinglePlayLobby::NextTutorial() {
    MyPlayerPlayerFlagComponent* flags = Flags();
    if (!flags)
        return TutorialType::None;
    while (flags->HasTuto()) {
        const TutorialType type = flags->GetTuto();
        if (type == TutorialType::None)
            continue;
        if (flags->CheckTutorial(type))
            continue;
        // Checked before the request is sent, so the server is not told of a tutorial that has
        // nothing to show.
        const bool hasOverlay =
            std::ranges::any_of(kTutorialIndices, [type](const auto& entry) { return entry.first == type; });
        if (!hasOverlay) {
            Log::Error("UISinglePlayLobby: no tutorial overlay for " + std::string(EnumName(type)) +
                       "; skipped");
            continue;
        }
        return type;
    }
    return TutorialType::None;
}

// The overlay is opened from the reply, so the server accepts the tutorial before the player sees
// it. The type travels in the callback because the request itself is moved into Send.
void UISinglePlayLobby::SendTutorial(TutorialType type) {
    RequestPackets::PlayerTutorial request;
    request.TutorialType = type;
    platform::Handle<UISinglePlayLobby> live(this);
    const auto id = Sender().Send(std::move(request), [live, type](const ReplyPacket& reply) {
        if (UISinglePlayLobby* lobby = live.Get())
            lobby->OnTutorialReply(type, reply);
    });
    // An id of 0 means no callback will follow, so the mark has to be cleared here.
    if (id == 0) {
        Log::Error("UISinglePlayLobby: the " + std::string(EnumName(type)) +
                   " tutorial request was not sent");
        IsTutorialPlaying = false;
    }
}

void UISinglePlayLobby::OnTutorialReply(TutorialType type, const ReplyPacket& reply) {
    if (reply.ReplyCode != ReplyCode::Success) {
        Log::Error("UISinglePlayLobby: the " + std::string(EnumName(type)) +
                   " tutorial was refused: " + std::string(EnumName(reply.ReplyCode)));
        IsTutorialPlaying = false;
        return;
    }
    // Shop gives 2 and Gear gives 4. The starting 0 is not a fallback in practice: NextTutorial
    // has already dropped types without an entry.
    int index = 0;
    for (const auto& [tutorial, tutorialIndex] : kTutorialIndices)
        if (tutorial == type)
            index = tutorialIndex;
    UITutorial* overlay = UIManager::Instance().GetUI<UITutorial>();
    if (!overlay) {
        IsTutorialPlaying = false;
        return;
    }
    // The handle and index must be set before Open. Opening looks up the first target by that
    // index, and if there is none the overlay destroys itself and needs the handle to clear
    // IsTutorialPlaying.
    overlay->lobby = platform::Handle<UISinglePlayLobby>(this);
    overlay->SetTutorialIndex(index);
    overlay->Open();
}

void UISinglePlayLobby::Refresh() {
    RefreshChapter();
    RefreshRedDot();
}

// Shows the saved chapter, kept within what the account can play, with either a cleared text or
// the best time. Each missing piece of data ends the refresh early and leaves the remaining fields
// as they were.
void UISinglePlayLobby::RefreshChapter() {
    MyPlayer* player = Account();
    const DataManager* tables = DataManager::Instance();
    const ChapterData* lastPlayable = player && tables ? player->ClearField()->GetLastPlayable() : nullptr;
    if (!lastPlayable) {
        Log::Error("UISinglePlayLobby: no playable chapter to show");
        return;
    }
    // The default of -1 stands for nothing saved. A missing choice or one beyond reach becomes the
    // last playable chapter and is written back: a saved 7 with 5 as the last playable turns into
    // 5, which OnClickStart then reads too.
    int selected = MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, -1);
    if (selected < 0 || selected > lastPlayable->Chapter) {
        selected = lastPlayable->Chapter;
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, selected);
    }
    // The tables cannot be null here, because lastPlayable would be null without them.
    const ChapterData* chapter = tables->Chapter().GetByChapter(selected);
    if (!chapter) {
        Log::Error("UISinglePlayLobby: no chapter row for chapter " + std::to_string(selected));
        return;
    }
    if (textSelectChapter)
        textSelectChapter->text = LocalizeManager::Instance().GetText(chapter->DisplayName, selected);
    if (imageChapter)
        imageChapter->spriteName = chapter->IconImage;
    // Chapters below the last playable one count as cleared. With 5 as the last playable, choosing
    // 3 shows the clear text and hides the time, while choosing 5 does the reverse.
    const bool cleared = selected < lastPlayable->Chapter;
    if (cleared && textClear)
        textClear->text = LocalizeManager::Instance().GetText("UISinglePlayLobby_Clear");
    ShowText(textClear, cleared);
    ShowText(textTime, !cleared);
    if (cleared || !textTime)
        return;
    // Stays 0 when the account has no record for the chapter. A best of 7 minutes becomes 420
    // seconds for the formatter.
    double seconds = 0;
    for (const PlayerClearField* field : player->ClearField()->Values())
        if (field->DataId() == lastPlayable->Chapter)
            seconds = static_cast<double>(field->BestMinutes()) * 60;
    textTime->text = base::FormatMinutesSeconds(seconds);
}

void UISinglePlayLobby::RefreshRedDot() {
    Show(goReddotQuest, LobbyRedDots::Quest());
    Show(goReddotAttendance, LobbyRedDots::Attendance());
    Show(goReddotChapterReward, LobbyRedDots::ChapterReward());
    Show(goReddotPatrol, LobbyRedDots::Patrol());
    // This one hides or shows the whole quest button; its dot follows on the next line.
    Show(btnNewbieWeeklyQuest, LobbyRedDots::NewbieWeeklyQuestButton());
    Show(goReddotNewbieWeeklyQuest, LobbyRedDots::NewbieWeeklyQuest());
    Show(goReddotMail, LobbyRedDots::Mail());
}

// Starts by hiding every figure, so a buddy that is no longer equipped does not stay on show. The
// parent object is what gets switched, so whatever else sits under it goes along.
void UISinglePlayLobby::SetSkeletons() {
    Show(goMob, false);
    for (platform::SkeletonAnimation* graphic : skelGraphics)
        if (graphic && graphic->transform().Parent())
            graphic->transform().Parent()->gameObject().SetActive(false);
    MyPlayer* player = Account();
    if (!player)
        return;
    // Empty slots are null entries, so a list that is not empty can still hold no buddy; the mob
    // object then stays hidden.
    const std::vector<PlayerBuddy*> equips = player->Buddy()->Equips();
    if (std::ranges::none_of(equips, [](const PlayerBuddy* buddy) { return buddy != nullptr; }))
        return;
    Show(goMob, true);
    // Slots are not closed up. With buddies in slots 0 and 2 and slot 1 empty, figures 0 and 2
    // appear, playing attack_1 at 0.6 and cast_1 at 0.4. The shorter of the two lists sets the
    // end.
    for (std::size_t i = 0; i < equips.size() && i < skelGraphics.size(); ++i) {
        const BuddyData* data = equips[i] ? equips[i]->Data() : nullptr;
        platform::SkeletonAnimation* graphic = skelGraphics[i];
        if (!data || !graphic) {
            // An empty slot is normal and passes silently; an equipped buddy without a table row
            // is logged.
            if (equips[i] && !data)
                Log::Error("UISinglePlayLobby: buddy " + std::to_string(equips[i]->DataId()) +
                           " has no BuddyData row");
            continue;
        }
        SetSkeleton(*graphic, data->SkelName + "_SkeletonData", data->SkinName, kFigureMotions[i].animation,
                    kFigureMotions[i].timeScale);
        if (platform::Transform* parent = graphic->transform().Parent())
            parent->gameObject().SetActive(true);
    }
}

void UISinglePlayLobby::SetSkeleton(platform::SkeletonAnimation& graphic, const std::string& assetName,
                                    const std::string& skinName, const std::string& animationName,
                                    float timeScale) {
    // A missing asset and one that cannot be read both end as null data, so one check covers them
    // and the graphic is left untouched.
    const auto* asset =
        AssetManager::Instance().GetAsset<platform::TextAsset>(AssetKey::SkeletonKey, assetName);
    const std::shared_ptr<const platform::SkeletonData> data =
        asset ? platform::SkeletonData::FromAsset(*asset) : nullptr;
    if (!data) {
        Log::Error("UISinglePlayLobby: no skeleton data " + assetName);
        return;
    }
    // The order matters: the skin belongs to the new skeleton data, and resetting the slots
    // afterwards lets them take up that skin's attachments before the animation starts.
    graphic.SetSkeletonData(data);
    graphic.SetSkin(skinName);
    graphic.SetSlotsToSetupPose();
    graphic.SetAnimation(animationName, true);
    graphic.timeScale = timeScale;
}

// The limit is inclusive: 5 energy starts a run, 4 opens the energy popup.
void UISinglePlayLobby::OnClickStart() {
    if (NowEnergy() < kStartEnergy) {
        OpenScreen<ISinglePlayEnergyPopup>("UISinglePlayEnergyPopup");
        return;
    }
    // RefreshChapter normally has stored a valid choice by now; the default serves when nothing
    // was saved.
    const int chapter =
        MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, PlayerPrefsKey::SelectChapterDefault);
    // Stored before the request goes out, so the mode is already in place when the reply arrives.
    MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, PlayerPrefsKey::GameModeNormal);
    RequestPackets::GameStart request;
    request.Chapter = chapter;
    Sender().Send(std::move(request));
    AnalyticsManager::Instance().LogEvent("funnel_11_press_start", "chapter", std::to_string(chapter));
}

// Three outcomes: a toast when the account has no patrol data, a check request when the patrol is
// checkable, and otherwise the popup.
void UISinglePlayLobby::OnClickPatrol() {
    MyPlayer* player = Account();
    const PlayerPatrol* patrol = player ? player->Patrol()->Value() : nullptr;
    if (!patrol) {
        if (UIToast* toast = UIManager::Instance().GetUI<UIToast>()) {
            toast->SetText(LocalizeManager::Instance().GetText("UISinglePlayLobby_NotExistPlayerPatrolData"));
            toast->Open();
        }
        return;
    }
    if (patrol->IsCheckable()) {
        // The popup is not opened on this path, and no callback is passed.
        Sender().Send(RequestPackets::PlayerPatrolCheck{});
        return;
    }
    OpenScreen<IPatrolPopup>("UIPatrolPopup");
}

void UISinglePlayLobby::OnClickChallengeButton() {
    OpenScreen<IChallengePopup>("UIChallengePopup");
}

void UISinglePlayLobby::OnClickQuestButton() {
    OpenScreen<ISinglePlayQuestAchievementPopup>("UISinglePlayQuestAchievementPopup");
}

void UISinglePlayLobby::OnClickSettingButton() {
    OpenScreen<ISettingPopup>("UISettingPopup");
}

void UISinglePlayLobby::OnClickAttendanceButton() {
    OpenScreen<IAttendancePopup>("AttendancePopup");
}

void UISinglePlayLobby::OnClickChapterSelectButton() {
    OpenScreen<IChapterSelectPopup>("ChapterSelectPopup");
}

void UISinglePlayLobby::OnClickChapterRewardButton() {
    OpenScreen<IChapterRewardPopup>("ChapterRewardPopup");
}

void UISinglePlayLobby::OnClickNewbieWeeklyQuest() {
    OpenScreen<INewbieWeeklyQuestPopup>("UINewbieWeeklyQuestPopup");
}

void UISinglePlayLobby::OnClickMail() {
    OpenScreen<IMailPopup>("UIMailPopup");
}

void UISinglePlayLobby::OnClickDailyRefreshShop() {
    OpenScreen<IDailyRefreshShopPopup>("UIDailyRefreshShopPopup");
}

}  // namespace tqv
