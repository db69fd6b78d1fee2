#pragma once
// The evolve page: one row per step of the normal line (highest id first), each with the add-line
// step of its level on the level's last row, and the tooltip of the tapped step, from which the
// next step of its line is bought. While it is open the account bar shows its potential stones.
#include <vector>

#include "account/links/ISinglePlayEvolvePage.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class ScrollList;
class Transform;
}  // namespace platform

namespace tqv {

struct EvolveData;
class SinglePlayEvolveTooltip;

class UISinglePlayEvolvePage : public UIBase, public ISinglePlayEvolvePage {
public:
    static constexpr const char* kSlotPool = "SinglePlayEvolveSlot";
    static constexpr const char* kTooltipTemplate = "SinglePlayEvolveTooltip";
    // Rows before the current step that stay in view above it.
    static constexpr int kRowsBeforeCurrent = 3;
    static constexpr float kRowHeight = 160;
    static constexpr int kVisibleRows = 6;

    // Set in the template.
    platform::ScrollList* ls = nullptr;

    const std::vector<const EvolveData*>& EvolveDataGroup1() const { return evolveDataGroup1; }

    void Refresh() override;
    void InitScrollPos();
    void ShowTooltip(const EvolveData& singlePlayEvolveData, platform::Transform& parent);
    void HideTooltip();
    void ClearPage() { HideTooltip(); }
    static void ShowPStoneInAccountInfo(bool isShow);
    void ScrollValueChanged(int value);

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;
    void OnClickBackButton() override;
    void Update() override;

private:
    platform::GameObject* GetObject(platform::Transform& content);
    void ProvideData(platform::GameObject& row, int index);

    platform::Handle<SinglePlayEvolveTooltip> singlePlayEvolveTooltip;
    std::vector<const EvolveData*> evolveDataGroup1;
    // The first row in view when the scroll was last looked at; a change is a scroll.
    int shownFirst = -1;
    bool listenScroll = false;
};

}  // namespace tqv
