#pragma once
// One offer card of the in-run skill choice: the skill's picture, name, description, type marker
// and level pips (the owned levels and the offered one), and the other skills it combines with into
// a break-through. A tap marks the new level and, 0.25 s of unscaled time later, hands the card
// back through OnClose; the run is paused meanwhile.
#include <functional>
#include <string>
#include <vector>

#include "data/SkillData.h"
#include "platform/Component.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class PlayManager;
class SinglePlayer;

class SinglePlaySkillLevelupButton : public platform::Component {
public:
    static constexpr float kCloseDelay = 0.25f;

    // Set in the template.
    platform::Text* textName = nullptr;
    platform::Text* textDesc = nullptr;
    platform::Image* imgSkill = nullptr;
    platform::Animator* ani = nullptr;
    platform::GameObject* goAttackType = nullptr;
    platform::GameObject* goPassiveType = nullptr;
    platform::GameObject* goBTType = nullptr;
    platform::GameObject* goETCType = nullptr;
    platform::GameObject* goGridSkilllevel = nullptr;
    platform::GameObject* goGridBTSkillLevel = nullptr;
    platform::GameObject* goBTLevel = nullptr;
    // Two per level: 2k the owned level k+1, 2k+1 level k+1 as the offered one.
    std::vector<platform::GameObject*> goLevels;
    platform::GameObject* goBTComb = nullptr;
    std::vector<platform::Image*> imgBTComb;
    std::vector<platform::GameObject*> goBTCombs;
    platform::GameObject* selectedStartEffect = nullptr;

    std::function<void(SinglePlaySkillLevelupButton*)> OnClickCallback;
    std::function<void(SinglePlaySkillLevelupButton*)> OnClose;

    void Build(SinglePlayer* player, PlayManager* playManager, const SkillData& skillData);
    void ResetButton();
    // The other skills that lead, with this one, to a break-through; table order, no repeats.
    std::vector<const SkillData*> GetCombSkillDatas(const SkillData& skillData) const;
    void SetSkillType(const std::string& type);
    void SetLevel(int level);
    void SetSelectedLevel(int level);
    // Reveals the card (trigger "active") at that place among its siblings; -1 keeps its place.
    void Show(bool isShow, int sibleingIdx);
    void ReserveClose() { reserveClose = true; }
    void OnClick();
    void Update() override;

    const SkillData* GetSkillData() const { return singlePlaySkillData; }
    int Level() const { return level; }
    int CurrentLevel() const { return currentLevel; }
    bool IsWaitingClose() const { return waitingClose; }
    const std::vector<const SkillData*>& CombSkillDatas() const { return combSkillDatas; }

private:
    SinglePlayer* singlePlayer = nullptr;
    PlayManager* singlePlayManager = nullptr;
    const SkillData* singlePlaySkillData = nullptr;
    int level = 0;
    int currentLevel = 0;
    std::vector<const SkillData*> combSkillDatas;
    bool reserveClose = false;
    bool waitingClose = false;
    double closeTime = 0;
};

}  // namespace tqv
