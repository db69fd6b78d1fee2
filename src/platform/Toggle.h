/*
 * Keeps an on/off state, off at first, with one setter that notifies listeners and one that stays
 * silent.
 */
#pragma once
#include "platform/Event.h"
#include "platform/Selectable.h"

namespace platform {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);  // notifies when changed
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

private:
    bool isOn_ = false;
};

}  // namespace platform
