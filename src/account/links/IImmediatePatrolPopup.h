#pragma once
// The immediate-patrol offer, which the immediate patrol replies close.
namespace tqv {

class IImmediatePatrolPopup {
public:
    virtual ~IImmediatePatrolPopup() = default;
};

}  // namespace tqv
