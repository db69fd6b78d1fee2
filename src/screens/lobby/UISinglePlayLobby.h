#pragma once
// The lobby's main page: the selected chapter with its best time, the equipped buddies as figures,
// the start button and the entry buttons of the meta game with their red dots. It owns the lobby's
// opening flow: tutorials queued for unlocked contents, the account bar and the page bar, the
// claim of a pending account level-up reward, the new-content announcement and then the queued
// tutorials (one at a time, through UITutorial). It is the main scene's bottom screen: the back
// key never hides it, but asks whether to leave the game.
#include <array>
#include <string>

#include "account/links/ISinglePlayLobby.h"
#include "data/TutorialType.h"
#include "framework/UIBase.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace tqv {

struct ReplyPacket;
struct RequestPacket;

class UISinglePlayLobby : public UIBase, public ISinglePlayLobby {
public:
    static constexpr int kStartEnergy = 5;
    static constexpr int kFigureCount = 5;
    static constexpr float kTutorialDelaySeconds = 0.2f;

    // Set in the template.
    platform::Text* textSelectChapter = nullptr;
    platform::Image* imageChapter = nullptr;
    platform::Text* textClear = nullptr;
    platform::Text* textTime = nullptr;
    platform::GameObject* btnNewbieWeeklyQuest = nullptr;
    platform::GameObject* goMob = nullptr;
    std::array<platform::SkeletonAnimation*, kFigureCount> skelGraphics{};
    platform::GameObject* goReddotQuest = nullptr;
    platform::GameObject* goReddotAttendance = nullptr;
    platform::GameObject* goReddotChapterReward = nullptr;
    platform::GameObject* goReddotPatrol = nullptr;
    platform::GameObject* goReddotNewbieWeeklyQuest = nullptr;
    platform::GameObject* goReddotMail = nullptr;

    // A tutorial has been started and its overlay not yet destroyed.
    bool IsTutorialPlaying = false;
    // A level-up reward request is outstanding; holds back the per-frame announcement and tutorial.
    bool IsCheckingLevelupReward = false;

    void Open() override;
    // Closes the three pages, the account bar and the page bar with it.
    void Close() override;
    void OnClickBackButton() override;
    // Listens for requests of the lobby that end without a reply.
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

    void Refresh() override;
    void RefreshChapter() override;
    void RefreshRedDot() override;
    void SetSkeletons() override;
    // Loads "<assetName>" of the skeleton group onto the graphic with the skin and a looping
    // animation at that speed; a missing asset is logged and leaves the graphic as it was.
    static void SetSkeleton(platform::SkeletonAnimation& graphic, const std::string& assetName,
                            const std::string& skinName, const std::string& animationName, float timeScale);
    void CheckNewContentsUnlock() override;
    // Starts the next tutorial when one is queued and none is playing.
    void CheckTutorial();
    void StartTutorial() override;

    void OnClickStart();
    void OnClickPatrol();
    void OnClickChallengeButton();
    void OnClickQuestButton();
    void OnClickSettingButton();
    void OnClickAttendanceButton();
    void OnClickChapterSelectButton();
    void OnClickChapterRewardButton();
    void OnClickNewbieWeeklyQuest();
    void OnClickMail();
    void OnClickDailyRefreshShop();
    // Closes the gear, evolve and shop pages where open.
    void CloseAllPage();

    void HandlePlayerAccountLevelUpRewardResult(const ReplyPacket& reply);

private:
    // Claims the level-up reward when the account has gained a level since the last look.
    bool ClaimLevelUpReward();
    // Closes what is above the lobby and opens the new-content popup, which calls back on close.
    void OpenNewContentPopup(bool checkTutorialOnClose);
    platform::Routine StartTutorialDelay();
    // The next queued tutorial that is not done yet; None when there is none.
    static TutorialType NextTutorial();
    void SendTutorial(TutorialType type);
    void OnTutorialReply(TutorialType type, const ReplyPacket& reply);

    void OnRequestLost(const RequestPacket& packet);

    int newContentCloseListener_ = 0;
    int levelUpCloseListener_ = 0;
    int errorListener_ = 0;
    int timeoutListener_ = 0;
};

}  // namespace tqv
