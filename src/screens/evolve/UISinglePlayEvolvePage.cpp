/*
 * Runs the evolve page: a scrolling list of pooled rows and one tooltip shared by all of them.
 * Refresh collects the normal-line steps, and the list then calls GetObject for row objects and
 * ProvideData to bind each to an index. A tapped row calls ShowTooltip, which moves the tooltip
 * under the tapped button. Opening and closing also switch the potential stone display and the
 * scroll watch, and the scroll watch hides the tooltip once the first visible row changes.
 */
#include "screens/evolve/UISinglePlayEvolvePage.h"

#include <algorithm>
#include <string>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "data/DataManager.h"
#include "framework/AssetKey.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Transform.h"
#include "screens/common/TemplateCopy.h"
#include "screens/evolve/SinglePlayEvolveSlot.h"
#include "screens/evolve/SinglePlayEvolveTooltip.h"

namespace tqv {
namespace {

// Does nothing when the lobby buttons do not exist.
void SetPage(ISinglePlayLobbyButtons::Page page) {
    if (ISinglePlayLobbyButtons* buttons = ScreenLinks::IfExisting<ISinglePlayLobbyButtons>())
        buttons->SetPageState(page);
}

}  // namespace

void UISinglePlayEvolvePage::OnCreated() {
    if (!ls) {
        Log::Error("UISinglePlayEvolvePage: the template has no list");
        return;
    }
    // The callbacks capture this page, so the list must not call them after the page is gone.
    ls->Setup([this](platform::Transform& content) { return GetObject(content); },
              [this](platform::GameObject& row, int index) { ProvideData(row, index); }, kRowHeight,
              kVisibleRows);
}

void UISinglePlayEvolvePage::OnOpen() {
    UIBase::OnOpen();
    SetPage(ISinglePlayLobbyButtons::Page::Evolve);
    HideTooltip();
    Refresh();
    ShowPStoneInAccountInfo(true);
    // Watching starts after Refresh has scrolled the list, and shownFirst takes the resulting
    // position, so the page's own scrolling is not taken for the player's.
    listenScroll = true;
    shownFirst = ls ? ls->FirstVisible() : -1;
}

void UISinglePlayEvolvePage::OnClose() {
    UIBase::OnClose();
    // The tooltip may hang under a row's button, so it is hidden before the row pool is cleared.
    HideTooltip();
    ObjectPoolManager::Instance().Clear(kSlotPool);
    ShowPStoneInAccountInfo(false);
    listenScroll = false;
}

void UISinglePlayEvolvePage::OnClickBackButton() {
    UIBase::OnClickBackButton();
    SetPage(ISinglePlayLobbyButtons::Page::Main);
}

void UISinglePlayEvolvePage::Update() {
    if (!listenScroll || !ls)
        return;
    // Compares the first visible index with the stored one, so a movement within the same row
    // leaves the tooltip open.
    if (ls->FirstVisible() != shownFirst) {
        shownFirst = ls->FirstVisible();
        ScrollValueChanged(shownFirst);
    }
}

void UISinglePlayEvolvePage::Refresh() {
    HideTooltip();
    // The list holds pointers into the evolve table, not copies. It is emptied first so that a
    // repeated Refresh does not add the steps twice.
    evolveDataGroup1.clear();
    if (const DataManager* tables = DataManager::Instance())
        for (const EvolveData& row : tables->Evolve().All())
            if (row.GroupId == SinglePlayEvolveSlot::kNormalLine)
                evolveDataGroup1.push_back(&row);
    // Highest id first. A row's index is its place in this order, and SinglePlayEvolveSlot::Build
    // looks its step up by that index.
    std::stable_sort(evolveDataGroup1.begin(), evolveDataGroup1.end(),
                     [](const EvolveData* a, const EvolveData* b) { return a->Id > b->Id; });
    if (ls) {
        ls->SetCount(static_cast<int>(evolveDataGroup1.size()));
        ls->ScrollTo(0);
    }
    InitScrollPos();
}

void UISinglePlayEvolvePage::InitScrollPos() {
    const int step = SinglePlayEvolveTooltip::GetMaxStep(SinglePlayEvolveSlot::kNormalLine);
    if (!ls)
        return;
    ls->SetCount(static_cast<int>(evolveDataGroup1.size()));
    // The target is the highest owned normal step less kRowsBeforeCurrent. The lower bound keeps
    // the index from going negative when few or no steps are owned.
    ls->ScrollTo(std::max(0, step - kRowsBeforeCurrent));
    shownFirst = ls->FirstVisible();
}

void UISinglePlayEvolvePage::ShowTooltip(const EvolveData& singlePlayEvolveData,
                                         platform::Transform& parent) {
    // The tooltip is made on the first tap and reused afterwards; the handle is checked each time,
    // and a new one is made if it gives null.
    if (!singlePlayEvolveTooltip.Get()) {
        auto* made = InstantiateTemplate<SinglePlayEvolveTooltip>(kTooltipTemplate, &parent);
        if (!made) {
            Log::Error(std::string("UISinglePlayEvolvePage: no tooltip template ") + kTooltipTemplate);
            return;
        }
        singlePlayEvolveTooltip = platform::Handle<SinglePlayEvolveTooltip>(made);
    }
    SinglePlayEvolveTooltip* tooltip = singlePlayEvolveTooltip.Get();
    platform::Transform& placed = tooltip->transform();
    // The position and scale are set again after each move so that the tooltip sits at the origin
    // of its new parent at normal size.
    placed.SetParent(&parent, false);
    placed.SetLocalPosition({0, 0, 0});
    placed.SetLocalScale({1, 1, 1});
    // Switching off and on sends a tooltip that is already open through activation again at its
    // new place, and also shows one that HideTooltip had hidden.
    tooltip->gameObject().SetActive(false);
    tooltip->gameObject().SetActive(true);
    tooltip->Build(singlePlayEvolveData);
}

void UISinglePlayEvolvePage::HideTooltip() {
    if (SinglePlayEvolveTooltip* tooltip = singlePlayEvolveTooltip.Get())
        tooltip->gameObject().SetActive(false);
}

void UISinglePlayEvolvePage::ShowPStoneInAccountInfo(bool isShow) {
    if (ISinglePlayAccountInfo* accountInfo = ScreenLinks::IfExisting<ISinglePlayAccountInfo>())
        accountInfo->ShowPStoneInfo(isShow);
}

void UISinglePlayEvolvePage::ScrollValueChanged(int) {
    HideTooltip();
}

// Returns null after logging when the pool has no row to give. The scale is reset because a pooled
// row gets a new parent.
platform::GameObject* UISinglePlayEvolvePage::GetObject(platform::Transform& content) {
    platform::GameObject* row = ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kSlotPool, &content);
    if (row)
        row->transform().SetLocalScale({1, 1, 1});
    else
        Log::Error(std::string("UISinglePlayEvolvePage: no row template ") + kSlotPool);
    return row;
}

void UISinglePlayEvolvePage::ProvideData(platform::GameObject& row, int index) {
    // The index in the name tells the rows apart, and EvolveChore builds its click path from it. A
    // reused row is renamed whenever it is bound to another index.
    row.SetName(std::string(kSlotPool) + "_" + std::to_string(index));
    if (auto* slot = row.GetComponent<SinglePlayEvolveSlot>())
        slot->Build(index, *this);
}

}  // namespace tqv
