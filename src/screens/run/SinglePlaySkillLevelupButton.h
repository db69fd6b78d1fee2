#pragma once
// One offer card of the in-run skill choice: the skill's picture, name, description, type marker
// and level pips (the owned levels and the offered one), and the other skills it combines with into
// a break-through. A tap marks the new level and, 0.25 s of unscaled time later, hands the card
// back through OnClose; the run is paused meanwhile.
#include <functional>
#include <string>
#include <vector>

#include "data/SkillData.h"
#include "screens/run/SkillCard.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace tqv {

class PlayManager;
class SinglePlayer;

class SinglePlaySkillLevelupButton : public SkillCard {
public:
    static constexpr float kCloseDelay = 0.25f;

    // Set in the template, besides the card's face.
    platform::Animator* ani = nullptr;
    std::vector<platform::GameObject*> goBTCombs;
    platform::GameObject* selectedStartEffect = nullptr;

    std::function<void(SinglePlaySkillLevelupButton*)> OnClickCallback;
    std::function<void(SinglePlaySkillLevelupButton*)> OnClose;

    void Build(SinglePlayer* player, PlayManager* playManager, const SkillData& skillData);
    void ResetButton();
    // The other skills that lead, with this one, to a break-through; table order, no repeats.
    std::vector<const SkillData*> GetCombSkillDatas(const SkillData& skillData) const;
    void SetSelectedLevel(int level);
    // Reveals the card (trigger "active") at that place among its siblings; -1 keeps its place.
    void Show(bool isShow, int sibleingIdx);
    void ReserveClose() { reserveClose = true; }
    void OnClick();
    void Update() override;

    const SkillData* GetSkillData() const { return singlePlaySkillData; }
    bool IsWaitingClose() const { return waitingClose; }
    const std::vector<const SkillData*>& CombSkillDatas() const { return combSkillDatas; }

private:
    SinglePlayer* singlePlayer = nullptr;
    PlayManager* singlePlayManager = nullptr;
    const SkillData* singlePlaySkillData = nullptr;
    std::vector<const SkillData*> combSkillDatas;
    bool reserveClose = false;
    bool waitingClose = false;
    double closeTime = 0;
};

}  // namespace tqv
