#pragma once
// The attendance popup.
namespace tqv {

class IAttendancePopup {
public:
    virtual ~IAttendancePopup() = default;
    virtual void Refresh() = 0;
};

}  // namespace tqv
