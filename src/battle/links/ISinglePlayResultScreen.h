#pragma once
// What the run itself sets on its result screen (the run-end reply fills the rest, ISinglePlayResult).
namespace tqv {

class ISinglePlayResultScreen {
public:
    virtual ~ISinglePlayResultScreen() = default;
    virtual void SetTime(float time) = 0;
};

}  // namespace tqv
