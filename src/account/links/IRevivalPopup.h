#pragma once
// The revival offer of a run; the stone revival reply only closes it.
namespace tqv {

class IRevivalPopup {
public:
    virtual ~IRevivalPopup() = default;
};

}  // namespace tqv
