#pragma once
// The lobby main page, as the account layer drives it.
namespace tqv {

class ISinglePlayLobby {
public:
    virtual ~ISinglePlayLobby() = default;
    // The red dots of quests, attendance, chapter rewards, patrol, newbie weekly quest and mail.
    virtual void RefreshRedDot() = 0;
    // The equipped buddies as figures.
    virtual void SetSkeletons() = 0;
    // Opens the new-content popup when flags are queued, else checks for a tutorial to start.
    virtual void CheckNewContentsUnlock() = 0;
    // Plays the next queued tutorial.
    virtual void StartTutorial() = 0;
};

}  // namespace tqv
