#pragma once
// The tooltip of a tapped evolve step: name, description and value, and, when the step is the next
// of its line and its level is reached, the unlock button with the cost in gold (normal line) or
// potential stones (add line).
#include <cstdint>
#include <string>

#include "data/CurrencyType.h"
#include "platform/Component.h"

namespace platform {
class Animator;
class Button;
class Image;
class Text;
}  // namespace platform

namespace tqv {

struct EvolveData;

class SinglePlayEvolveTooltip : public platform::Component {
public:
    // Set in the template.
    platform::Image* imageEvolve = nullptr;
    platform::Text* textName = nullptr;
    platform::Text* textDesc = nullptr;
    platform::Text* textValue = nullptr;
    platform::Button* btnUnlock = nullptr;
    platform::Image* imageCost = nullptr;
    platform::Text* textUnlockValu = nullptr;
    platform::Animator* animTextCost = nullptr;
    std::string textAlertAnimKey = "TextAlert";

    const EvolveData* singlePlayEvolveData = nullptr;
    bool canUnlock = false;

    void Build(const EvolveData& step);
    void OnClickUnlock();
    void LogEvent();

    // Highest step owned of the line; 0 when none.
    static int GetMaxStep(int groupId);
    static CurrencyType CostCurrency(const EvolveData& step);
    static std::int64_t Cost(const EvolveData& step);
    // A currency the account does not hold counts 0.
    static std::int64_t OwnedAmount(CurrencyType currencyType);
};

}  // namespace tqv
