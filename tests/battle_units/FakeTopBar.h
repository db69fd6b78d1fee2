/*
 * Stands in for the run's top bar and remembers the money, experience and boss gauge it was given.
 * The remaining calls do nothing. Recorded values start at -1, so a test can tell "not set yet"
 * from 0, and a returned gauge counts only if it is the one handed out.
 */
#pragma once
// A top bar that records what the run shows on it.
#include <vector>

#include "account/ScreenLinks.h"
#include "battle/links/ISinglePlayTop.h"

namespace tqv::test {

struct FakeMobHpBar : ISinglePlayMobHpBar {
    void SetHpGauge(float ratio) override { gauge = ratio; }
    float gauge = -1;
};

struct FakeTopBar : ISinglePlayTop {
    void Init() override {}
    void SetTime(float) override {}
    void SetMoney(int value) override { money = value; }
    void SetExp(long long value, long long max) override {
        exp = value;
        expMax = max;
    }
    void SetLevel(int) override {}
    void SetKillScore(int) override {}
    void SetFeverVisible(bool) override {}
    void SetBossWarning() override {}
    void SetManyWarning() override {}
    ISinglePlayMobHpBar* GetMobHpBar() override {
        ++barsTaken;
        return &bar;
    }
    void ReturnMobHpBar(ISinglePlayMobHpBar* returned) override { barsReturned += returned == &bar; }

    // Binds this bar as the run's top bar.
    void Bind() {
        // The getter keeps a pointer to this object, so it must outlive every lookup made through
        // the link.
        ScreenLinks::Bind<ISinglePlayTop>({.get = [this] { return static_cast<ISinglePlayTop*>(this); }});
    }

    FakeMobHpBar bar;
    int money = -1;
    long long exp = -1;
    long long expMax = -1;
    int barsTaken = 0;
    int barsReturned = 0;
};

}  // namespace tqv::test
