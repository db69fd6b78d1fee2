#pragma once
// The gear merge (grade-up) screen. The player picks the gear to raise, fills its material places
// from the list of owned gears and joker units (only those of the picked gear's part, at the
// material grade, show unlocked), and sends the merge; or asks the server to merge every low-grade
// gear at once. The list recycles its cells, so what a cell marks as "in a material place" is
// derived from the material places each time a cell is bound, never kept in the cell.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/PlayerCurrency.h"
#include "account/PlayerGear.h"
#include "account/links/ISinglePlayGearGradeUpPopup.h"
#include "data/GearGradeUpData.h"
#include "data/GearPartType.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class ScrollList;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayGradeUpGearSlot;
class SinglePlayGradeUpMaterialSlot;

class UISinglePlayGearGradeUpPopup : public UIBase, public ISinglePlayGearGradeUpPopup {
public:
    enum class GradeUpState { Ready = 0, InputMaterial = 1 };

    static constexpr const char* kCellPool = "SinglePlayGradeUpGearSlot";
    static constexpr const char* kMaterialTemplate = "SinglePlayGradeUpMaterialSlot";
    // Joker units shown as cells at most; balances are 64-bit.
    static constexpr std::int64_t kMaxJokerCells = 999;

    // Set in the template.
    platform::Transform* curGearSlotParent = nullptr;
    platform::Transform* nextGearSlotParent = nullptr;
    platform::Transform* materialSlotContainer = nullptr;
    platform::Text* textName = nullptr;
    platform::Text* textMaxLevel = nullptr;
    platform::Text* textMaxLevelNext = nullptr;
    platform::Text* textStatName = nullptr;
    platform::Text* textStat = nullptr;
    platform::Text* textStatNext = nullptr;
    platform::Text* textNeedMaterial = nullptr;
    platform::Text* textSort = nullptr;
    platform::GameObject* statInfo = nullptr;
    platform::GameObject* btnGradeUp = nullptr;
    platform::GameObject* btnSort = nullptr;
    platform::GameObject* invenEmpty = nullptr;
    platform::ScrollList* ls = nullptr;

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;

    void Build();
    void Refresh();
    void SetState(GradeUpState state);
    void ClearText();
    void SetTextSort();
    void CompleteGradeUp() override;

    void OnClickGradeUpGearSlot(SinglePlayGradeUpGearSlot& slot);
    void OnClickGearSlotForMaterial(SinglePlayGradeUpGearSlot& slot);
    void OnClickGradeUp();
    void OnClickAllGradeUp();
    // Whether a Common, Uncommon or Rare gear has the materials for a merge.
    static bool CanMergeAll();
    void OnClickSort();

    // The recycled list's object and data source.
    platform::GameObject* GetObject(platform::Transform& content);
    void ProvideData(platform::GameObject& cell, int index);

    bool StateInputMaterial() const { return curState == GradeUpState::InputMaterial; }
    SinglePlayGradeUpGearSlot* CurGearSlot() const { return curGearSlot; }
    const std::vector<PlayerGear>& PlayerGears() const { return playerGears; }
    const std::vector<PlayerCurrency>& PlayerJokers() const { return playerJokers; }
    const std::vector<SinglePlayGradeUpMaterialSlot*>& MaterialSlots() const { return materialSlots; }

private:
    void PickGear(const PlayerGear& gear);
    void BackToReady();
    void MakeGearSlots();
    void ClearMaterialSlots();
    void BuildMaterialSlots(const PlayerGear& gear);
    void ShowPreviewSlots(bool show);
    void PutIntoMaterialSlot(SinglePlayGradeUpGearSlot& slot);
    int JokerCellCount() const;
    // The picked gear, in InputMaterial; none otherwise.
    const PlayerGear* PickedGear() const;
    // The grade-up record of the picked gear; none when there is none.
    const GearGradeUpData* PickedGradeUp() const;

    GradeUpState curState = GradeUpState::Ready;
    GearPartType sortPartType = GearPartType::None;
    std::vector<PlayerGear> playerGears;
    std::vector<PlayerCurrency> playerJokers;
    SinglePlayGradeUpGearSlot* curGearSlot = nullptr;
    SinglePlayGradeUpGearSlot* nextGearSlot = nullptr;
    std::vector<SinglePlayGradeUpMaterialSlot*> materialSlots;
};

}  // namespace tqv
