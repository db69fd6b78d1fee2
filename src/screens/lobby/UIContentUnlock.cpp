/*
 * Turns an account's content-unlock flag into one of two events. SetContentType picks the content,
 * Start evaluates it once and subscribes to the flag component, and both paths end in CheckUnlock.
 */
#include "screens/lobby/UIContentUnlock.h"

#include "account/MyPlayer.h"
#include "data/EnumInfo.h"
#include "framework/Log.h"

namespace tqv {

bool UIContentUnlock::SetContentType(const std::string& name) {
    for (const EnumMember& member : EnumMembers<ContentType>()) {
        if (member.name == name) {
            contentType = static_cast<ContentType>(member.value);
            return true;
        }
    }
    Log::Error("UIContentUnlock: '" + name + "' is no ContentType; " + gameObject().Name() +
               " keeps its look");
    return false;
}

void UIContentUnlock::Start() {
    MyPlayerPlayerFlagComponent* flags = MyPlayer::IsReady() ? MyPlayer::Instance().PlayerFlag() : nullptr;
    if (!flags)
        return;
    CheckUnlock();
    // The listener holds a handle, so a call after the button is gone does nothing.
    flags->RegisterListener([live = platform::Handle<UIContentUnlock>(this)] {
        if (UIContentUnlock* unlock = live.Get())
            unlock->CheckUnlock();
    });
}

// With no account ready, the content counts as locked.
void UIContentUnlock::CheckUnlock() {
    MyPlayerPlayerFlagComponent* flags = MyPlayer::IsReady() ? MyPlayer::Instance().PlayerFlag() : nullptr;
    if (flags && flags->CheckContentUnlock(contentType))
        unlockEvent.Invoke();
    else
        lockEvent.Invoke();
}

}  // namespace tqv
