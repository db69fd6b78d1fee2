#pragma once
// One flying icon of the reward overlay: it scatters from where it was made to a random point near
// it, then flies along its target's curve to the target's counter and reports its end. An icon
// without a target only drifts to its scatter point (which is its start) and then ends.
#include <functional>
#include <optional>

#include "data/CurrencyType.h"
#include "data/DataType.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "packets/records/RewardDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "screens/reward/RewardMoveTarget.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace tqv {

class UIRewardMoveActionSlot : public platform::Component {
public:
    enum class State { Init = 0, Action = 1, End = 2 };
    using DestroyCallback = std::function<void(UIRewardMoveActionSlot*)>;

    // A scatter never lasts less, so that no phase divides by zero.
    static constexpr float kMinScatterSeconds = 0.1f;

    // Set in the template.
    platform::GameObject* crnSlot = nullptr;
    platform::Image* imageSlot = nullptr;
    platform::GameObject* gearSlot = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imagePart = nullptr;
    platform::Image* imageGear = nullptr;
    float minInitTime = 0.5f;
    float maxInitTime = 1.0f;
    float moveTime = 0.6f;

    State state = State::Init;
    platform::Vector2 from{};
    platform::Vector2 initPos{};
    std::optional<RewardMoveTarget> moveTarget;
    DestroyCallback destroyCallback;
    bool useMinInitTime = false;
    float initTime = kMinScatterSeconds;
    float curInitTime = 0;
    float initSpeed = 0;
    float curMoveTime = 0;

    void Build(const std::optional<RewardMoveTarget>& target, const ValuableDropResultDataRecord& record,
               DestroyCallback callback);
    void Build(const std::optional<RewardMoveTarget>& target, const RewardDataRecord& record,
               DestroyCallback callback);
    void Build(const std::optional<RewardMoveTarget>& target, const PlayerGearDataRecord& record,
               DestroyCallback callback);
    void Build(const std::optional<RewardMoveTarget>& target, const PlayerCurrencyDataRecord& record,
               DestroyCallback callback);
    // Takes effect at the next InitSlot.
    void UseMinInitTime(bool use) { useMinInitTime = use; }
    void InitSlot(const std::optional<RewardMoveTarget>& target, DestroyCallback callback);
    void SetSlot(int dataId, DataType dataType);
    void SetCrnSlot(CurrencyType currencyType);
    void SetState(State next) { state = next; }
    void EndAction();

    // A drawn scatter time cut to whole tenths of a second, never below kMinScatterSeconds.
    static float CutInitTime(float seconds);

    void Update() override;

private:
    void StepInit(float dt);
    void StepAction(float dt);
    // The target counter's place in this icon's parent space; none while the counter is missing.
    std::optional<platform::Vector2> TargetPosition() const;
    platform::Vector2 LocalPosition() const;
    void SetLocalPosition(platform::Vector2 position);
    void ShowCurrency(const std::string& icon);
};

}  // namespace tqv
