/*
 * Measures a smoothed frame time and shows it in a label that it creates itself. Start builds the
 * label and hooks the quit event, Update feeds the smoothing, and LateUpdate formats the figures
 * and rebuilds the text when they or the text table's revision differ from what is shown.
 */
#include "framework/FPSCheck.h"

#include <cstdio>

#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace tqv {

namespace {

constexpr int kDefaultFontSize = 50;
constexpr float kSmoothing = 0.1f;
constexpr float kLabelHeightShare = 0.02f;

template <size_t Size>
void Format(std::array<char, Size>& out, float value, int decimals) {
    std::snprintf(out.data(), out.size(), "%.*f", decimals, value);
}

std::string Fixed(float value, int decimals) {
    std::array<char, 32> buffer;
    Format(buffer, value, decimals);
    return buffer.data();
}

// The smoothed time is 0 until the first Update, so the guard avoids a division by zero.
float FramesPerSecond(float deltaTime) {
    return deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
}

}  // namespace

void FPSCheck::Start() {
    // LateUpdate divides by fontSize, so 0 must be replaced before then.
    if (fontSize == 0)
        fontSize = kDefaultFontSize;
    if (!transform().Parent())
        platform::DontDestroyOnLoad(&gameObject());
    // The id is kept so that OnDestroy can take the listener out of the application-wide event.
    quittingListenerId_ = platform::Application::Quitting().AddListener([] {
        if (AssetManager::HasInstance())
            AssetManager::Instance().Clear();
    });
    CreateLabel();
}

void FPSCheck::OnDestroy() {
    platform::Application::Quitting().RemoveListener(quittingListenerId_);
}

void FPSCheck::CreateLabel() {
    if (!GetComponent<platform::Canvas>())
        gameObject().AddComponent<platform::Canvas>();
    platform::GameObject* object = platform::GameObject::Create("FPSLabel", &transform());
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->anchorMin = {0, 0};
    // Anchored across the full width and the lowest 2% of the height; with a zero sizeDelta the
    // label fills exactly that strip.
    rect->anchorMax = {1, kLabelHeightShare};
    rect->pivot = {1, 0};
    rect->sizeDelta = {0, 0};
    label_ = object->AddComponent<platform::Text>();
    label_->color = {0, 1, 0, 1};
    label_->raycastTarget = false;  // the overlay never takes a click
}

// Each frame moves the value a tenth of the way to the newest frame time: from 0, steady 16 ms
// frames give 1.6, then 3.04 ms. The rate shown therefore starts far too high and settles over
// some dozens of frames.
void FPSCheck::Update() {
    deltaTime_ += (platform::Time::UnscaledDeltaTime() - deltaTime_) * kSmoothing;
}

// A smoothed time of 0.0167 s gives "16.7" and "60".
std::string FPSCheck::LabelText() const {
    return LocalizeManager::Instance().GetText(kTextKey, platform::Paths::ApplicationVersion(),
                                               Fixed(deltaTime_ * 1000.0f, 1),
                                               Fixed(FramesPerSecond(deltaTime_), 0), 0);
}

void FPSCheck::LateUpdate() {
    if (!label_)
        return;
    label_->fontSize = 2 * platform::Screen::Height() / fontSize;
    // The zero fill matters: the comparison below covers all 16 characters, also those after the
    // terminator that snprintf leaves untouched.
    Figure ms{}, fps{};
    Format(ms, deltaTime_ * 1000.0f, 1);
    Format(fps, FramesPerSecond(deltaTime_), 0);
    // The label shows its key until the text table arrives with its asset group.
    LocalizeManager& texts = LocalizeManager::Instance();
    // Called before the comparison, so that a revision it changes is noticed in this same frame.
    texts.ReadIfArrived();
    if (ms == shownMs_ && fps == shownFps_ && texts.Revision() == shownRevision_)
        return;
    shownMs_ = ms;
    shownFps_ = fps;
    label_->text = LabelText();
    shownRevision_ = texts.Revision();
}

}  // namespace tqv
