#pragma once
// The outcome of a merge: the raised gear with its level cap and stat before and after, or for a
// merge-all every raised gear, revealed one every makeDelay seconds. Closing it lists what the
// merge gave back, when any currency grew.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/links/ISinglePlayGearGradeUpResultPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class PlayerGear;

class UISinglePlayGearGradeUpResultPopup : public UIBase, public ISinglePlayGearGradeUpResultPopup {
public:
    static constexpr const char* kSlotPool = "SinglePlayGearSlot";

    // Set in the template.
    platform::GameObject* resultOne = nullptr;
    platform::Transform* resultOneSlot = nullptr;
    platform::GameObject* resultAll = nullptr;
    platform::Transform* resultAllSlot = nullptr;
    platform::Text* textName = nullptr;
    platform::Text* textMaxLevel = nullptr;
    platform::Text* textStat = nullptr;
    float makeDelay = 0.1f;

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

    void BuildOne(std::int64_t singlePlayPlayerGearId,
                  const std::vector<PlayerCurrencyDataRecord>& crnData) override;
    void BuildAll(const std::vector<std::int64_t>& gearIds,
                  const std::vector<PlayerCurrencyDataRecord>& crnData) override;
    // Opens the list of what came back when any currency grew.
    void OpenResult();

    bool IsMakeStart() const { return isMakeStart; }

private:
    void AddSlot(const PlayerGear& gear, platform::Transform* parent);

    std::vector<platform::GameObject*> singlePlayGearSlots;
    std::vector<std::int64_t> gearIds;
    float curMakeDelay = 0;
    std::size_t slotIdx = 0;
    bool isMakeStart = false;
    std::optional<std::vector<PlayerCurrencyDataRecord>> oldCrnData;
};

}  // namespace tqv
