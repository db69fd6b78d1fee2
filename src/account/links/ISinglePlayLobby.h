#pragma once
// The lobby main page, as the account layer and the other screens drive it.
namespace tqv {

class ISinglePlayLobby {
public:
    virtual ~ISinglePlayLobby() = default;
    // The chapter display, then the red dots.
    virtual void Refresh() = 0;
    // The selected chapter with its picture and best time.
    virtual void RefreshChapter() = 0;
    // The red dots of quests, attendance, chapter rewards, patrol, newbie weekly quest and mail.
    virtual void RefreshRedDot() = 0;
    // The equipped buddies as figures.
    virtual void SetSkeletons() = 0;
    // Opens the new-content popup when flags are queued, else checks for a tutorial to start.
    virtual void CheckNewContentsUnlock() = 0;
    // Starts the next queued tutorial after a short delay; the caller has checked the queue.
    virtual void StartTutorial() = 0;
};

}  // namespace tqv
