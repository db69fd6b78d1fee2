#pragma once
// The run's top bar: time, money, experience, level, kills, fever and warnings, boss hp bars.
namespace tqv {

class ISinglePlayMobHpBar;

class ISinglePlayTop {
public:
    virtual ~ISinglePlayTop() = default;
    virtual void Init() = 0;
    virtual void SetTime(float curTime) = 0;
    virtual void SetMoney(int money) = 0;
    virtual void SetExp(long long exp, long long expMax) = 0;
    virtual void SetLevel(int level) = 0;
    virtual void SetKillScore(int score) = 0;
    virtual void SetFeverVisible(bool on) = 0;
    virtual void SetBossWarning() = 0;
    virtual void SetManyWarning() = 0;
    virtual ISinglePlayMobHpBar* GetMobHpBar() = 0;
    virtual void ReturnMobHpBar(ISinglePlayMobHpBar* bar) = 0;
};

class ISinglePlayMobHpBar {
public:
    virtual ~ISinglePlayMobHpBar() = default;
    virtual void SetHpGauge(float ratio) = 0;
};

}  // namespace tqv
