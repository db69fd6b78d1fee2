#pragma once
// A launcher as the character drives it: stepped once per frame. Fire is one shot by hand: a
// projectile from the pool, initialised with the arguments after the launcher, and made live.

namespace tqv::test {

template <typename Launcher>
class Stepped : public Launcher {
public:
    void Update() override { this->Proc(); }

    template <typename P, typename... Args>
    P* Fire(const Args&... args) {
        P* projectile = this->template TakeProjectile<P>();
        if (projectile) {
            projectile->Init(this, args...);
            this->AddLive(projectile);
        }
        return projectile;
    }
};

}  // namespace tqv::test
