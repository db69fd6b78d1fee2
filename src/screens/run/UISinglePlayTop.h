#pragma once
// The run's top bar: time, money, exp, level, kills, the fever gauge (read from the battle core
// each frame), the boss and swarm warnings and the boss hp bars. The back key asks the battle core
// to pause or resume.
#include <vector>

#include "battle/links/ISinglePlayTop.h"
#include "framework/UIBase.h"
#include "platform/Math.h"

namespace platform {
class Animator;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class UISinglePlayMobHpBar;

class UISinglePlayTop : public UIBase, public ISinglePlayTop {
public:
    static constexpr const char* kMobHpBarTemplate = "UISinglePlayMobHpBar";

    // Set in the template.
    platform::Text* textTime = nullptr;
    platform::Text* textMoney = nullptr;
    platform::Text* textKillScore = nullptr;
    platform::Text* textLevel = nullptr;
    platform::Text* textExp = nullptr;
    platform::Slider* sliderExp = nullptr;
    platform::Slider* sliderFever = nullptr;
    platform::Image* feverColor = nullptr;
    platform::Animator* warningAni = nullptr;
    platform::Transform* mobHpBarContainer = nullptr;

    // ISinglePlayTop
    void Init() override;
    void SetTime(float curTime) override;
    void SetMoney(int money) override;
    void SetExp(long long exp, long long expMax) override;
    void SetLevel(int level) override;
    void SetKillScore(int score) override;
    void SetFeverVisible(bool on) override;
    void SetBossWarning() override;
    void SetManyWarning() override;
    ISinglePlayMobHpBar* GetMobHpBar() override;
    void ReturnMobHpBar(ISinglePlayMobHpBar* bar) override;

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnClickBackButton() override;
    void Update() override;

private:
    platform::Color feverOriginalColor{};
    std::vector<UISinglePlayMobHpBar*> uiSinglePlayMobHpBars;
};

}  // namespace tqv
