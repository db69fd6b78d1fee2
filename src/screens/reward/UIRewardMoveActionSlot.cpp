/*
 * Carries one reward icon through a short scatter and then a flight to its counter. Each Build
 * runs InitSlot, which fixes the scatter point and duration from the icon's current position, and
 * then picks the picture from the data tables, so the icon has to be in place before it is built.
 * From there Update drives it: StepInit hands over to StepAction once the scatter time is spent,
 * and EndAction reports to the owner through the callback.
 */
#include "screens/reward/UIRewardMoveActionSlot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "screens/slots/GearPictures.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::SetSprite;
using widgets::Show;

namespace {

// Bounds the random draw only. The minInitTime field is read only when useMinInitTime is set, so
// changing that field leaves the random case as it is.
constexpr float kMinDrawnScatterSeconds = 0.5f;

// Part over whole; 0 when the whole is not above 0.
float Ratio(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Distance(platform::Vector2 a, platform::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

float UIRewardMoveActionSlot::CutInitTime(float seconds) {
    // For example 0.78 becomes 7.8, then 7, then 0.7, while 0.04 becomes 0 and is raised to 0.1.
    const float tenths = std::trunc(seconds * 10) / 10;
    // A NaN or infinite duration would make the elapsed-time test in StepInit fail forever, and
    // the icon would never report its end.
    return std::isfinite(tenths) ? std::max(tenths, kMinScatterSeconds) : kMinScatterSeconds;
}

void UIRewardMoveActionSlot::Build(const std::optional<RewardMoveTarget>& target,
                                   const ValuableDropResultDataRecord& record, DestroyCallback callback) {
    InitSlot(target, std::move(callback));
    SetSlot(record.DataId, record.DataType);
}

void UIRewardMoveActionSlot::Build(const std::optional<RewardMoveTarget>& target,
                                   const RewardDataRecord& record, DestroyCallback callback) {
    InitSlot(target, std::move(callback));
    SetSlot(record.DataId, record.DataType);
}

void UIRewardMoveActionSlot::Build(const std::optional<RewardMoveTarget>& target,
                                   const PlayerGearDataRecord& record, DestroyCallback callback) {
    InitSlot(target, std::move(callback));
    SetSlot(record.DataId, DataType::Gear);
}

void UIRewardMoveActionSlot::Build(const std::optional<RewardMoveTarget>& target,
                                   const PlayerCurrencyDataRecord& record, DestroyCallback callback) {
    InitSlot(target, std::move(callback));
    SetCrnSlot(record.CurrencyType);
}

void UIRewardMoveActionSlot::InitSlot(const std::optional<RewardMoveTarget>& target,
                                      DestroyCallback callback) {
    moveTarget = target;
    destroyCallback = std::move(callback);
    const platform::Vector2 start = LocalPosition();
    // Both points begin at the icon's place, so without a target the distance and initSpeed are 0
    // and the icon waits out its scatter time where it stands.
    from = start;
    initPos = start;
    if (moveTarget) {
        platform::Random& random = platform::Random::Engine();
        const float range = moveTarget->range;
        // The axes are drawn separately, so the points fill a square: a range of 50 around (0, 0)
        // gives x and y between -50 and 50.
        initPos = start + platform::Vector2{random.Range(-range, range), random.Range(-range, range)};
    }
    const float drawn =
        useMinInitTime ? minInitTime : platform::Random::Engine().Range(kMinDrawnScatterSeconds, maxInitTime);
    initTime = CutInitTime(drawn);
    initSpeed = Ratio(Distance(start, initPos), initTime);
    curInitTime = 0;
    state = State::Init;
}

void UIRewardMoveActionSlot::ShowCurrency(const std::string& icon) {
    Show(crnSlot, true);
    SetSprite(imageSlot, icon);
}

void UIRewardMoveActionSlot::SetSlot(int dataId, DataType dataType) {
    // Hiding both halves first keeps a rebuilt icon from showing its old picture. A type that
    // falls to the default shows neither, yet still flies.
    Show(crnSlot, false);
    Show(gearSlot, false);
    const DataManager* tables = DataManager::Instance();
    switch (dataType) {
        case DataType::AccountExp:
            ShowCurrency("Icon_exp");
            return;
        case DataType::Currency: {
            const CurrencyData* currency = tables ? tables->Currency().GetByDataId(dataId) : nullptr;
            // A missing row is logged without stopping the icon, because the owner still needs its
            // end reported.
            if (!currency)
                Log::Error("UIRewardMoveActionSlot: no currency row " + std::to_string(dataId));
            ShowCurrency(currency ? currency->IconImage : std::string());
            return;
        }
        case DataType::ValuableDrop: {
            const ValuableDropData* drop = tables ? tables->ValuableDrop().GetByDataId(dataId) : nullptr;
            if (!drop)
                Log::Error("UIRewardMoveActionSlot: no valuable drop row " + std::to_string(dataId));
            ShowCurrency(drop ? drop->IconImage : std::string());
            return;
        }
        case DataType::Gear: {
            Show(gearSlot, true);
            const GearGradeData* grade = tables ? tables->GearGrade().GetByDataId(dataId) : nullptr;
            // The gear half is already visible here; without a grade row its three images keep
            // what they had.
            if (!grade) {
                Log::Error("UIRewardMoveActionSlot: no gear grade row " + std::to_string(dataId));
                return;
            }
            SetSprite(imageGrade, GearPictures::GradeFrame(grade->GearGradeType));
            // No null check on tables is needed, since a grade can only have come from them.
            if (const GearTypeData* type = tables->GearType().GetByDataId(grade->GearTypeDataId))
                SetSprite(imagePart, GearPictures::PartIcon(type->GearPartType));
            SetSprite(imageGear, grade->IconImagePath);
            return;
        }
        case DataType::PatrolGold:
            SetCrnSlot(CurrencyType::Gold);
            return;
        case DataType::Energy:
            ShowCurrency("Icon_energy");
            return;
        default:
            return;
    }
}

void UIRewardMoveActionSlot::SetCrnSlot(CurrencyType currencyType) {
    // The currency Build comes here without passing through SetSlot, so the gear half has to be
    // hidden here too.
    Show(gearSlot, false);
    const DataManager* tables = DataManager::Instance();
    const CurrencyData* currency = tables ? tables->Currency().GetByCurrencyType(currencyType) : nullptr;
    if (!currency)
        Log::Error("UIRewardMoveActionSlot: no currency row of type " + std::string(EnumName(currencyType)));
    ShowCurrency(currency ? currency->IconImage : std::string());
}

void UIRewardMoveActionSlot::EndAction() {
    // Set before the callback, so that a later Update finds no step to run.
    state = State::End;
    if (destroyCallback)
        destroyCallback(this);
}

void UIRewardMoveActionSlot::Update() {
    const float dt = platform::Time::DeltaTime();
    if (state == State::Init)
        StepInit(dt);
    else if (state == State::Action)
        StepAction(dt);
}

void UIRewardMoveActionSlot::StepInit(float dt) {
    // Tested before dt is added, so the full scatter is drawn for one frame. With initTime 0.5 and
    // frames of 0.25 the ratios are 0.5 and 1, and the third update switches to Action.
    if (curInitTime >= initTime) {
        curInitTime = 0;
        if (!moveTarget) {
            EndAction();
            return;
        }
        // The positioning below still runs in this frame; with from equal to initPos it yields
        // initPos whatever the curve returns.
        from = initPos;
        curMoveTime = 0;
        state = State::Action;
    } else {
        curInitTime += dt;
    }
    if (moveTarget) {
        const float blend = Clamp01(moveTarget->initCurve.Evaluate(Ratio(curInitTime, initTime)));
        SetLocalPosition(from + (initPos - from) * blend);
        return;
    }
    const platform::Vector2 position = LocalPosition();
    const float distance = Distance(position, initPos);
    const float step = initSpeed * dt;
    // Snapping within one step prevents overshoot and a division by a zero distance.
    SetLocalPosition(distance <= step || distance <= 0 ? initPos
                                                       : position + (initPos - position) * (step / distance));
}

void UIRewardMoveActionSlot::StepAction(float dt) {
    if (curMoveTime >= moveTime) {
        EndAction();
        return;
    }
    curMoveTime += dt;
    // Read anew each frame, so the icon follows a counter that moves. If the counter is gone, the
    // icon falls back to its scatter point and still ends on time.
    const platform::Vector2 target = TargetPosition().value_or(from);
    // StepInit enters Action only with a target set, which this unchecked access relies on.
    // Clamping keeps a curve that overshoots from carrying the icon past either end.
    const float blend = Clamp01(moveTarget->moveCurve.Evaluate(Ratio(curMoveTime, moveTime)));
    SetLocalPosition(from + (target - from) * blend);
}

std::optional<platform::Vector2> UIRewardMoveActionSlot::TargetPosition() const {
    const platform::GameObject* target = moveTarget ? moveTarget->targetPos.Get() : nullptr;
    if (!target)
        return std::nullopt;
    const platform::Vector3 world = target->transform().Position();
    const platform::Transform* parent = transform().Parent();
    // Without a parent, world and local space are the same.
    const platform::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    return platform::Vector2{local.x, local.y};
}

platform::Vector2 UIRewardMoveActionSlot::LocalPosition() const {
    const platform::Vector3 local = transform().LocalPosition();
    return {local.x, local.y};
}

void UIRewardMoveActionSlot::SetLocalPosition(platform::Vector2 position) {
    transform().SetLocalPosition({position.x, position.y, 0});
}

}  // namespace tqv
