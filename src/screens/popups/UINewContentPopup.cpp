/*
 * Reads one pending player flag at a time, turns its value into a content type, shows that content
 * and logs an analytics event for it. OnOpen and CheckNext both go through Refresh, which isOpen
 * lets through once per content. A tap only sets isMove; Update then moves the icon from
 * defaultImagePos to targetPos and, once the time is up, calls CheckNext, which shows the next
 * content or closes the popup.
 */
#include "screens/popups/UINewContentPopup.h"

#include <algorithm>
#include <typeindex>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/AnalyticsManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "platform/FoundByPath.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace tqv {
namespace {

MyPlayerPlayerFlagComponent* Flags() {
    return MyPlayer::IsReady() ? MyPlayer::Instance().PlayerFlag() : nullptr;
}

std::int64_t Owned(CurrencyType type) {
    const MyPlayerCurrencyComponent* currency =
        MyPlayer::IsReady() ? MyPlayer::Instance().Currency() : nullptr;
    const PlayerCurrency* held = currency ? currency->GetByCurrencyType(type) : nullptr;
    return held ? held->Amount() : 0;
}

}  // namespace

void UINewContentPopup::OnCreated() {
    // The resting place must be recorded before the first flight moves the icon: each Refresh puts
    // the icon back there, and each flight starts from it.
    if (Image)
        defaultImagePos = Image->transform().Position();
    isOpen = false;
}

void UINewContentPopup::OnOpen() {
    UIBase::OnOpen();
    Refresh();
}

void UINewContentPopup::Refresh() {
    if (isOpen)
        return;
    isOpen = true;
    if (Image)
        Image->transform().SetPosition(defaultImagePos);
    isMove = false;
    curTime = 0;
    MyPlayerPlayerFlagComponent* flags = Flags();
    const PlayerFlag* flag = flags ? flags->GetNewPlayerFlag() : nullptr;
    if (!flag) {
        Log::Error("UINewContentPopup: no new content is pending");
        return;
    }
    // The flag stores the content type by its enum name, so the text must match an enumerator to
    // be shown.
    const std::optional<ContentType> content = FindEnumByName<ContentType>(flag->Value());
    if (!content) {
        Log::Error("UINewContentPopup: '" + flag->Value() + "' is not a content type");
        return;
    }
    LogEvent(*content);
    const std::string name(EnumName(*content));
    if (Image)
        Image->spriteName = "cu_icon_" + name;
    targetPos = TargetOf(*content);
    const DataManager* tables = DataManager::Instance();
    const ContentUnlockData* unlock = tables ? tables->ContentUnlock().GetByContentType(*content) : nullptr;
    // A missing row costs only the title, which is blanked; the icon and its flight are already
    // set.
    if (!unlock)
        Log::Error("UINewContentPopup: no content unlock row for " + name);
    if (textTitle)
        textTitle->text = unlock ? LocalizeManager::Instance().GetText(unlock->DisplayName) : std::string();
}

// The first target of the type whose button exists; the resting place otherwise.
platform::Vector3 UINewContentPopup::TargetOf(ContentType contentType) const {
    const auto found = std::find_if(targets.begin(), targets.end(), [contentType](const ContentTarget& t) {
        return t.contentType == contentType;
    });
    if (found == targets.end())
        return defaultImagePos;
    platform::FoundByPath button(found->targetPos);
    platform::GameObject* object = button.Get();
    // Without a button the target equals the resting place, so the icon stays put while the flight
    // time still runs out.
    return object ? object->transform().Position() : defaultImagePos;
}

void UINewContentPopup::LogEvent(ContentType contentType) {
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    AnalyticsManager::Instance().LogEvent(
        "ContentsUnlock",
        {AnalyticsParameter(typeid(std::string), "ContentType", std::string(EnumName(contentType))),
         AnalyticsParameter(typeid(std::string), "PlayerLevel", std::to_string(spec ? spec->Level() : 0)),
         AnalyticsParameter(typeid(std::int64_t), "PlayerGold", Owned(CurrencyType::Gold)),
         AnalyticsParameter(typeid(std::int64_t), "PlayerDia", Owned(CurrencyType::Diamond))});
}

void UINewContentPopup::OnClick() {
    // A further tap during the flight changes nothing, because curTime is reset only in Refresh.
    isMove = true;
}

void UINewContentPopup::Update() {
    if (!isMove)
        return;
    // Checked before the time advances, so the last position is shown for a frame. With time 1 and
    // frames of 0.4 s, three frames move the icon and the fourth calls CheckNext.
    if (curTime >= time) {
        CheckNext();
        return;
    }
    curTime += platform::Time::DeltaTime();
    const float progress = time > 0 ? curTime / time : 1.0f;
    // The clamp keeps the icon between its two end points even when progress passes 1 or the curve
    // overshoots.
    const float eased = std::clamp(moveCurve.Evaluate(progress), 0.0f, 1.0f);
    if (Image)
        Image->transform().SetPosition(defaultImagePos + (targetPos - defaultImagePos) * eased);
}

void UINewContentPopup::CheckNext() {
    const MyPlayerPlayerFlagComponent* flags = Flags();
    if (!flags || !flags->HasNewPlayerFlag()) {
        Close();
        return;
    }
    // Must be cleared before Refresh, which would otherwise return at once and leave the old
    // content on show.
    isOpen = false;
    gameObject().SetActive(false);
    Refresh();
    gameObject().SetActive(true);
}

void UINewContentPopup::Close() {
    isOpen = false;
    UIBase::Close();
}

void UINewContentPopup::OnClose() {
    UIBase::OnClose();
    onCloseCallback.Invoke();
}

}  // namespace tqv
