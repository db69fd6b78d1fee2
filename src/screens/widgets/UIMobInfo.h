#pragma once
// A mob health widget fed by the game events "PGE_GenerateMonster" and "PGE_ModifyMonsterHp".
#include <memory>

#include "framework/GameEventArgs.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class GaugeBarNew;
class ParamGameEventListener;

class UIMobInfo : public platform::Component {
public:
    static constexpr const char* kGenerateMonster = "PGE_GenerateMonster";
    static constexpr const char* kModifyMonsterHp = "PGE_ModifyMonsterHp";

    // Set in the template.
    GaugeBarNew* hpGauge = nullptr;
    platform::GameObject* rootObj = nullptr;
    float totalHp = 100;
    float curHp = 100;

    UIMobInfo();
    ~UIMobInfo() override;

    void Start() override;
    void OnDestroy() override;

    // The first argument is the health change (a float); health stays within 0 and totalHp.
    void ModifyMonsterHpListener(const GameEventArgs& param);
    void SetHpGauge();
    void Show(bool isShow);

private:
    ParamGameEventListener& Listener();

    std::unique_ptr<ParamGameEventListener> paramGameEventListener;
};

}  // namespace tqv
