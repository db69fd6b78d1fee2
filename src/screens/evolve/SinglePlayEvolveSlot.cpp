/*
 * Fills one pooled list row from the evolve table and the account's owned steps. Build takes the
 * normal step from the page's list by index, scans the table for the other steps of the same
 * level, and from that decides whether the row also carries the add step. The two steps it stores
 * are what the click handlers pass to the page's tooltip. Costs, balances and the highest owned
 * step come from SinglePlayEvolveTooltip, so the red dot and the tooltip agree.
 */
#include "screens/evolve/SinglePlayEvolveSlot.h"

#include <algorithm>
#include <string>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "screens/evolve/SinglePlayEvolveTooltip.h"
#include "screens/evolve/UISinglePlayEvolvePage.h"

namespace tqv {
namespace {

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void ShowButton(platform::Button* button, bool on) {
    if (button)
        button->gameObject().SetActive(on);
}

// Gives 0 until the player data is there, which keeps steps with a higher required level locked.
int AccountLevel() {
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    return spec ? spec->Level() : 0;
}

// A step can be bought now: it is the next of its line, its level is reached and the owned amount
// of its currency covers its cost.
bool IsBuyableNext(const EvolveData& step) {
    // If the highest owned step of the line is 3, only step 4 can pass. A finished line has no
    // next row, so none of its steps gets a dot.
    const EvolveData* next = SinglePlayEvolveSlot::NextStep(step.GroupId);
    return next && next->Step == step.Step && AccountLevel() >= next->Level &&
           SinglePlayEvolveTooltip::OwnedAmount(SinglePlayEvolveTooltip::CostCurrency(*next)) >=
               SinglePlayEvolveTooltip::Cost(*next);
}

}  // namespace

const EvolveData* SinglePlayEvolveSlot::NextStep(int groupId) {
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        return nullptr;
    // Counts from the highest owned step, not from the first unowned one. Null means that the
    // table has no row with that number.
    const int step = SinglePlayEvolveTooltip::GetMaxStep(groupId) + 1;
    for (const EvolveData& row : tables->Evolve().All())
        if (row.GroupId == groupId && row.Step == step)
            return &row;
    return nullptr;
}

bool SinglePlayEvolveSlot::IsOwned(const EvolveData& step) {
    const MyPlayerEvolveComponent* evolve = MyPlayer::IsReady() ? MyPlayer::Instance().Evolve() : nullptr;
    return evolve && evolve->GetByDataId(step) != nullptr;
}

void SinglePlayEvolveSlot::HideButton() {
    ShowButton(btnNormal, false);
    ShowButton(btnAdd, false);
}

void SinglePlayEvolveSlot::Build(int index, UISinglePlayEvolvePage& evolvePage) {
    // Rows are reused, so the buttons and the add step of the previous index are cleared first. An
    // index out of range then leaves a row without buttons whose click handlers do nothing.
    HideButton();
    uiSinglePlayEvolvePage = &evolvePage;
    id = index;
    singlePlayEvolveDataGroup2 = nullptr;
    const auto& rows = evolvePage.EvolveDataGroup1();
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        Log::Error("SinglePlayEvolveSlot: no evolve row at " + std::to_string(index));
        singlePlayEvolveDataGroup1 = nullptr;
        return;
    }
    const EvolveData& normal = *rows[index];
    singlePlayEvolveDataGroup1 = &normal;
    // An owned step does not count as locked, whatever the account level. The add step below has
    // the same required level and shares this flag.
    const bool locked = !IsOwned(normal) && AccountLevel() < normal.Level;

    const DataManager* tables = DataManager::Instance();
    int blockSize = 0;
    int lowestStep = normal.Step;
    const EvolveData* add = nullptr;
    for (const EvolveData& row : tables->Evolve().All()) {
        if (row.Level != normal.Level)
            continue;
        if (row.GroupId == kNormalLine) {
            ++blockSize;
            lowestStep = std::min(lowestStep, row.Step);
        } else if (row.GroupId == kAddLine && !add) {
            add = &row;
        }
    }
    // Relies on the steps of a level being consecutive. With normal steps 4, 5 and 6 the block
    // size is 3 and the lowest step 4: step 6 gives 3 and is the last, step 5 gives 2 and is not.
    const bool blockLast = normal.Step - lowestStep + 1 == blockSize;
    Show(levelImage, blockLast);
    if (textLevel)
        textLevel->text = std::to_string(normal.Level);

    ShowButton(btnNormal, true);
    Show(normalActivated, IsOwned(normal));
    Show(normalDisable, locked);
    if (imageNormal)
        imageNormal->spriteName = normal.IconImage;
    Show(goRedDotNormal, !locked && IsBuyableNext(normal));
    // This dot is not under btnAdd, so HideButton leaves it on; it has to go off before the early
    // returns below.
    Show(goRedDotAdd, false);

    if (!blockLast)
        return;
    singlePlayEvolveDataGroup2 = add;
    if (!add)
        return;
    ShowButton(btnAdd, true);
    Show(addActivated, IsOwned(*add));
    Show(addDisable, locked);
    if (imageAdd)
        imageAdd->spriteName = add->IconImage;
    Show(goRedDotAdd, !locked && IsBuyableNext(*add));
}

void SinglePlayEvolveSlot::OnClickNormal() {
    if (uiSinglePlayEvolvePage && singlePlayEvolveDataGroup1 && btnNormal)
        uiSinglePlayEvolvePage->ShowTooltip(*singlePlayEvolveDataGroup1, btnNormal->transform());
}

void SinglePlayEvolveSlot::OnClickAdd() {
    if (uiSinglePlayEvolvePage && singlePlayEvolveDataGroup2 && btnAdd)
        uiSinglePlayEvolvePage->ShowTooltip(*singlePlayEvolveDataGroup2, btnAdd->transform());
}

}  // namespace tqv
