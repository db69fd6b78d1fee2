#pragma once
// The detail popup of one buddy of the table: its grade, name, attack, skill and level; unlocking
// with diamonds while it is not owned; equipping or unequipping and levelling up (one level, or as
// far as the server grants) once it is. Shortfalls play the alert on the price and show a toast
// without sending. The replies refresh it (unlock, level up) or close it (equip, unequip).
#include <cstdint>

#include "account/links/IBuddyPopup.h"
#include "framework/UIBase.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class UIBuddyPopup : public UIBase, public IBuddyPopup {
public:
    // Set in the template.
    platform::Text* textGrade = nullptr;
    platform::Text* textBuddyName = nullptr;
    platform::Text* textStatType = nullptr;
    platform::Text* textStatValue = nullptr;
    platform::Text* textBuddyDesc = nullptr;
    platform::Text* textSkillName = nullptr;
    platform::Text* textSkillDesc = nullptr;
    platform::GameObject* unlockFlag = nullptr;
    platform::Animator* animUnlockFlag = nullptr;
    platform::Text* textUnlockValue = nullptr;
    platform::GameObject* unlockCrnImage = nullptr;
    platform::GameObject* levelupFlag = nullptr;
    platform::Animator* animLevelupFlag = nullptr;
    platform::Text* textLevelupGold = nullptr;
    platform::GameObject* levelMaxFlag = nullptr;
    platform::GameObject* btnUnlock = nullptr;
    platform::GameObject* btnEquip = nullptr;
    platform::GameObject* btnUnequip = nullptr;
    platform::GameObject* btnLevelup = nullptr;
    platform::GameObject* btnLevelupAvailable = nullptr;
    platform::GameObject* lockCover = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imageBuddy = nullptr;
    platform::Text* textLevel = nullptr;

    // IBuddyPopup
    void Build(const BuddyData& buddyData) override;
    void Refresh() override;

    void OnClickUnlock();
    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickLevelup();
    void OnClickLevelupAvailable();
    void OnClickClose() { Close(); }
    void LogEventBuddyUnlock(int buddyId);
    void LogEventBuddyLevelup(int buddyId, int level, int isOnce);

    // The gold from the buddy's level to the next; 0 (logged) without its level row.
    static std::int64_t LevelupCost(int level);

    const BuddyData* GetBuddyData() const { return buddyData; }

    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    const BuddyData* buddyData = nullptr;
};

}  // namespace tqv
