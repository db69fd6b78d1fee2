/*
 * Runs the draw backwards from its result: Build picks the cells where the lights must end, then
 * places each light so that exactly slotCount single steps bring it there. OnOpen resets the step
 * clock and Update drives Step, at most once a frame, until curSlotCount reaches slotCount; after
 * that it only counts down to the callback. slotIndex and resultIndex run in parallel, one entry
 * per light, which OnClick relies on when it jumps ahead.
 */
#include "screens/run/UISlotMachinePopup.h"

#include <cmath>
#include <string>

#include "framework/AnalyticsManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/run/UISlotMachineSlot.h"

namespace tqv {
namespace {

// C++ keeps the dividend's sign in %, so -7 % 16 is -7 and needs the extra 16 to become cell 9.
// cells must not be zero.
int Wrap(int cell, int cells) {
    const int wrapped = cell % cells;
    return wrapped < 0 ? wrapped + cells : wrapped;
}

}  // namespace

void UISlotMachinePopup::Build(const std::vector<std::shared_ptr<platform::Sprite>>& winnigSlot,
                               const std::vector<std::shared_ptr<platform::Sprite>>& slot,
                               std::function<void()> finish) {
    callback = std::move(finish);
    isSkip = false;
    canSkip = false;
    curSkipTime = 0;
    curDestroyTime = 0;
    finished_ = false;
    curSlotCount = 0;
    if (goButtonSkip)
        goButtonSkip->SetActive(false);
    if (textGold)
        textGold->text = std::to_string(0);
    pictures_ = winnigSlot;
    pictures_.insert(pictures_.end(), slot.begin(), slot.end());

    platform::Random& random = platform::Random::Engine();
    for (UISlotMachineSlot* cell : uISlotMachineSlots)
        cell->Build(slot.empty() ? nullptr : slot[random.Range(0, static_cast<int>(slot.size()))]);

    const int cells = CellCount();
    slotIndex.clear();
    resultIndex.clear();
    // An empty ring counts as already stopped, so Update still reaches the callback after
    // destroyTime.
    if (cells == 0) {
        Log::Error("UISlotMachinePopup: the ring has no cells; the draw stops at once");
        curSlotCount = slotCount;
        return;
    }
    resultIndex = DrawResultCells(static_cast<int>(winnigSlot.size()));
    // Overwrites the random pictures set above, so it must follow them. It is bounded by
    // resultIndex, which is shorter than winnigSlot when winners were cut.
    for (std::size_t i = 0; i < resultIndex.size(); ++i)
        uISlotMachineSlots[resultIndex[i]]->Build(winnigSlot[i]);
    // With 300 steps on 16 cells, 300 % 16 is 12, so a light due on cell 5 starts at 5 - 12 = -7,
    // wrapped to 9; 9 + 300 = 309 lands on 5 again.
    for (const int cell : resultIndex)
        slotIndex.push_back(Wrap(cell - slotCount % cells, cells));
}

std::vector<int> UISlotMachinePopup::DrawResultCells(int winners) const {
    const int cells = CellCount();
    platform::Random& random = platform::Random::Engine();
    std::vector<int> result;
    if (winners > cells) {
        Log::Error("UISlotMachinePopup: " + std::to_string(winners) + " winners on " + std::to_string(cells) +
                   " cells; the extra winners are not shown");
        winners = cells;
    }
    // One light in each third, so the three never share a cell: 16 cells give 0-4, 5-9 and 10-15.
    if (winners == 3) {
        result.push_back(random.Range(0, cells / 3));
        result.push_back(random.Range(cells / 3, 2 * cells / 3));
        result.push_back(random.Range(2 * cells / 3, cells));
        return result;
    }
    // One winner is a run of one; any other count takes consecutive cells, as five do.
    const int start = random.Range(0, cells);
    for (int i = 0; i < winners; ++i)
        result.push_back(Wrap(start + i, cells));
    return result;
}

void UISlotMachinePopup::OnOpen() {
    UIBase::OnOpen();
    curSlotMoveTime = 0;
    curSlotCount = CellCount() == 0 ? slotCount : 0;
    slotMoveTime = 0.5f;
    AnalyticsManager::Instance().LogEvent("tutoplay_05_box_open");
}

void UISlotMachinePopup::Update() {
    const float dt = platform::Time::UnscaledDeltaTime();
    if (!canSkip) {
        if (curSkipTime >= skipTime) {
            if (goButtonSkip && !isSkip)
                goButtonSkip->SetActive(true);
            canSkip = true;
        } else {
            curSkipTime += dt;
        }
    }
    if (curSlotCount >= slotCount) {
        if (curDestroyTime <= destroyTime) {
            curDestroyTime += dt;
        } else if (!finished_) {
            // Set before the call, so an Update made from inside the callback cannot run it twice.
            finished_ = true;
            if (callback)
                callback();
        }
        return;
    }
    if (curSlotMoveTime <= slotMoveTime) {
        curSlotMoveTime += dt;
        return;
    }
    Step();
}

void UISlotMachinePopup::Step() {
    // Taken off before slotMoveTime changes, since this is the delay that has just elapsed; the
    // remainder carries over to the next step.
    curSlotMoveTime -= slotMoveTime;
    if (static_cast<float>(curSlotCount) <= static_cast<float>(slotCount) * 0.96f) {
        if (slotMoveTime > minSlotMoveTime)
            slotMoveTime = std::max(slotMoveTime * slotMoveTimeMinRate, minSlotMoveTime);
    } else if (slotMoveTimeMinRate > 0) {
        slotMoveTime = std::min(slotMoveTime / slotMoveTimeMinRate, maxSlotMoveTime);
    }
    ++curSlotCount;
    // All lights go off before any moves. Done one by one, neighbours on 4 and 5 would fail: the
    // second, leaving 5, would darken the cell the first had just lit.
    SetLights(false);
    const int cells = CellCount();
    for (int& cell : slotIndex)
        cell = Wrap(cell + 1, cells);
    SetLights(true);
}

void UISlotMachinePopup::SetLights(bool on) {
    for (const int cell : slotIndex)
        uISlotMachineSlots[cell]->Select(on);
}

void UISlotMachinePopup::OnClick() {
    if (isSkip)
        return;
    isSkip = true;
    if (goButtonSkip)
        goButtonSkip->SetActive(false);
    const int cells = CellCount();
    if (curSlotCount >= slotCount || cells == 0)
        return;
    const int skipTo = static_cast<int>(std::floor(static_cast<float>(slotCount) * 0.95f));
    if (curSlotCount >= skipTo)
        return;
    curSlotCount = skipTo;
    SetLights(false);
    const int left = slotCount - curSlotCount;
    // With 15 steps left, a light due on cell 5 of 16 jumps to 5 - 15 = -10, wrapped to 6, and
    // still ends on 5.
    for (std::size_t i = 0; i < slotIndex.size(); ++i)
        slotIndex[i] = Wrap(resultIndex[i] - left, cells);
    SetLights(true);
}

}  // namespace tqv
